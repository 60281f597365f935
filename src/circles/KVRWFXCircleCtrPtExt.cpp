/*
 * Reads and writes the inputs of a circle given by its centre and a point on it, each under its
 * own CircleCtrPt key. The class holds no values itself, and each setter hands back the result of
 * the store.
 */
#include "KVRWFXCircleCtrPtExt.h"

#include "KVRPylCircleKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleCtrPtExt, KVRIWFXCircleCtrPt, TypeOfClass_CodeExtension,
                        KVRIWFXCircleCtrPt::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleCtrPt, KVRWFXCircleCtrPtExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircleCtrPtExt;

HRESULT Ext::GetCenter(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(CircleCtrPt, Center), o);
}
HRESULT Ext::SetCenter(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(CircleCtrPt, Center), i);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(CircleCtrPt, Support), o);
}
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(CircleCtrPt, Support), i);
}
HRESULT Ext::GetRefPoint(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(CircleCtrPt, RefPoint), o);
}
HRESULT Ext::SetRefPoint(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(CircleCtrPt, RefPoint), i);
}
// The geodesic option comes from the macro the centre-and-radius circle also uses; no size macro
// follows, since RefPoint already fixes the radius.
KVRPYL_CIRCLE_GEODESIC_METHODS(Ext, CircleCtrPt)

/*
 * Implements the circle through two points with a size by forwarding each method to the
 * circle-kind layer with a key of Circle2PointsRad. The points and the support are features,
 * handled by matching get and set pairs. The geodesic and size methods come from shared macros,
 * and nothing is cached in the extension.
 */
#include "KVRWFXCircle2PointsRadExt.h"

#include "KVRPylCircleKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircle2PointsRadExt, KVRIWFXCircle2PointsRad, TypeOfClass_CodeExtension,
                        KVRIWFXCircle2PointsRad::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircle2PointsRad, KVRWFXCircle2PointsRadExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircle2PointsRadExt;

namespace {
// Kept in one place because get, set and invert must all address the same attribute.
const KVRPylAttr::Key kOrientation = WFX_KEY(Circle2PointsRad, Orientation);
} // namespace

HRESULT Ext::GetFirstPoint(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, FirstPoint), o);
}
HRESULT Ext::SetFirstPoint(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, FirstPoint), i);
}
HRESULT Ext::GetSecondPoint(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, SecondPoint), o);
}
HRESULT Ext::SetSecondPoint(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, SecondPoint), i);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, Support), o);
}
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, Support), i);
}
// These macros define members of Ext, so the alias must come before them.
KVRPYL_CIRCLE_GEODESIC_METHODS(Ext, Circle2PointsRad)
KVRPYL_CIRCLE_SIZE_METHODS(Ext, Circle2PointsRad)
HRESULT Ext::GetOrientation(int& o) { return Kind::GetOrientation(this, kOrientation, o); }
HRESULT Ext::SetOrientation(int i) { return Kind::SetOrientation(this, kOrientation, i); }
// The result of the inversion is passed back unchanged, so a failure reaches the caller.
HRESULT Ext::InvertOrientation() { return Kind::InvertOrientation(this, kOrientation); }

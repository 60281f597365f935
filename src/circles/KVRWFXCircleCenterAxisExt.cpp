/*
 * Implements the circle with its centre on an axis: macros supply the features and size, while the
 * projection option is written out because it needs its own default.
 */
#include "KVRWFXCircleCenterAxisExt.h"

#include "KVRPylCircleKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleCenterAxisExt, KVRIWFXCircleCenterAxis, TypeOfClass_CodeExtension,
                        KVRIWFXCircleCenterAxis::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleCenterAxis, KVRWFXCircleCenterAxisExt)

using Ext = KVRWFXCircleCenterAxisExt;

KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleCenterAxis, Pt)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleCenterAxis, Axis)
KVRPYL_CIRCLE_SIZE_METHODS(Ext, CircleCenterAxis)

// Projection is on unless FALSE is stored, also when nothing can be read.
HRESULT Ext::GetProjectionMode(unsigned char& o)
{
    // The default belongs to the read alone: with nothing stored this gives TRUE, without writing
    // it.
    return KVRPylCircleKind::GetBoolean(this, WFX_KEY(CircleCenterAxis, ProjectionMode), o,
                                        KVRPylAttr::DefaultsTo(TRUE));
}
HRESULT Ext::SetProjectionMode(unsigned char i)
{
    return KVRPylCircleKind::SetBoolean(this, WFX_KEY(CircleCenterAxis, ProjectionMode), i);
}

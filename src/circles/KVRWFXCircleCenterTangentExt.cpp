#include "KVRWFXCircleCenterTangentExt.h"

#include "KVRPylCircleTangentGroup.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleCenterTangentExt, KVRIWFXCircleCenterTangent, TypeOfClass_CodeExtension,
                        KVRIWFXCircleCenterTangent::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleCenterTangent, KVRWFXCircleCenterTangentExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircleCenterTangentExt;
using KVRPylCircleTangentGroup::kCenterTangent;

namespace {
// Inverts an orientation and, while a solution index is chosen (any non-zero one), its tangent
// orientation with it. Both are read before either is written; a tangent orientation that cannot be
// written puts the orientation back, so the pair is inverted whole or not at all.
HRESULT InvertPair(Ext* ext, const KVRPylAttr::Key& orientation, const KVRPylAttr::Key& tangentOrientation)
{
    int index = 0;
    ext->GetIndexSol(index);
    unsigned char inverted = FALSE;
    unsigned char tangentInverted = FALSE;
    Kind::GetBoolean(ext, orientation, inverted);
    Kind::GetBoolean(ext, tangentOrientation, tangentInverted);
    KVRPylAttr::Undo undo;
    undo.Save(Kind::TypeObject(ext).get(), orientation, KVRPylAttr::Held::Boolean);
    const HRESULT written = Kind::SetBoolean(ext, orientation, inverted ? FALSE : TRUE);
    if (FAILED(written) || index == 0) return undo.Kept(written);
    return undo.Kept(Kind::SetBoolean(ext, tangentOrientation, tangentInverted ? FALSE : TRUE));
}
} // namespace

KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleCenterTangent, Element1)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleCenterTangent, Element2)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleCenterTangent, Support)
KVRPYL_CIRCLE_SIZE_METHODS(Ext, CircleCenterTangent)
KVRPYL_CIRCLE_ORIENTATION_METHODS(Ext, kCenterTangent)
KVRPYL_CIRCLE_TANGENT_SOLUTION_METHODS(Ext, kCenterTangent)

HRESULT Ext::InvertOrientation()
{
    return InvertPair(this, kCenterTangent.orientation, kCenterTangent.tangentOrientation);
}
HRESULT Ext::InvertOrientation2()
{
    return InvertPair(this, kCenterTangent.orientation2, kCenterTangent.tangentOrientation2);
}

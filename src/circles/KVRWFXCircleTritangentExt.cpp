/*
 * Answers the tritangent circle's interface by reading and writing attributes of the feature the
 * extension sits on. Most accessors come from macros: those for features name their attribute, the
 * others are given kTritangent and work on that attribute group. The third element's two
 * orientations are written out at the end, with their own keys passed to the Kind helpers.
 */
#include "KVRWFXCircleTritangentExt.h"

#include "KVRPylCircleTangentGroup.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleTritangentExt, KVRIWFXCircleTritangent, TypeOfClass_CodeExtension,
                        KVRIWFXCircleTritangent::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircleTritangent, KVRWFXCircleTritangentExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircleTritangentExt;
using KVRPylCircleTangentGroup::kTritangent;

namespace {
// Used by the third-element methods below instead of kTritangent.
const KVRPylAttr::Key kOrientation3 = WFX_KEY(CircleTritangent, Orientation3);
const KVRPylAttr::Key kTangentOrientation3 = WFX_KEY(CircleTritangent, TangentOrientation3);
} // namespace

KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleTritangent, Element1)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleTritangent, Element2)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleTritangent, Element3)
KVRPYL_CIRCLE_FEATURE_METHODS(Ext, CircleTritangent, Support)
KVRPYL_CIRCLE_ORIENTATION_METHODS(Ext, kTritangent)
KVRPYL_CIRCLE_ORIENTATION_INVERTS(Ext, kTritangent)
KVRPYL_CIRCLE_TANGENT_SOLUTION_METHODS(Ext, kTritangent)
KVRPYL_CIRCLE_TRIM_METHODS(Ext, kTritangent)

HRESULT Ext::GetOrientation3(int& o) { return Kind::GetOrientation(this, kOrientation3, o); }
HRESULT Ext::SetOrientation3(int i) { return Kind::SetOrientation(this, kOrientation3, i); }
HRESULT Ext::InvertOrientation3() { return Kind::InvertOrientation(this, kOrientation3); }
// Same helpers as Orientation3, but under the tangent orientation's own key.
HRESULT Ext::GetTangentOrientation3(int& o) { return Kind::GetOrientation(this, kTangentOrientation3, o); }
HRESULT Ext::SetTangentOrientation3(int i) { return Kind::SetOrientation(this, kTangentOrientation3, i); }

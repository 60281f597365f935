/*
 * Keeps a silhouette's supports, inputs and options as attributes, one key per value. The reflect
 * line type is the exception: setting it also clears the input that type does without, the origin
 * or the shadow plane. The link runs one way only, since the setters of those two inputs do not
 * look at the type. A caller that changes both should therefore set the type first and the input
 * afterwards.
 */
#include "KVRWFXSilhouetteExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSilhouetteExt, KVRIWFXSilhouette, TypeOfClass_CodeExtension,
                        KVRIWFXSilhouette::MetaObject(), "WFXSilhouette")
KVRPYL_BOA_CREATOR(KVRIWFXSilhouette, KVRWFXSilhouetteExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSilhouetteExt;

namespace {
const Key kSupport = WFX_KEY(Silhouette, Support);
const Key kSupports = WFX_KEY(Silhouette, Supports);
const Key kOrigin = WFX_KEY(Silhouette, Origin);
const Key kDirection = WFX_KEY(Silhouette, Direction);
const Key kOrientationDirection = WFX_KEY(Silhouette, OrientationDirection);
const Key kShadowPlane = WFX_KEY(Silhouette, ShadowPlane);
const Key kShadowPlaneOutputDim = WFX_KEY(Silhouette, ShadowPlaneOutputDim);
const Key kSelectionMode = WFX_KEY(Silhouette, SelectionMode);
const Key kReflectLineType = WFX_KEY(Silhouette, ReflectLineType);

// TRUE is +1 and an unvalued orientation reads +1; only -1 stores FALSE.
constexpr OrientationEncoding kOrientation{TRUE, 1, -1};
// Both constants are values of the reflect line type, each named after the input it drops.
constexpr int kWithoutOrigin = 0;
constexpr int kWithoutShadowPlane = 1;
} // namespace

HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::GetSupports(KVRVqtBaseVector& o) { return GetVector(this, kSupports, o); }
// The list has a key of its own, apart from the single support; writing one does not update the
// other.
HRESULT Ext::SetSupports(const KVRVqtBaseVector& i) { return SetVector(this, kSupports, i); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::GetOrigin(KVRISpecObject_var& o) { return GetFeature(this, kOrigin, o); }
HRESULT Ext::SetOrigin(KVRISpecObject_var i) { return SetFeature(this, kOrigin, i); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection, o); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::GetOrientationDirection(int& o)
{
    return GetOrientation(this, kOrientationDirection, kOrientation, o);
}
HRESULT Ext::SetOrientationDirection(int i)
{
    return SetOrientation(this, kOrientationDirection, kOrientation, i);
}
HRESULT Ext::GetShadowPlane(KVRISpecObject_var& o) { return GetFeature(this, kShadowPlane, o); }
HRESULT Ext::SetShadowPlane(KVRISpecObject_var i) { return SetFeature(this, kShadowPlane, i); }
HRESULT Ext::GetShadowPlaneOutputDim(int& o)
{
    // The default applies to the read only; nothing is stored by asking.
    return GetInteger(this, kShadowPlaneOutputDim, o, DefaultsTo(1));
}
HRESULT Ext::SetShadowPlaneOutputDim(int i) { return SetInteger(this, kShadowPlaneOutputDim, i); }
HRESULT Ext::GetSelectionMode(int& o) { return GetInteger(this, kSelectionMode, o); }
HRESULT Ext::SetSelectionMode(int i) { return SetInteger(this, kSelectionMode, i); }
HRESULT Ext::GetReflectLineType(int& o) { return GetInteger(this, kReflectLineType, o); }

// The input the type does without is stored null through this interface's own setter, also when
// the type stays as it was. A null the store refuses leaves the type alone; a type it refuses puts
// the input back.
HRESULT Ext::SetReflectLineType(int i)
{
    // Any other type, such as 2, is turned away before an input is touched.
    if (i != kWithoutOrigin && i != kWithoutShadowPlane) return E_FAIL;
    Undo undo;
    // The choice of key must match the choice of setter in the next statement, or the undo would
    // guard the wrong input.
    undo.Save(this, i == kWithoutOrigin ? kOrigin : kShadowPlane, Held::Feature);
    // Type 0 clears the origin and keeps the shadow plane; type 1 does the reverse.
    const HRESULT cleared = i == kWithoutOrigin ? SetOrigin(nullptr) : SetShadowPlane(nullptr);
    if (FAILED(cleared)) return cleared;
    // If type 1 is refused here, the shadow plane cleared above returns and the old type remains.
    return undo.Kept(SetInteger(this, kReflectLineType, i));
}

/*
 * Stores an advanced far's element, three directions and three orientations in attributes found by
 * name. Each method passes one name to a shared helper and returns its result unchanged, so every
 * setter is an edit of its own and the calls need no order. Nothing here ties a direction to the
 * orientation of the same number: changing one leaves the other as it was.
 */
#include "KVRWFXAdvancedFarExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrDirection.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXAdvancedFarExt, KVRIWFXAdvancedFar, TypeOfClass_CodeExtension,
                        KVRIWFXAdvancedFar::MetaObject(), "WFXAdvancedFar")
KVRPYL_BOA_CREATOR(KVRIWFXAdvancedFar, KVRWFXAdvancedFarExt)

using namespace KVRPylAttr;
using Ext = KVRWFXAdvancedFarExt;

namespace {
// These strings are the lookup itself, so a changed spelling still compiles but no longer reaches
// the same attribute.
constexpr const char* kMultiElement = "MultiElement";
constexpr const char* kDirection = "Direction";
constexpr const char* kDirection2 = "Direction2";
constexpr const char* kDirection3 = "Direction3";
constexpr const char* kOrientation = "Orientation";
constexpr const char* kOrientation2 = "Orientation2";
constexpr const char* kOrientation3 = "Orientation3";
} // namespace

HRESULT Ext::SetMultiElement(const KVRISpecObject_var& iElement)
{
    return SetFeatureByName(this, kMultiElement, iElement);
}
// The caller's handle stays as it was when nothing is read.
HRESULT Ext::GetMultiElement(KVRISpecObject_var& oElement)
{
    return GetFeatureByName(this, kMultiElement, oElement, Keeps());
}

HRESULT Ext::SetDirection(const KVRIWFXDirection_var& i) { return SetDirectionByName(this, kDirection, i); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetDirectionByName(this, kDirection, o); }
HRESULT Ext::SetDirection2(const KVRIWFXDirection_var& i) { return SetDirectionByName(this, kDirection2, i); }
HRESULT Ext::GetDirection2(KVRIWFXDirection_var& o) { return GetDirectionByName(this, kDirection2, o); }
HRESULT Ext::SetDirection3(const KVRIWFXDirection_var& i) { return SetDirectionByName(this, kDirection3, i); }
HRESULT Ext::GetDirection3(KVRIWFXDirection_var& o) { return GetDirectionByName(this, kDirection3, o); }

HRESULT Ext::SetOrientation(const int& i) { return SetOrientationByName(this, kOrientation, i); }
// The namespace must be written out: this member has the helper's name and hides it inside the
// class, so an unqualified call with three arguments would not compile. The other two orientation
// getters need it for the same reason.
HRESULT Ext::GetOrientationByName(int& o) { return KVRPylAttr::GetOrientationByName(this, kOrientation, o); }
HRESULT Ext::SetOrientation2(const int& i) { return SetOrientationByName(this, kOrientation2, i); }
HRESULT Ext::GetOrientation2(int& o) { return KVRPylAttr::GetOrientationByName(this, kOrientation2, o); }
HRESULT Ext::SetOrientation3(const int& i) { return SetOrientationByName(this, kOrientation3, i); }
HRESULT Ext::GetOrientation3(int& o) { return KVRPylAttr::GetOrientationByName(this, kOrientation3, o); }

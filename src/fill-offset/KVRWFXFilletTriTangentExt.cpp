/*
 * Gives a fillet its three-element inputs and options: two elements, the one to remove, three
 * orientations, and the trim and relimitation modes. Each getter and setter passes the extension
 * and one key to kTriTangent and returns its result unchanged. The inversions are the exception,
 * going through the interface's own orientation getters and setters.
 */
#include "KVRWFXFilletTriTangentExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylFilletKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXFilletTriTangentExt, KVRIWFXFilletTriTangent, TypeOfClass_CodeExtension,
                        KVRIWFXFilletTriTangent::MetaObject(), "WFXFillet")
KVRPYL_BOA_CREATOR(KVRIWFXFilletTriTangent, KVRWFXFilletTriTangentExt)

using namespace KVRPylAttr;
using KVRPylFilletKind::kTriTangent;
using Ext = KVRWFXFilletTriTangentExt;
using I = KVRIWFXFilletTriTangent;

namespace {
// These keys are built from FilletTriTangent, so Element1, Orientation1 or SupportsTrim here are
// not the constants of the same name used for the bi-tangent fillet. Copying a key between the two
// would address the other kind's attribute.
const Key kElement1 = WFX_KEY(FilletTriTangent, Element1);
const Key kElement2 = WFX_KEY(FilletTriTangent, Element2);
const Key kRemoveElement = WFX_KEY(FilletTriTangent, RemoveElement);
const Key kOrientation1 = WFX_KEY(FilletTriTangent, Orientation1);
const Key kOrientation2 = WFX_KEY(FilletTriTangent, Orientation2);
const Key kOrientation3 = WFX_KEY(FilletTriTangent, Orientation3);
const Key kSupportsTrim = WFX_KEY(FilletTriTangent, SupportsTrim);
const Key kRibbonRelimitation = WFX_KEY(FilletTriTangent, RibbonRelimitation);
} // namespace

HRESULT Ext::GetElement1(KVRISpecObject_var& o) { return kTriTangent.GetFeature(this, kElement1, o); }
HRESULT Ext::SetElement1(const KVRISpecObject_var& i) { return kTriTangent.SetFeature(this, kElement1, i); }
HRESULT Ext::GetElement2(KVRISpecObject_var& o) { return kTriTangent.GetFeature(this, kElement2, o); }
HRESULT Ext::SetElement2(const KVRISpecObject_var& i) { return kTriTangent.SetFeature(this, kElement2, i); }
HRESULT Ext::GetRemoveElement(KVRISpecObject_var& o)
{
    return kTriTangent.GetFeature(this, kRemoveElement, o);
}
HRESULT Ext::SetRemoveElement(const KVRISpecObject_var& i)
{
    return kTriTangent.SetFeature(this, kRemoveElement, i);
}

HRESULT Ext::GetOrientation1(int& o) { return kTriTangent.GetOrientation(this, kOrientation1, o); }
HRESULT Ext::SetOrientation1(int i) { return kTriTangent.SetOrientation(this, kOrientation1, i); }
HRESULT Ext::GetOrientation2(int& o) { return kTriTangent.GetOrientation(this, kOrientation2, o); }
HRESULT Ext::SetOrientation2(int i) { return kTriTangent.SetOrientation(this, kOrientation2, i); }
HRESULT Ext::GetOrientation3(int& o) { return kTriTangent.GetOrientation(this, kOrientation3, o); }
HRESULT Ext::SetOrientation3(int i) { return kTriTangent.SetOrientation(this, kOrientation3, i); }
HRESULT Ext::InvertOrientation1()
{
    // Getter and setter must carry the same number. The three pairs have identical signatures, so
    // a mismatch would compile and store one orientation's inverse in another.
    return InvertOrientation<I>(this, &I::GetOrientation1, &I::SetOrientation1);
}
HRESULT Ext::InvertOrientation2()
{
    return InvertOrientation<I>(this, &I::GetOrientation2, &I::SetOrientation2);
}
HRESULT Ext::InvertOrientation3()
{
    return InvertOrientation<I>(this, &I::GetOrientation3, &I::SetOrientation3);
}

// The trim mode is read in one call, with no fallback to another attribute as in the bi-tangent
// GetSupportsHoldTrim.
HRESULT Ext::GetSupportsTrim(int& o) { return kTriTangent.GetInteger(this, kSupportsTrim, o); }
HRESULT Ext::SetSupportsTrim(int i) { return kTriTangent.SetInteger(this, kSupportsTrim, i); }
HRESULT Ext::GetRibbonRelimitation(int& o) { return kTriTangent.GetInteger(this, kRibbonRelimitation, o); }
HRESULT Ext::SetRibbonRelimitation(int i) { return kTriTangent.SetInteger(this, kRibbonRelimitation, i); }

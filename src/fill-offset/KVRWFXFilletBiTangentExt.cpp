/*
 * Gives a fillet its two-element inputs and options, stored as attributes of its type object. Most
 * getters and setters hand the extension and one key to kBiTangent. The radius value, the list of
 * faces to keep, the hold-trim mode and the reading of the law instead fetch the type object on
 * each call and work on it directly. Inverting an orientation goes back through the interface's
 * own getter and setter.
 */
#include "KVRWFXFilletBiTangentExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylFilletKind.h"

#include <memory>

KVRPYL_DEFINE_EXTENSION(KVRWFXFilletBiTangentExt, KVRIWFXFilletBiTangent, TypeOfClass_CodeExtension,
                        KVRIWFXFilletBiTangent::MetaObject(), "WFXFillet")
KVRPYL_BOA_CREATOR(KVRIWFXFilletBiTangent, KVRWFXFilletBiTangentExt)

using namespace KVRPylAttr;
using KVRPylFilletKind::kBiTangent;
using Ext = KVRWFXFilletBiTangentExt;
using I = KVRIWFXFilletBiTangent;

namespace {
// The keys are constants shared by all fillets and hold nothing of a particular one. Where a real
// attribute key is needed, as in RemoveFacesToKeep, the constant is resolved against the access in
// hand.
const Key kElement1 = WFX_KEY(FilletBiTangent, Element1);
const Key kElement2 = WFX_KEY(FilletBiTangent, Element2);
const Key kRadius = WFX_KEY(FilletBiTangent, Radius);
const Key kRadiusType = WFX_KEY(FilletBiTangent, RadiusType);
const Key kOrientation1 = WFX_KEY(FilletBiTangent, Orientation1);
const Key kOrientation2 = WFX_KEY(FilletBiTangent, Orientation2);
const Key kSupportsHoldTrim = WFX_KEY(FilletBiTangent, SupportsHoldTrim);
const Key kSupportsTrim = WFX_KEY(FilletBiTangent, SupportsTrim);
const Key kRibbonRelimitation = WFX_KEY(FilletBiTangent, RibbonRelimitation);
const Key kSpine = WFX_KEY(FilletBiTangent, Spine);
const Key kHoldCurve = WFX_KEY(FilletBiTangent, HoldCurve);
const Key kFacesToKeep = WFX_KEY(FilletBiTangent, FacesToKeep);
const Key kIntegratedLaw = WFX_KEY(FilletBiTangent, IntegratedLaw);
const Key kFirstLawRelimiter = WFX_KEY(FilletBiTangent, FirstLawRelimiter);
const Key kSecondLawRelimiter = WFX_KEY(FilletBiTangent, SecondLawRelimiter);
const Key kSectionType = WFX_KEY(FilletBiTangent, SectionType);
const Key kConicParam = WFX_KEY(FilletBiTangent, ConicParam);

// The hold-trim mode that counts as not set.
constexpr int kHoldTrimUnset = 5;
} // namespace

// What is passed here is the extension itself, not the type object; the KVRPylAttr functions used
// directly further down take the type object instead. Mixing the two up would address the wrong
// feature.
HRESULT Ext::GetElement1(KVRISpecObject_var& o) { return kBiTangent.GetFeature(this, kElement1, o); }
HRESULT Ext::SetElement1(const KVRISpecObject_var& i) { return kBiTangent.SetFeature(this, kElement1, i); }
HRESULT Ext::GetElement2(KVRISpecObject_var& o) { return kBiTangent.GetFeature(this, kElement2, o); }
HRESULT Ext::SetElement2(const KVRISpecObject_var& i) { return kBiTangent.SetFeature(this, kElement2, i); }

HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return kBiTangent.GetFeature(this, kRadius, o); }
HRESULT Ext::SetRadius(const KVRIKpvParm_var& i) { return kBiTangent.SetFeature(this, kRadius, i); }
HRESULT Ext::GetRadiusValue(double& o)
{
    // The raw pointer is used inside the expression that obtains the type object, so its handle is
    // still alive during the call. Do not keep the pointer for a later statement.
    return GetValue(KVRPylFilletKind::TypeObject(this).get(), kRadius, o);
}
HRESULT Ext::SetRadiusValue(double i)
{
    // Same attribute as SetRadius, but given as a plain number, so the magnitude has to be named
    // here; SetRadius receives a parameter object instead.
    return StoreValue(KVRPylFilletKind::TypeObject(this).get(), kRadius, i, StoredMagnitude::Length);
}

HRESULT Ext::GetOrientation1(int& o) { return kBiTangent.GetOrientation(this, kOrientation1, o); }
HRESULT Ext::SetOrientation1(int i) { return kBiTangent.SetOrientation(this, kOrientation1, i); }
HRESULT Ext::GetOrientation2(int& o) { return kBiTangent.GetOrientation(this, kOrientation2, o); }
HRESULT Ext::SetOrientation2(int i) { return kBiTangent.SetOrientation(this, kOrientation2, i); }
HRESULT Ext::InvertOrientation1()
{
    // The inversion works through the getter and setter passed here, so a change to either of them
    // also changes what inverting does.
    return InvertOrientation<I>(this, &I::GetOrientation1, &I::SetOrientation1);
}
HRESULT Ext::InvertOrientation2()
{
    return InvertOrientation<I>(this, &I::GetOrientation2, &I::SetOrientation2);
}

// A stored mode other than "not set" wins; else a hold curve makes it 0; else the trim mode, or
// "not set" when that is not stored either.
HRESULT Ext::GetSupportsHoldTrim(int& oMode)
{
    // The handle starts null and the call's result is not looked at, so a read that yields nothing
    // counts as having no hold curve.
    KVRISpecObject_var holdCurve;
    static_cast<I*>(this)->GetHoldCurve(holdCurve);
    const KVRISpecObject_var typeObject = KVRPylFilletKind::TypeObject(this);
    // The start value is also the answer when nothing is stored, since the reads below leave it
    // alone in that case.
    int mode = kHoldTrimUnset;
    GetInteger(typeObject.get(), kSupportsHoldTrim, mode, Keeps());
    // With 2 stored the answer is 2. With 5 or nothing stored, a hold curve gives 0; without one,
    // a stored trim mode of 1 gives 1, and no trim mode leaves 5.
    if (mode == kHoldTrimUnset && holdCurve)
        mode = 0;
    else if (mode == kHoldTrimUnset)
        GetInteger(typeObject.get(), kSupportsTrim, mode, Keeps());
    // Failed reads are not reported: the caller gets S_OK and must judge by the mode alone.
    oMode = mode;
    return S_OK;
}
// Only this attribute is written, so storing 5 and reading back need not give 5: the hold curve or
// the trim mode then decides.
HRESULT Ext::SetSupportsHoldTrim(int i) { return kBiTangent.SetInteger(this, kSupportsHoldTrim, i); }
HRESULT Ext::GetRibbonRelimitation(int& o) { return kBiTangent.GetInteger(this, kRibbonRelimitation, o); }
HRESULT Ext::SetRibbonRelimitation(int i) { return kBiTangent.SetInteger(this, kRibbonRelimitation, i); }

HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return kBiTangent.GetFeature(this, kSpine, o); }
HRESULT Ext::SetSpine(const KVRISpecObject_var& i) { return kBiTangent.SetFeature(this, kSpine, i); }
HRESULT Ext::GetHoldCurve(KVRISpecObject_var& o) { return kBiTangent.GetFeature(this, kHoldCurve, o); }
HRESULT Ext::SetHoldCurve(const KVRISpecObject_var& i) { return kBiTangent.SetFeature(this, kHoldCurve, i); }

// --- faces to keep ---

// The caller's list is emptied first, also when there is no type object to read from.
HRESULT Ext::GetFacesToKeep(KVRListValKVRISpecObject_var& oFaces)
{
    oFaces.RemoveAll();
    KVRISpecObject_var typeObject;
    if (FAILED(KVRPylFilletKind::GetFilletTypeObject(this, typeObject))) return E_FAIL;
    return GetList(typeObject.get(), kFacesToKeep, oFaces, EFailWithoutAccess());
}

// Neither a null face nor one already listed is refused.
HRESULT Ext::AddFacesToKeep(const KVRISpecObject_var& iFace)
{
    KVRISpecObject_var typeObject;
    if (FAILED(KVRPylFilletKind::GetFilletTypeObject(this, typeObject))) return E_FAIL;
    return Append(typeObject.get(), kFacesToKeep, iFace);
}

// The face's first stored occurrence goes. Its position is taken in the stored list, null entries
// counted, since a null face is accepted and a deleted face leaves one: a rank among the non-null
// faces would remove another entry.
HRESULT Ext::RemoveFacesToKeep(const KVRISpecObject_var& iFace)
{
    KVRISpecObject_var typeObject;
    if (FAILED(KVRPylFilletKind::GetFilletTypeObject(this, typeObject))) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(typeObject.get());
    if (!access) return E_FAIL;
    const int position = access->LocateSpecObject(kFacesToKeep.Resolve(access.get()), iFace.get());
    // Positions count from 1, so a lower value means the face is not listed; the call then fails
    // and the list stays as it was.
    if (position < 1) return E_FAIL;
    // For a stored list of null, A and B, removing B finds position 3 and removes entry 3.
    return RemoveAt(typeObject.get(), kFacesToKeep, position);
}

// Fails without a type object, so success is not reported for a list that could not be reached.
HRESULT Ext::RemoveAllFacesToKeep()
{
    KVRISpecObject_var typeObject;
    if (FAILED(KVRPylFilletKind::GetFilletTypeObject(this, typeObject))) return E_FAIL;
    return RemoveAll(typeObject.get(), kFacesToKeep);
}

// --- the law ---

// E_FAIL unless a feature answering the law's interface is stored.
HRESULT Ext::GetIntegratedLaw(KVRIWFXIntegratedLaw_var& oLaw)
{
    // Read straight from the type object, because this getter passes its own failure rule; the
    // setter goes through kBiTangent. Both must keep using the same key.
    return GetFeatureInFrame(KVRPylFilletKind::TypeObject(this).get(), kIntegratedLaw, oLaw,
                             EFailUnlessRead());
}
HRESULT Ext::SetIntegratedLaw(const KVRIWFXIntegratedLaw_var& i)
{
    return kBiTangent.SetFeature(this, kIntegratedLaw, i);
}
HRESULT Ext::SetFirstLawRelimiter(const KVRISpecObject_var& i)
{
    return kBiTangent.SetFeature(this, kFirstLawRelimiter, i);
}
HRESULT Ext::GetFirstLawRelimiter(KVRISpecObject_var& o)
{
    return kBiTangent.GetFeature(this, kFirstLawRelimiter, o);
}
HRESULT Ext::SetSecondLawRelimiter(const KVRISpecObject_var& i)
{
    return kBiTangent.SetFeature(this, kSecondLawRelimiter, i);
}
HRESULT Ext::GetSecondLawRelimiter(KVRISpecObject_var& o)
{
    return kBiTangent.GetFeature(this, kSecondLawRelimiter, o);
}

// --- section ---

HRESULT Ext::SetSectionType(int i) { return kBiTangent.SetInteger(this, kSectionType, i); }
HRESULT Ext::GetSectionType(int& o) { return kBiTangent.GetInteger(this, kSectionType, o); }
// The section type, the conic parameter and the radius type are written one by one: setting a type
// here neither makes, clears nor converts the parameter that goes with it.
HRESULT Ext::SetConicParam(const KVRIKpvParm_var& i) { return kBiTangent.SetFeature(this, kConicParam, i); }
HRESULT Ext::GetConicParam(KVRIKpvParm_var& o) { return kBiTangent.GetFeature(this, kConicParam, o); }
HRESULT Ext::SetRadiusType(int i) { return kBiTangent.SetInteger(this, kRadiusType, i); }
HRESULT Ext::GetRadiusType(int& o) { return kBiTangent.GetInteger(this, kRadiusType, o); }

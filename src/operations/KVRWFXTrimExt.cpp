#include "KVRWFXTrimExt.h"

#include "KVRIWFXIntersect.h"
#include "KVRPylAttrInvert.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylIntersection.h"
#include "KVRPylNotifier.h"
#include "KVRPylUtilitiesServices.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXTrimExt, KVRIWFXTrim, TypeOfClass_CodeExtension, KVRIWFXTrim::MetaObject(),
                        "WFXTrim")
KVRPYL_BOA_CREATOR(KVRIWFXTrim, KVRWFXTrimExt)

using namespace KVRPylAttr;
using namespace KVRWFXTrim;
using Ext = KVRWFXTrimExt;

namespace {
// Orientations of the two-element form: TRUE is +1, unvalued reads +1, only -1 stores FALSE.
constexpr OrientationEncoding kEncoding{TRUE, 1, -1};
} // namespace

Form Ext::ReadForm()
{
    Form form;
    GetMode(form.mode);
    unsigned char keep = FALSE;
    GetKeepAllPieces(keep);
    form.keepAll = keep != FALSE;
    return form;
}

// --- the two elements ---

HRESULT Ext::GetElem1(KVRISpecObject_var& oElement)
{
    GetFeature(this, kElement1, oElement);
    if (oElement) return S_OK;
    int n = 0;
    GetNbTrimmed(n);
    return n >= 1 ? GetTrimmed(oElement, 1) : S_OK;
}

HRESULT Ext::GetElem2(KVRISpecObject_var& oElement)
{
    GetFeature(this, kElement2, oElement);
    if (oElement) return S_OK;
    int n = 0;
    GetNbTrimmed(n);
    return n >= 2 ? GetTrimmed(oElement, 2) : S_OK;
}

HRESULT Ext::SetElem1(const KVRISpecObject_var& iElement) { return ReplaceElement(iElement, 1); }
HRESULT Ext::SetElem2(const KVRISpecObject_var& iElement) { return ReplaceElement(iElement, 2); }

// The element goes to the list where the list holds that position (the first element is also
// appended to an empty trim, the second only to a list holding just the first), else it stays in
// "Element1"/"Element2": a two-element trim keeps both its elements there.
HRESULT Ext::ReplaceElement(const KVRISpecObject_var& element, int which)
{
    KVRISpecObject_var old;
    if (const HRESULT got = which == 1 ? GetElem1(old) : GetElem2(old); FAILED(got)) return got;
    KVRPylNotifier::Replace(this, KVRBaseUnknown_var(old), KVRBaseUnknown_var(element));
    if (const KVRIWFXIntersect_var intersection =
            Query<KVRIWFXIntersect>(FeatureValue(this, kIntersection).get()))
        which == 1 ? intersection->SetToIntersect1(element) : intersection->SetToIntersect2(element);

    int n = 0;
    GetNbTrimmed(n);
    int listed = 0;
    GetCount(this, kTrimmed, listed);
    Edit edit;
    HRESULT result = E_FAIL;
    bool viaList = true;
    if (which == 1)
        result = Store(element, n < 1 ? 0 : 1, edit);
    else if (n >= 2)
        result = Store(element, 2, edit);
    else if (n == 1 && listed == 1)
        result = Store(element, 0, edit);
    else
        viaList = false;
    if (edit.Refused()) {
        // The list could not take it: what the list call wrote goes, the element stays here.
        edit.TakeBack();
        result = E_FAIL;
    }
    const bool keepHere = !viaList || FAILED(result);
    const Key& slot = which == 1 ? kElement1 : kElement2;
    edit.undo.Save(this, slot, Held::Feature);
    return edit.Close(edit.Must(SetFeature(this, slot, keepHere ? element : KVRISpecObject_var())));
}

// --- orientations ---

HRESULT Ext::GetOrientation1(int& oOrientation)
{
    if (GetOrientationNext(oOrientation, 1) == S_OK) return S_OK;
    return GetOrientation(this, kOrientation1, kEncoding, oOrientation);
}

HRESULT Ext::GetOrientation2(int& oOrientation)
{
    if (GetOrientationPrevious(oOrientation, 1) == S_OK) return S_OK;
    return GetOrientation(this, kOrientation2, kEncoding, oOrientation);
}

HRESULT Ext::SetOrientation1(int iOrientation)
{
    Edit edit;
    return edit.Close(WriteOrientation(false, iOrientation, edit));
}

HRESULT Ext::SetOrientation2(int iOrientation)
{
    Edit edit;
    return edit.Close(WriteOrientation(true, iOrientation, edit));
}

// The list entry once the list holds it; the single attribute only while the list's rules refuse
// that position, never for a write the store refused.
HRESULT Ext::WriteOrientation(bool second, int orientation, Edit& edit)
{
    bool refusedPosition = false;
    const HRESULT hr =
        WriteEntry(second ? kPrevious : kNext, second ? 2 : 1, orientation, 1, edit, refusedPosition);
    if (!refusedPosition) return hr;
    const Key& single = second ? kOrientation2 : kOrientation1;
    edit.undo.Save(this, single, Held::Boolean);
    return edit.Must(SetOrientation(this, single, kEncoding, orientation));
}

HRESULT Ext::InvertOrientation1()
{
    return InvertOrientation<KVRIWFXTrim>(this, &KVRIWFXTrim::GetOrientation1, &KVRIWFXTrim::SetOrientation1);
}

HRESULT Ext::InvertOrientation2()
{
    return InvertOrientation<KVRIWFXTrim>(this, &KVRIWFXTrim::GetOrientation2, &KVRIWFXTrim::SetOrientation2);
}

// --- options ---

HRESULT Ext::GetSimplify(unsigned char& oSimplify) { return GetBoolean(this, kSimplify, oSimplify); }
HRESULT Ext::SetSimplify(unsigned char iSimplify) { return SetBoolean(this, kSimplify, iSimplify); }
HRESULT Ext::GetSupport(KVRISpecObject_var& oSupport) { return GetFeature(this, kSupport, oSupport); }
HRESULT Ext::SetSupport(const KVRISpecObject_var& iSupport) { return SetFeature(this, kSupport, iSupport); }
HRESULT Ext::GetExtrapolateMode(unsigned char& oMode)
{
    return GetBoolean(this, kExtrapolateMode, oMode, DefaultsTo(1));
}
HRESULT Ext::SetExtrapolateMode(unsigned char iMode) { return SetBoolean(this, kExtrapolateMode, iMode); }
HRESULT Ext::GetConnex(unsigned char& oConnex) { return GetBoolean(this, kConnex, oConnex); }
HRESULT Ext::SetConnex(unsigned char iConnex) { return SetBoolean(this, kConnex, iConnex); }
HRESULT Ext::GetManifold(unsigned char& oManifold) { return GetBoolean(this, kManifold, oManifold); }
HRESULT Ext::SetManifold(unsigned char iManifold) { return SetBoolean(this, kManifold, iManifold); }
HRESULT Ext::GetMode(int& oMode) { return GetInteger(this, kMode, oMode, DefaultsTo(1)); }
HRESULT Ext::SetMode(int iMode) { return SetInteger(this, kMode, iMode); }
HRESULT Ext::GetKeepAllPieces(unsigned char& oKeep) { return GetBoolean(this, kKeepAllPieces, oKeep); }

// --- sub-elements to keep or remove ---
// An element that cannot be listed (no access, key or set, or a refused append) fails.
HRESULT Ext::AddSubElementToRemove(const KVRISpecObject_var& iElement)
{
    return iElement ? Append(this, kToRemove, iElement) : E_FAIL;
}
HRESULT Ext::AddSubElementToKeep(const KVRISpecObject_var& iElement)
{
    return iElement ? Append(this, kToKeep, iElement) : E_FAIL;
}

namespace {
// The attribute set's answers on one list: E_FAIL without access, key or set.
template <class Use> HRESULT OnList(const KVRBaseUnknown* ext, const Key& key, Use use)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!k || !set) return E_FAIL;
    return use(set.get(), k);
}
HRESULT RemoveEntry(const KVRBaseUnknown* ext, const Key& key, int position)
{
    return OnList(ext, key,
                  [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) { return set->RemoveValueAt(k, position); });
}
// Always S_OK: 0 without access, key or set.
HRESULT CountEntries(const KVRBaseUnknown* ext, const Key& key, int& count)
{
    count = 0;
    OnList(ext, key, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        count = set->GetValueCount(k);
        return S_OK;
    });
    return S_OK;
}
HRESULT ReadEntry(const KVRBaseUnknown* ext, const Key& key, int position, KVRISpecObject_var& element)
{
    element = nullptr;
    return OnList(ext, key, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* k) {
        element = set->GetSpecObject(k, position);
        return S_OK;
    });
}
} // namespace

HRESULT Ext::RemoveSubElementToRemove(int iPosition) { return RemoveEntry(this, kToRemove, iPosition); }
HRESULT Ext::RemoveSubElementToKeep(int iPosition) { return RemoveEntry(this, kToKeep, iPosition); }
HRESULT Ext::GetNbSubElementsToRemove(int& oCount) { return CountEntries(this, kToRemove, oCount); }
HRESULT Ext::GetNbSubElementsToKeep(int& oCount) { return CountEntries(this, kToKeep, oCount); }
HRESULT Ext::GetSubElementToRemove(KVRISpecObject_var& oElement, int iPosition)
{
    return ReadEntry(this, kToRemove, iPosition, oElement);
}
HRESULT Ext::GetSubElementToKeep(KVRISpecObject_var& oElement, int iPosition)
{
    return ReadEntry(this, kToKeep, iPosition, oElement);
}

// --- the intersection feature of the first two elements ---

HRESULT Ext::GetIntersectionsComputation(unsigned char& oOn) { return GetBoolean(this, kComputation, oOn); }
HRESULT Ext::GetIntersection(KVRISpecObject_var& oIntersection)
{
    return GetFeature(this, kIntersection, oIntersection);
}

// The flag is written after the intersection feature is filed or unfiled, and a refused flag puts
// "Intersections" back: a feature made for the call and not kept is removed unannounced; one the
// call switches off is deleted only once both writes stood.
HRESULT Ext::SetIntersectionsComputation(unsigned char iOn)
{
    const KVRISpecObject_var current = FeatureValue(this, kIntersection);
    Edit edit;
    if (!iOn) {
        edit.undo.Save(this, kIntersection, Held::Feature);
        if (FAILED(edit.Must(SetFeature(this, kIntersection, KVRISpecObject_var())))) return edit.refusal;
        if (FAILED(edit.Must(SetBoolean(this, kComputation, FALSE)))) return edit.refusal;
        edit.undo.Keep();
        if (current) KVRPylUtilitiesServices::Remove(current);
        return S_OK;
    }
    int n = 0;
    GetNbTrimmed(n);
    KVRISpecObject_var first, second;
    if (n >= 1) GetTrimmed(first, 1);
    if (n >= 2) GetTrimmed(second, 2);
    if (current) {
        KVRPylIntersection::Fill(KVRBaseUnknown_var(current), first, second);
        return edit.Close(edit.Must(SetBoolean(this, kComputation, TRUE)));
    }
    const KVRIWFXFactory_var factory = KVRWFXGetCurrentFactory(KVRBaseUnknown_var(Feature(this)));
    if (!factory) return E_FAIL;
    const KVRISpecObject_var made(factory->CreateIntersect(first, second, FALSE, 0));
    return KVRPylNotifier::FileCompanion(this, made, [&] {
        edit.undo.Save(this, kIntersection, Held::Feature);
        if (FAILED(edit.Must(SetFeature(this, kIntersection, made)))) return edit.refusal;
        return edit.Close(edit.Must(SetBoolean(this, kComputation, TRUE)));
    });
}

void Ext::RefreshIntersection()
{
    unsigned char on = FALSE;
    GetIntersectionsComputation(on);
    if (on) SetIntersectionsComputation(TRUE);
}

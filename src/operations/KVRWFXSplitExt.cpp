/*
 * Stores a split's inputs and options in its attributes and carries edits on to its companions,
 * the intersection features and the other side. Cutting elements and orientations are two parallel
 * lists counted from 1, where position 0 appends, so an edit of one has to keep the other in step.
 * The element to cut, the cutting elements, the support and the options reach the other side
 * before this split's own write; the first orientation follows its write. Repeats go through
 * OnOtherSide, whose per-thread flag stops them from travelling back, and their results are not
 * looked at.
 */
#include "KVRWFXSplitExt.h"

#include "KVRIWFXIntersect.h"
#include "KVRPylAttrInvert.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylNotifier.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRWFXSplitCompanions.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSplitExt, KVRIWFXSplit, TypeOfClass_CodeExtension, KVRIWFXSplit::MetaObject(),
                        "WFXSplit")
KVRPYL_BOA_CREATOR(KVRIWFXSplit, KVRWFXSplitExt)

using namespace KVRPylAttr;
using namespace KVRPylSplit;

namespace {

// The entry of a list at a position; E_FAIL without access, key or set.
HRESULT GetEntry(const Ext* self, const Key& key, int position, KVRISpecObject_var& out)
{
    // Cleared first, so a list that cannot be reached leaves null and not the caller's earlier
    // element.
    out = nullptr;
    const Lists lists(self);
    if (!lists.Reach({key})) return E_FAIL;
    out = lists.set->GetSpecObject(lists[key], position);
    return S_OK;
}

// Stores an element at a position of a list (0 appends): the store's result, E_FAIL without
// access, key or set.
HRESULT StoreEntry(const Ext* self, const Key& key, const KVRISpecObject_var& element, int position)
{
    const Lists lists(self);
    if (!lists.Reach({key})) return E_FAIL;
    return lists.set->SetSpecObject(lists[key], element, position);
}

// The position goes to the store unchecked; RemoveCuttingElem, which has a second list to keep in
// step, checks its own beforehand.
HRESULT RemoveEntry(const Ext* self, const Key& key, int position)
{
    const Lists lists(self);
    if (!lists.Reach({key})) return E_FAIL;
    return lists.set->RemoveValueAt(lists[key], position);
}

// Takes back what an append to "Cutting" made when its orientation could not follow it: the
// appended element, and the intersections filed since `filedBefore` were counted.
void TakeBackAppend(const Ext* self, int position, int filedBefore)
{
    const Lists lists(self);
    if (!lists.set) return;
    KVRISpecAttrKey* filed = lists[kIntersections];
    // Walks down from the end so that a removal does not shift the entries still to visit: with 2
    // filed before and 4 now, entry 4 goes, then entry 3, and the first two stay.
    for (int i = lists.set->GetValueCount(filed); i > filedBefore; --i) {
        // Read before its entry is removed, since the feature itself still has to be deleted
        // afterwards.
        const KVRISpecObject_var made = lists.set->GetSpecObject(filed, i);
        lists.set->RemoveValueAt(filed, i);
        if (made) KVRPylUtilitiesServices::Remove(made);
    }
    lists.set->RemoveValueAt(lists[kCutting], position);
}

// An option is repeated on the other side only while both sides are asked for.
void RepeatOption(Ext* self, HRESULT (KVRIWFXSplit::*setter)(KVRBoolean), KVRBoolean value)
{
    // Stays FALSE when the flag cannot be read, and the option is then not repeated.
    KVRBoolean both = FALSE;
    self->GetBothSides(both);
    if (both) OnOtherSide(self, [&](KVRIWFXSplit& other) { (other.*setter)(value); });
}

} // namespace

// --- the element to cut ---

HRESULT Ext::GetElemToCut(KVRISpecObject_var& oElement) { return GetFeature(this, kToCut, oElement); }

HRESULT Ext::SetElemToCut(const KVRISpecObject_var& iElement)
{
    KVRISpecObject_var old;
    // The old element is needed for the notifier, so a failed read ends the call before anything
    // is changed.
    if (const HRESULT hr = GetElemToCut(old); FAILED(hr)) return hr;
    if (old) {
        const KVRPylNotifier::Told told =
            KVRPylNotifier::Replace(this, KVRBaseUnknown_var(old), KVRBaseUnknown_var(iElement));
        // Only a notification that was sent and failed stops the replacement; one that was not
        // sent lets it go on.
        if (told.sent && FAILED(told.result)) return told.result;
    }
    // The intersection features hold the element to cut as their first input, so each is pointed
    // at the new one; their second input, the cutting element, stays.
    Intersections(this).ForEach([&](int, const KVRISpecObject_var&, const KVRISpecObject_var& inter) {
        if (const KVRIWFXIntersect_var intersection = Query<KVRIWFXIntersect>(inter.get()))
            intersection->SetToIntersect1(iElement);
    });
    OnOtherSide(this, [&](KVRIWFXSplit& other) { other.SetElemToCut(iElement); });
    return SetFeature(this, kToCut, iElement);
}

// --- cutting elements ---

HRESULT Ext::GetCuttingElem(KVRISpecObject_var& oElement, int iPosition)
{
    return GetEntry(this, kCutting, iPosition, oElement);
}
HRESULT Ext::GetCuttingElem(KVRISpecObject_var& oElement) { return GetCuttingElem(oElement, 1); }

// The intersection of the position is looked up before the write, by the element it replaces, so
// that it follows the new element instead of being taken for another element's.
HRESULT Ext::SetCuttingElem(const KVRISpecObject_var& iElement, int iPosition)
{
    const Lists lists(this);
    if (!lists.Reach({kCutting})) return E_FAIL;
    KVRISpecAttrKey* k = lists[kCutting];
    const int n = lists.set->GetValueCount(k);
    // Position 0 and any position past the end have no earlier element, so there is no
    // intersection to carry over and the lookup is skipped.
    const KVRISpecObject_var inter =
        iPosition >= 1 && iPosition <= n
            ? Intersections(this).Of(iPosition, lists.set->GetSpecObject(k, iPosition))
            : KVRISpecObject_var();
    OnOtherSide(this, [&](KVRIWFXSplit& other) { other.SetCuttingElem(iElement, iPosition); });
    const HRESULT hr = lists.set->SetSpecObject(k, iElement, iPosition);
    if (FAILED(hr)) return hr;
    // A carried-over intersection only needs its second input changed; recomputing is left for
    // elements that have none.
    if (const KVRIWFXIntersect_var intersection = Query<KVRIWFXIntersect>(inter.get())) {
        intersection->SetToIntersect2(iElement);
        return hr;
    }
    // With the computation on, switching it on again walks the list and makes the intersection the
    // new element lacks. This has to follow the write, because the walk reads the stored list. A
    // failure here is not returned: the element is stored and its result stands.
    KVRBoolean computed = FALSE;
    if (SUCCEEDED(GetIntersectionsComputation(computed)) && computed) SetIntersectionsComputation(TRUE);
    return hr;
}
HRESULT Ext::SetCuttingElem(const KVRISpecObject_var& iElement) { return SetCuttingElem(iElement, 1); }

HRESULT Ext::GetNbCuttingElem(int& oCount) { return GetCount(this, kCutting, oCount); }

// An element and its orientation are one record of two lists: an orientation that cannot be
// appended takes the element back out, with the intersection made for it.
HRESULT Ext::AddCuttingElem(const KVRISpecObject_var& iElement, int iOrientation)
{
    // Counted before the append, because SetCuttingElem may file a new intersection; whatever lies
    // beyond this count afterwards is what TakeBackAppend removes.
    int filedBefore = 0;
    GetCount(this, kIntersections, filedBefore);
    // Anything but S_OK, other success codes included, ends the call before an orientation is
    // appended.
    if (const HRESULT hr = SetCuttingElem(iElement, 0); hr != S_OK) return hr;
    const HRESULT hr = SetOrientation(iOrientation, 0);
    if (FAILED(hr)) {
        int n = 0;
        // The element was appended, so the count is its position.
        GetNbCuttingElem(n);
        TakeBackAppend(this, n, filedBefore);
    }
    return hr;
}

// Only a listed position is removed; its orientation goes with it, or the element is put back.
HRESULT Ext::RemoveCuttingElem(int iPosition)
{
    const Lists lists(this);
    if (!lists.Reach({kCutting, kOrientation})) return E_FAIL;
    KVRISpecAttrKey* k = lists[kCutting];
    if (iPosition < 1 || iPosition > lists.set->GetValueCount(k)) return E_FAIL;
    // Held from before the removal: it finds the intersection now and is what gets put back if the
    // orientation cannot be removed.
    const KVRISpecObject_var cutting = lists.set->GetSpecObject(k, iPosition);
    // Looked up while the element is still listed, as positions shift after the removal. The query
    // keeps an entry that is not an intersection feature from being deleted.
    if (const KVRISpecObject_var inter = Intersections(this).Of(iPosition, cutting);
        Query<KVRIWFXIntersect>(inter.get()))
        KVRPylUtilitiesServices::Remove(inter);
    // Only the first cutting element is removed from the other side too.
    if (iPosition == 1) OnOtherSide(this, [&](KVRIWFXSplit& other) { other.RemoveCuttingElem(1); });
    if (const HRESULT hr = lists.set->RemoveValueAt(k, iPosition); FAILED(hr)) return hr;
    KVRISpecAttrKey* orientations = lists[kOrientation];
    // The orientation list may be shorter, its missing entries reading as +1: with 3 elements and
    // 2 orientations, removing position 3 takes out the element alone.
    if (iPosition > lists.access->GetValueCount(orientations)) return S_OK; // nothing to remove
    const HRESULT hr = lists.set->RemoveValueAt(orientations, iPosition);
    // Put back at its old position, so that later elements line up with their orientations again.
    if (FAILED(hr)) lists.set->InsertValueBefore(k, cutting, iPosition);
    return hr;
}

HRESULT Ext::RemoveCuttingElem(const KVRISpecObject_var& iElement)
{
    const Lists lists(this);
    if (!lists.Reach({kCutting})) return E_FAIL;
    // A located position outside the list is refused by the overload that takes a position.
    return RemoveCuttingElem(lists.set->LocateValue(lists[kCutting], iElement));
}

// --- orientations ---

// +1 wherever nothing FALSE is stored, past the list's end too.
HRESULT Ext::GetOrientation(int& oOrientation, int iPosition)
{
    oOrientation = 1;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    KVRISpecAttrKey* k = kOrientation.Resolve(access.get());
    if (!access->IsValuated(k) || iPosition < 1 || iPosition > access->GetValueCount(k)) return S_OK;
    // A stored TRUE reads as +1 and FALSE as -1.
    oOrientation = kEncoding.Read(access->GetBoolean(k, iPosition));
    return S_OK;
}
HRESULT Ext::GetOrientation(int& oOrientation) { return GetOrientation(oOrientation, 1); }

// Positions 1..n replace, 0 and n + 1 append; any other fails before anything is written. The
// first orientation is repeated, inverted, on the other side once it stands.
HRESULT Ext::SetOrientation(int iOrientation, int iPosition)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = kOrientation.Resolve(access.get());
    if (!k) return E_FAIL;
    const int n = access->GetValueCount(k);
    if (iPosition < 0 || iPosition > n + 1) return E_FAIL;
    // The store appends at 0, so n + 1 is turned into it: with 2 stored, position 2 replaces, 3
    // becomes 0 and appends, and 4 has already failed.
    const int used = iPosition == n + 1 ? 0 : iPosition;
    const HRESULT hr = access->SetBoolean(k, kEncoding.Store(iOrientation), used);
    if (FAILED(hr)) return hr;
    // True only when an existing first entry was replaced; an append, even into an empty list, has
    // 0 here and is not repeated.
    if (used == 1)
        OnOtherSide(this, [&](KVRIWFXSplit& other) {
            // The same value is written there and then flipped, so +1 here ends as -1 on the other
            // side.
            other.SetOrientation(iOrientation, 1);
            other.InvertOrientation(1);
        });
    return hr;
}
HRESULT Ext::SetOrientation(int iOrientation) { return SetOrientation(iOrientation, 1); }

// A position just past the end reads as +1, so inverting it appends -1; position 0 does the same.
// Positions further out fail in SetOrientation.
HRESULT Ext::InvertOrientation(int iPosition)
{
    int orientation = 1;
    if (GetOrientation(orientation, iPosition) != S_OK) return E_FAIL;
    return SetOrientation(Inverted(orientation), iPosition);
}

// --- support ---

HRESULT Ext::GetSupport(KVRISpecObject_var& oSupport) { return GetFeature(this, kSupport, oSupport); }

HRESULT Ext::SetSupport(const KVRISpecObject_var& iSupport)
{
    // Repeated whenever there is an other side, whatever the both-sides flag says, unlike the
    // options below.
    OnOtherSide(this, [&](KVRIWFXSplit& other) { other.SetSupport(iSupport); });
    return SetFeature(this, kSupport, iSupport);
}

// --- companions' flags ---

HRESULT Ext::GetIntersectionsComputation(KVRBoolean& oOn) { return GetBoolean(this, kComputation, oOn); }
HRESULT Ext::GetBothSides(KVRBoolean& oOn) { return GetBoolean(this, kBothSides, oOn); }
HRESULT Ext::GetOtherSide(KVRISpecObject_var& oOtherSide) { return GetFeature(this, kOtherSide, oOtherSide); }
// Only files the reference; making and deleting the other side is the work of SetBothSides.
HRESULT Ext::SetOtherSide(const KVRISpecObject_var& iOtherSide)
{
    return SetFeature(this, kOtherSide, iOtherSide);
}

// --- sub-elements ---

HRESULT Ext::AddSubElementToRemove(const KVRISpecObject_var& iElement)
{
    return Append(this, kToRemove, iElement);
}
HRESULT Ext::RemoveSubElementToRemove(int iPosition) { return RemoveEntry(this, kToRemove, iPosition); }
HRESULT Ext::AddSubElementToKeep(const KVRISpecObject_var& iElement)
{
    return Append(this, kToKeep, iElement);
}
HRESULT Ext::RemoveSubElementToKeep(int iPosition) { return RemoveEntry(this, kToKeep, iPosition); }
HRESULT Ext::GetNbSubElementsToRemove(int& oCount) { return GetCount(this, kToRemove, oCount); }
HRESULT Ext::GetNbSubElementsToKeep(int& oCount) { return GetCount(this, kToKeep, oCount); }
HRESULT Ext::GetSubElementToRemove(KVRISpecObject_var& oElement, int iPosition)
{
    return GetEntry(this, kToRemove, iPosition, oElement);
}
HRESULT Ext::GetSubElementToKeep(KVRISpecObject_var& oElement, int iPosition)
{
    return GetEntry(this, kToKeep, iPosition, oElement);
}
HRESULT Ext::SetSubElementToRemove(const KVRISpecObject_var& iElement, int iPosition)
{
    // A null element is refused before the list is touched; position 0 appends.
    return iElement ? StoreEntry(this, kToRemove, iElement, iPosition) : E_FAIL;
}
HRESULT Ext::SetSubElementToKeep(const KVRISpecObject_var& iElement, int iPosition)
{
    return iElement ? StoreEntry(this, kToKeep, iElement, iPosition) : E_FAIL;
}

// --- extrapolation ---

HRESULT Ext::SetExtrapolateMode(KVRBoolean iMode) { return SetBoolean(this, kExtrapolateMode, iMode); }
HRESULT Ext::GetExtrapolateMode(KVRBoolean& oMode)
{
    // Reads TRUE when nothing is stored, which is also the state SetExtrapolateType leaves behind;
    // after that call the kind has to be read with GetExtrapolateType.
    return GetBoolean(this, kExtrapolateMode, oMode, DefaultsTo(TRUE));
}

// The kind replaces the older boolean: once it is written the boolean is unset, and a boolean that
// cannot be unset takes the kind back with it.
HRESULT Ext::SetExtrapolateType(const int& iType)
{
    Undo undo;
    // Saved before the write, so that a later failure can bring back the earlier kind.
    undo.Save(this, kExtrapolateType, Held::Integer);
    if (const HRESULT hr = SetInteger(this, kExtrapolateType, iType); FAILED(hr)) return hr;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* mode = kExtrapolateMode.Resolve(access.get());
    if (access->IsValuated(mode)) return undo.Kept(access->UnsetValue(mode));
    // There was no boolean to unset, so the new kind is kept explicitly; leaving without this
    // would undo it.
    undo.Keep();
    return S_OK;
}

HRESULT Ext::GetExtrapolateType(int& oType)
{
    oType = 1;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    if (KVRISpecAttrKey* k = kExtrapolateType.Resolve(access.get()); access->IsValuated(k)) {
        const int stored = access->GetInteger(k, 0);
        // A stored kind decides alone, without a look at the boolean: 2 reads as 2, while 5 is out
        // of range and reads as the default 1.
        if (stored >= 0 && stored <= 2) oType = stored;
        return S_OK;
    }
    KVRISpecAttrKey* mode = kExtrapolateMode.Resolve(access.get());
    // Without a stored kind the older boolean answers: FALSE gives 0, TRUE or nothing stored gives
    // 1.
    if (access->IsValuated(mode) && !access->GetBoolean(mode, 0)) oType = 0;
    return S_OK;
}

// --- options ---

HRESULT Ext::SetResultType(KVRBoolean iSolid)
{
    RepeatOption(this, &KVRIWFXSplit::SetResultType, iSolid);
    // Only switching to solid is passed on to the intersections; FALSE leaves their setting as it
    // is.
    if (iSolid)
        Intersections(this).ForEach([](int, const KVRISpecObject_var&, const KVRISpecObject_var& inter) {
            if (const KVRIWFXIntersect_var intersection = Query<KVRIWFXIntersect>(inter.get()))
                intersection->SetIntersectSolid(TRUE);
        });
    return SetBoolean(this, kResultType, iSolid);
}
HRESULT Ext::GetResultType(KVRBoolean& oSolid) { return GetBoolean(this, kResultType, oSolid); }

HRESULT Ext::SetIgnoreNoIntersecting(KVRBoolean iIgnore)
{
    // Ignoring switches the computation off, which deletes the existing intersection features.
    // Passing FALSE later does not switch it on again.
    if (iIgnore) SetIntersectionsComputation(FALSE);
    RepeatOption(this, &KVRIWFXSplit::SetIgnoreNoIntersecting, iIgnore);
    return SetBoolean(this, kIgnore, iIgnore);
}
HRESULT Ext::GetIgnoreNoIntersecting(KVRBoolean& oIgnore) { return GetBoolean(this, kIgnore, oIgnore); }

HRESULT Ext::SetKeepHalfSpace(KVRBoolean iKeep)
{
    // Keeping the half space implies ignoring, so this also ends the intersections through
    // SetIgnoreNoIntersecting. Passing FALSE leaves the ignore option as it stands.
    if (iKeep) SetIgnoreNoIntersecting(TRUE);
    RepeatOption(this, &KVRIWFXSplit::SetKeepHalfSpace, iKeep);
    return SetBoolean(this, kHalfSpace, iKeep);
}
HRESULT Ext::GetKeepHalfSpace(KVRBoolean& oKeep) { return GetBoolean(this, kHalfSpace, oKeep); }

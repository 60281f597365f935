// The list form of the trim: "Trimmed" with one "OrientationNext" entry per element and one
// "OrientationPrevious" entry per element from the second on; the reads fall back to "Element1" and
// "Element2" while the list is empty. In the piece form the element methods go to the trim elements
// (KVRWFXTrimPieces.cpp).

#include "KVRWFXTrimExt.h"

#include "KVRPylAttrInvert.h"
#include "KVRPylNotifier.h"
#include "KVRPylUtilitiesServices.h"

#include <memory>

using namespace KVRPylAttr;
using namespace KVRWFXTrim;
using Ext = KVRWFXTrimExt;

namespace {
// The number of values of "Trimmed" (0 without access, key or set).
int ListedCount(const KVRBaseUnknown* ext)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return 0;
    KVRISpecAttrKey* k = kTrimmed.Resolve(access.get());
    const KVRISpecAttrSet_var set = k ? AttrSet(ext) : KVRISpecAttrSet_var();
    return set ? set->GetValueCount(k) : 0;
}
} // namespace

HRESULT Ext::GetNbTrimmed(int& oCount)
{
    oCount = ListedCount(this);
    if (oCount != 0) return S_OK;
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return S_OK;
    for (const Key* single : {&kElement1, &kElement2}) {
        KVRISpecAttrKey* k = single->Resolve(access.get());
        if (access->IsValuated(k) && KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0))) ++oCount;
    }
    return S_OK;
}

HRESULT Ext::GetTrimmed(KVRISpecObject_var& oElement, int iPosition)
{
    oElement = nullptr;
    if (ReadForm().Pieces()) return ReadPiece(oElement, iPosition);
    HRESULT hr = E_FAIL;
    if (const KVRISpecAttrAccess_var access = Access(this))
        if (KVRISpecAttrKey* k = kTrimmed.Resolve(access.get()))
            if (const KVRISpecAttrSet_var set = AttrSet(this)) {
                oElement = set->GetSpecObject(k, iPosition);
                hr = S_OK;
            }
    if (oElement || (iPosition != 1 && iPosition != 2)) return hr;
    oElement = FeatureValue(this, iPosition == 1 ? kElement1 : kElement2);
    return S_OK;
}

HRESULT Ext::SetTrimmed(const KVRISpecObject_var& iElement, int iPosition)
{
    Edit edit;
    return edit.Close(Store(iElement, iPosition, edit));
}

HRESULT Ext::AppendTrimmed(const KVRISpecObject_var& iElement) { return SetTrimmed(iElement, 0); }

// Outside the piece form a position must hold a value of the list (0 appends): the elements that
// "Element1"/"Element2" hold are replaced there, not in a list that does not hold them.
HRESULT Ext::Store(const KVRISpecObject_var& element, int position, Edit& edit)
{
    const Form form = ReadForm();
    if (form.Pieces()) return SetTrimmedElement(element, position, edit);
    if (position < 0 || position > ListedCount(this)) return E_FAIL;
    HRESULT result = S_OK;
    if (position >= 1) {
        KVRISpecObject_var old;
        result = GetTrimmed(old, position);
        if (FAILED(result)) return result;
        const KVRPylNotifier::Told told =
            KVRPylNotifier::Replace(this, KVRBaseUnknown_var(old), KVRBaseUnknown_var(element));
        if (told.sent) result = told.result;
    }
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kTrimmed.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = k ? AttrSet(this) : KVRISpecAttrSet_var();
    if (!set) return edit.Must(E_FAIL);
    if (position == 0)
        TakeBackAppend(edit, this, k);
    else
        edit.undo.Save(this, k, Held::Features);
    if (FAILED(edit.Must(set->SetSpecObject(k, element, position)))) return edit.refusal;
    if (!form.List()) return result;

    int n = 0;
    GetNbTrimmed(n);
    bool refusedPosition = false;
    if (position == 0) {
        if (n == 1) {
            result = WriteEntry(kNext, 1, 1, 0, edit, refusedPosition);
        } else if (n >= 2) {
            result = WriteEntry(kPrevious, 2, 1, 0, edit, refusedPosition);
            if (SUCCEEDED(result)) result = WriteEntry(kNext, 1, 1, 0, edit, refusedPosition);
        }
        if (edit.Refused()) return edit.refusal;
        if (n == 1 || n == 2) RefreshIntersection();
        return result;
    }
    if (position == 1 || position == 2) {
        RefreshIntersection();
        const Key& single = position == 1 ? kElement1 : kElement2;
        edit.undo.Save(this, single, Held::Feature);
        return edit.Must(SetFeature(this, single, KVRISpecObject_var()));
    }
    return result;
}

namespace {
// Removes one entry of an orientation list; an entry the list does not hold is nothing to remove.
HRESULT RemoveEntry(const KVRBaseUnknown* ext, const Key& list, int position, Edit& edit)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    KVRISpecAttrKey* k = access ? list.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = k ? AttrSet(ext) : KVRISpecAttrSet_var();
    if (!set) return S_OK;
    if (position < 1 || position > set->GetValueCount(k)) return S_OK;
    edit.undo.Save(ext, k, Held::Integers);
    return edit.Must(set->RemoveValueAt(k, position));
}
} // namespace

HRESULT Ext::RemoveTrimmed(int iPosition)
{
    Edit edit;
    return edit.Close(Remove(iPosition, edit));
}

// The first failure is the answer. A position the list does not hold removes nothing from it, yet
// the orientation entries at that position still go: the conversion to the list form relies on it.
HRESULT Ext::Remove(int position, Edit& edit)
{
    if (position == 1 || position == 2)
        if (const KVRISpecObject_var intersection = FeatureValue(this, kIntersection))
            KVRPylUtilitiesServices::Remove(intersection);
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access) return E_FAIL;
    const Form form = ReadForm();
    if (form.Pieces()) {
        RenumberTrimElements(position, false, edit);
        if (edit.Refused()) return edit.refusal;
    }
    HRESULT result = E_FAIL;
    KVRISpecAttrKey* k = kTrimmed.Resolve(access.get());
    if (const KVRISpecAttrSet_var set = k ? AttrSet(this) : KVRISpecAttrSet_var();
        set && position >= 1 && position <= set->GetValueCount(k)) {
        TakeBackRemoval(edit, set, k, position);
        result = edit.Must(set->RemoveValueAt(k, position));
        if (edit.Refused()) return edit.refusal;
    }
    if (!form.List() || position < 1) return result;
    const HRESULT previous = RemoveEntry(this, kPrevious, position >= 2 ? position - 1 : 1, edit);
    if (edit.Refused()) return edit.refusal;
    const HRESULT next = RemoveEntry(this, kNext, position, edit);
    if (edit.Refused()) return edit.refusal;
    if (position == 1 || position == 2) RefreshIntersection();
    return FAILED(result) ? result : FAILED(previous) ? previous : next;
}

namespace {
// Inserts +1 at `position` of an orientation list read as integers (an unvalued list reads as
// empty), when the list reaches that far; the whole list is written back.
void InsertEntry(const KVRBaseUnknown* ext, const Key& list, int position, Edit& edit)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    KVRISpecAttrKey* k = access ? list.Resolve(access.get()) : nullptr;
    if (!k) {
        edit.Must(E_FAIL);
        return;
    }
    std::unique_ptr<KVRRawCollint> values{access->GetIntegerList(k)};
    if (!values) values = std::make_unique<KVRRawCollint>();
    if (values->Size() < position - 1) return;
    values->InsertAt(position, 1);
    edit.undo.Save(ext, k, Held::Integers);
    edit.Must(access->SetIntegerList(k, values.get()));
}
} // namespace

HRESULT Ext::InsertTrimmed(const KVRISpecObject_var& iElement, int iPosition)
{
    int mode = 1;
    GetMode(mode);
    if (mode != 1) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kTrimmed.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = k ? AttrSet(this) : KVRISpecAttrSet_var();
    if (!set) return E_FAIL;
    Edit edit;
    edit.undo.Save(this, k, Held::Features);
    const HRESULT result = set->InsertValueBefore(k, iElement, iPosition);
    if (FAILED(result)) return result;
    int n = 0;
    GetNbTrimmed(n);
    if (iPosition >= 2) InsertEntry(this, kPrevious, iPosition - 1, edit);
    if (!edit.Refused() && iPosition >= 1 && iPosition < n) InsertEntry(this, kNext, iPosition, edit);
    return edit.Close(result);
}

// --- the orientation lists ---

namespace {
HRESULT ReadEntry(const KVRBaseUnknown* ext, const Key& list, int position, int& out)
{
    out = 1;
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = list.Resolve(access.get());
    if (position < 1 || position > access->GetValueCount(k) || !access->IsValuated(k)) return E_FAIL;
    out = access->GetBoolean(k, position) ? 1 : -1;
    return S_OK;
}
} // namespace

HRESULT Ext::GetOrientationPrevious(int& oOrientation, int iPosition)
{
    return ReadEntry(this, kPrevious, iPosition, oOrientation);
}
HRESULT Ext::GetOrientationNext(int& oOrientation, int iPosition)
{
    return ReadEntry(this, kNext, iPosition, oOrientation);
}

// A list grows only at its end, by the entry of the last element it lacks; existing entries are
// rewritten in place.
HRESULT Ext::WriteEntry(const Key& list, int slack, int orientation, int position, Edit& edit,
                        bool& refusedPosition)
{
    refusedPosition = false;
    const unsigned char stored = orientation != -1 ? TRUE : FALSE;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? list.Resolve(access.get()) : nullptr;
    if (!k) return edit.Must(E_FAIL);
    const int entries = access->GetValueCount(k);
    int n = 0;
    GetNbTrimmed(n);
    const bool append = position == 0 || position == entries + 1;
    if ((append && entries != n - slack) || position < 0 || position > entries + 1) {
        refusedPosition = true;
        return E_FAIL;
    }
    edit.undo.Save(this, k, Held::Integers);
    return edit.Must(access->SetBoolean(k, stored, append ? 0 : position));
}

HRESULT Ext::SetOrientationPrevious(int iOrientation, int iPosition)
{
    Edit edit;
    bool refusedPosition = false;
    return edit.Close(WriteEntry(kPrevious, 2, iOrientation, iPosition, edit, refusedPosition));
}

HRESULT Ext::SetOrientationNext(int iOrientation, int iPosition)
{
    Edit edit;
    bool refusedPosition = false;
    return edit.Close(WriteEntry(kNext, 1, iOrientation, iPosition, edit, refusedPosition));
}

HRESULT Ext::InvertOrientationPrevious(int iPosition)
{
    int orientation = 1;
    if (iPosition < 1 || GetOrientationPrevious(orientation, iPosition) != S_OK) return E_FAIL;
    return SetOrientationPrevious(Inverted(orientation), iPosition);
}

HRESULT Ext::InvertOrientationNext(int iPosition)
{
    int orientation = 1;
    if (iPosition < 1 || GetOrientationNext(orientation, iPosition) != S_OK) return E_FAIL;
    return SetOrientationNext(Inverted(orientation), iPosition);
}

// --- conversion from the two-element form ---
// Every write of the conversion stands or none does; the removals at a position the empty list
// does not hold only take out orientation entries.
HRESULT Ext::ConvertToTrimmedList()
{
    int stored = 0;
    GetInteger(this, kMode, stored);
    if (stored != 0) return E_FAIL;
    const KVRISpecObject_var first = FeatureValue(this, kElement1);
    const KVRISpecObject_var second = FeatureValue(this, kElement2);
    Edit edit;
    if (first || second) {
        int o1 = 1, o2 = 1;
        GetOrientation1(o1);
        GetOrientation2(o2);
        int n = 0;
        GetNbTrimmed(n);
        for (int i = 0; i < n && !edit.Refused(); ++i)
            Remove(1, edit);
        if (!edit.Refused()) Store(first, 0, edit);
        if (!edit.Refused()) Store(second, 0, edit);
        if (edit.Refused()) return edit.refusal;
        edit.undo.Save(this, kElement1, Held::Feature);
        edit.Must(SetFeature(this, kElement1, KVRISpecObject_var()));
        edit.undo.Save(this, kElement2, Held::Feature);
        const HRESULT result = edit.Must(SetFeature(this, kElement2, KVRISpecObject_var()));
        if (edit.Refused()) return edit.refusal;
        WriteOrientation(false, o1, edit);
        WriteOrientation(true, o2, edit);
        edit.undo.Save(this, kMode, Held::Integer);
        edit.Must(SetMode(1));
        return edit.Close(result);
    }
    edit.undo.Save(this, kMode, Held::Integer);
    return edit.Close(edit.Must(SetMode(1)));
}

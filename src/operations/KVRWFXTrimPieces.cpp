// The piece form of the trim: "Trimmed" holds trim elements, each naming its element and its cutters
// by position in "PiecesSupport", which holds each named element once; with all pieces kept,
// "Trimmed" holds the pieces themselves. Every position kept in a trim element follows an element
// leaving "PiecesSupport".

#include "KVRWFXTrimExt.h"

#include "KVRPylFactoryUtilities.h"
#include "KVRVqtBaseVector.h"

#include <memory>
#include <vector>

using namespace KVRPylAttr;
using namespace KVRWFXTrim;
using Ext = KVRWFXTrimExt;

namespace {
bool IsTrimElement(const KVRISpecObject_var& value)
{
    // A null value counts as no trim element, so callers can pass whatever a list gave them.
    return value && value->IsOfLateType(charWFXTrimElement);
}

// The integers of one list of a trim element, empty when unvalued; `valued` tells which.
std::vector<int> IntegersOf(KVRISpecAttrAccess* access, KVRISpecAttrKey* k, bool& valued)
{
    // A null key is treated like an unvalued list: `valued` comes back false with an empty vector.
    // A list that is valued but empty gives the same vector with `valued` true.
    std::vector<int> values;
    const std::unique_ptr<KVRRawCollint> list{k ? access->GetIntegerList(k) : nullptr};
    valued = list != nullptr;
    if (list) values.assign(list->begin(), list->end());
    return values;
}

KVRRawCollint AsList(const std::vector<int>& values)
{
    KVRRawCollint list;
    for (const int v : values)
        list.Append(v);
    return list;
}
} // namespace

// Null stands for every way of finding no trim element: no attribute access, no "Trimmed" key, a
// position outside 1 to the count, or a plain value there. One null test is therefore enough for
// the callers below.
KVRISpecObject_var Ext::TrimElementAt(int position)
{
    KVRISpecObject_var value;
    if (const KVRISpecAttrAccess_var access = Access(this))
        if (KVRISpecAttrKey* k = kTrimmed.Resolve(access.get()))
            if (const KVRISpecAttrSet_var set = AttrSet(this))
                if (position >= 1 && position <= set->GetValueCount(k))
                    value = set->GetSpecObject(k, position);
    return IsTrimElement(value) ? value : KVRISpecObject_var();
}

// An index above 0 names the piece by its position in "PiecesSupport"; otherwise the element is
// the one the trim element links directly. S_OK tells only that a readable trim element stood at
// the position: the result of GetAt is not passed on, so `element` has to be tested for null as
// well.
HRESULT Ext::ReadPiece(KVRISpecObject_var& element, int position)
{
    element = nullptr;
    const KVRISpecObject_var trimElement = TrimElementAt(position);
    if (!trimElement) return E_FAIL;
    int k = 0;
    GetInteger(trimElement.get(), kElementIdx, k);
    if (k > 0) {
        GetAt(this, kPieces, k, element);
        return S_OK;
    }
    if (!Access(trimElement.get())) return E_FAIL;
    element = FeatureValue(trimElement.get(), kElements);
    return S_OK;
}

// --- the inner edits of "PiecesSupport" ---

HRESULT Ext::AppendPiece(const KVRISpecObject_var& element, Edit& edit)
{
    if (!element) return E_FAIL;
    // The way back is registered before the append, while the list still has its old length.
    if (const KVRISpecAttrAccess_var access = Access(this))
        TakeBackAppend(edit, this, kPieces.Resolve(access.get()));
    return edit.Must(Append(this, kPieces, element));
}

// The list is rewritten without the given position, so every later piece moves down by one:
// removing 2 from A, B, C leaves A, C, with C now at 2. Trim elements that hold positions are not
// touched here; RenumberTrimElements does that right after the call.
HRESULT Ext::RemovePieceAt(int position, Edit& edit)
{
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kPieces.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = k ? AttrSet(this) : KVRISpecAttrSet_var();
    if (!set) return edit.Must(E_FAIL);
    KVRVqtBaseVector kept;
    const int count = set->GetValueCount(k);
    for (int i = 1; i <= count; ++i)
        if (i != position) kept.Append(KVRBaseUnknown_var(set->GetSpecObject(k, i)));
    // A position outside the list drops nothing and the same pieces are written back, so there is
    // no removal to register.
    if (position >= 1 && position <= count) TakeBackRemoval(edit, set, k, position);
    return edit.Must(set->SetSpecObjectVector(k, kept));
}

// --- trim elements ---

// The element goes into "PiecesSupport" the first time a trim element names it.
HRESULT Ext::NamePiece(const KVRISpecObject_var& trimElement, const KVRISpecObject_var& element, Edit& edit)
{
    int k = 0, count = 0;
    if (const KVRISpecAttrAccess_var access = Access(this)) {
        KVRISpecAttrKey* pieces = kPieces.Resolve(access.get());
        // 0 means the element is not in the list yet. The count is read before the append, so the
        // new piece stands at count + 1: with three pieces in the list, a fourth gets index 4.
        k = access->LocateSpecObject(pieces, element.get());
        count = access->GetValueCount(pieces);
    }
    if (k == 0) {
        if (FAILED(AppendPiece(element, edit))) return edit.Must(E_FAIL);
        k = count + 1;
    }
    const KVRPylAttr::Frame own(trimElement.get());
    if (!own.access) return E_FAIL;
    // The old index is saved before the write, so that undoing the edit also gives the trim
    // element back the piece it named before.
    edit.undo.Save(trimElement.get(), kElementIdx, Held::Integer);
    return edit.Must(SetInteger(own, kElementIdx, k));
}

// Position 0 appends a new trim element, and a position holding a plain value gets a new one in
// its place. A trim element already there is kept and pointed at the new element, so its other
// values survive. Failures before the first write return E_FAIL without recording a refusal in
// `edit`.
HRESULT Ext::SetTrimmedElement(const KVRISpecObject_var& element, int position, Edit& edit)
{
    if (!element || position < 0) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kTrimmed.Resolve(access.get()) : nullptr;
    if (!k) return E_FAIL;
    const KVRISpecAttrSet_var set = AttrSet(this);

    // A new trim element, in place of a plain value or appended: filed only with its piece named.
    const auto fileNew = [&](int at) -> HRESULT {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(Feature(this)));
        const KVRISpecObject_var made = factory ? factory->CreateTrimElement() : KVRISpecObject_var();
        if (!made) return E_FAIL;
        // Registered as soon as it exists, so that undoing the edit also covers a trim element
        // that never reached "Trimmed".
        edit.undo.Made(made);
        const HRESULT named = NamePiece(made, element, edit);
        if (edit.Refused()) return edit.refusal;
        if (FAILED(named)) return edit.Must(named);
        if (!set) return edit.Must(E_FAIL);
        // An append needs only its one entry taken back, while a replacement loses the old value
        // and needs the whole list saved.
        if (at == 0)
            TakeBackAppend(edit, this, k);
        else
            edit.undo.Save(this, k, Held::Features);
        return FAILED(edit.Must(set->SetSpecObject(k, made, at))) ? edit.refusal : S_OK;
    };
    if (position == 0) return fileNew(0);

    if (!access->IsValuated(k)) return E_FAIL;
    const KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(k, position));
    if (!value) return E_FAIL;
    // Anything other than a trim element is a plain value, with no index or cutters to preserve.
    if (value->GetLateTypeName() != charWFXTrimElement) return fileNew(position);

    if (const KVRPylAttr::Frame own(value.get()); own.access) {
        // The direct link is emptied because the element is named by index from here on.
        edit.undo.Save(value.get(), kElements, Held::Feature);
        if (FAILED(edit.Must(SetFeature(value.get(), kElements, KVRISpecObject_var())))) return edit.refusal;
    }
    KVRISpecObject_var current;
    GetTrimmed(current, position);
    if (current != element) {
        // The old piece has to go before the new one is named, or the new index would be taken
        // from a list that still shifts. With pieces A, B and position 1 changing from A to C, A
        // is removed, B's index drops from 2 to 1, and C is then appended with index 2.
        RenumberTrimElements(position, true, edit);
        // Only a recorded refusal stops the change. The E_FAIL that the renumbering returns
        // outside mode 2 records none, and the naming goes on.
        if (edit.Refused()) return edit.refusal;
    }
    const HRESULT named = NamePiece(value, element, edit);
    return edit.Refused() ? edit.refusal : named;
}

// One reading of "Trimmed" serves the whole renumbering: the elements named, then the positions
// moved down past the piece that goes.
HRESULT Ext::RenumberTrimElements(int position, bool ownCutters, Edit& edit)
{
    // The mode counts as 1 when GetMode writes nothing, so the renumbering runs only where mode 2
    // was really read.
    int mode = 1;
    GetMode(mode);
    if (mode != 2) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* trimmedKey = access ? kTrimmed.Resolve(access.get()) : nullptr;
    KVRISpecAttrKey* piecesKey = access ? kPieces.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = access ? AttrSet(this) : KVRISpecAttrSet_var();
    if (!set) return E_FAIL;

    const int n = set->GetValueCount(trimmedKey);
    const int pieceCount = set->GetValueCount(piecesKey);
    // One slot more than the count lets the 1-based positions of "Trimmed" index the vectors
    // directly; slot 0 stays unused.
    std::vector<KVRISpecObject_var> trimElements(static_cast<std::size_t>(n) + 1);
    std::vector<KVRISpecObject_var> named(static_cast<std::size_t>(n) + 1);
    std::vector<int> positions(static_cast<std::size_t>(n) + 1, 0);
    // This reading must come before RemovePieceAt: afterwards the stored positions would resolve
    // to the wrong pieces. Plain values keep a null trim element and position 0, which the later
    // loop skips.
    for (int j = 1; j <= n; ++j) {
        const KVRISpecObject_var value = set->GetSpecObject(trimmedKey, j);
        if (!IsTrimElement(value)) continue;
        trimElements[static_cast<std::size_t>(j)] = value;
        int& idx = positions[static_cast<std::size_t>(j)];
        GetInteger(value.get(), kElementIdx, idx);
        // An index past the end of "PiecesSupport" names nothing, so null is kept instead of
        // reading outside the list.
        if (idx > 0)
            named[static_cast<std::size_t>(j)] =
                idx <= pieceCount ? set->GetSpecObject(piecesKey, idx) : nullptr;
        else
            named[static_cast<std::size_t>(j)] = FeatureValue(value.get(), kElements);
    }
    if (position < 1 || position > n) return S_OK;
    const KVRISpecObject_var going = named[static_cast<std::size_t>(position)];
    // A piece that another position still names stays in the list, so no index moves.
    for (int j = 1; j <= n; ++j)
        if (j != position && named[static_cast<std::size_t>(j)] == going) return S_OK;
    const int k = going ? access->LocateSpecObject(piecesKey, going.get()) : 0;
    if (k == 0) return S_OK;
    if (FAILED(RemovePieceAt(k, edit))) return edit.refusal;

    // With piece 2 gone, an element index of 3 becomes 2, and cutters 1, 2, 3 become 1, 2: the
    // entry for 2 is dropped together with its orientation, and 3 moves down.
    for (int j = 1; j <= n; ++j) {
        const KVRISpecObject_var& t = trimElements[static_cast<std::size_t>(j)];
        // With `ownCutters` false, the trim element at `position` is left as it stands, cutters
        // included.
        if (!t || (j == position && !ownCutters)) continue;
        const KVRPylAttr::Frame own(t.get());
        if (!own.access) continue;
        const int idx = positions[static_cast<std::size_t>(j)];
        // The element index at `position` itself is not shifted; SetTrimmedElement gives it a new
        // one through NamePiece afterwards.
        if (idx > k && j != position) {
            edit.undo.Save(t.get(), kElementIdx, Held::Integer);
            if (FAILED(edit.Must(SetInteger(own, kElementIdx, idx - 1)))) return edit.refusal;
        }
        KVRISpecAttrKey* cuttersKey = kCuttersIdx.Resolve(own.access.get());
        KVRISpecAttrKey* orientationsKey = kCutterOrientations.Resolve(own.access.get());
        bool hasCutters = false, hasOrientations = false;
        const std::vector<int> cutters = IntegersOf(own.access.get(), cuttersKey, hasCutters);
        const std::vector<int> orientations = IntegersOf(own.access.get(), orientationsKey, hasOrientations);
        // Orientations are matched to cutters by place, so the filtering needs both lists at the
        // same length.
        if (!hasCutters || !hasOrientations || cutters.size() != orientations.size()) continue;
        std::vector<int> keptCutters, keptOrientations;
        for (std::size_t c = 0; c < cutters.size(); ++c) {
            if (cutters[c] == k) continue;
            keptCutters.push_back(cutters[c] > k ? cutters[c] - 1 : cutters[c]);
            keptOrientations.push_back(orientations[c]);
        }
        // A dropped cutter shortens the list and a shifted one changes a value, so equal lists
        // mean there is nothing to write.
        if (keptCutters == cutters) continue;
        const KVRRawCollint newCutters = AsList(keptCutters), newOrientations = AsList(keptOrientations);
        // Both lists are saved before either is written, so that undoing the edit restores them as
        // a pair.
        edit.undo.Save(t.get(), cuttersKey, Held::Integers);
        edit.undo.Save(t.get(), orientationsKey, Held::Integers);
        if (FAILED(edit.Must(own.access->SetIntegerList(cuttersKey, &newCutters))) ||
            FAILED(edit.Must(own.access->SetIntegerList(orientationsKey, &newOrientations))))
            return edit.refusal;
    }
    return S_OK;
}

// --- cutters ---

// The two lists are one record per cutter: the positions are put back when the orientations are
// refused.
HRESULT Ext::SetCutters(int iPosition, const KVRRawCollint& iCutters, const KVRRawCollint& iOrientations)
{
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    if (!t) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(t.get());
    if (!access) return E_FAIL;
    Edit edit;
    // E_FAIL stands unless at least one of the two keys resolves and its list is written.
    HRESULT result = E_FAIL;
    for (const auto& [key, values] :
         {std::pair{&kCuttersIdx, &iCutters}, std::pair{&kCutterOrientations, &iOrientations}}) {
        KVRISpecAttrKey* k = key->Resolve(access.get());
        if (!k) continue;
        edit.undo.Save(t.get(), k, Held::Integers);
        result = edit.Must(access->SetIntegerList(k, values));
        if (edit.Refused()) return edit.refusal;
    }
    return edit.Close(result);
}

HRESULT Ext::GetCutters(int iPosition, KVRRawCollint& oCutters, KVRRawCollint& oOrientations)
{
    // Both outputs are emptied first, so a failed call never leaves the caller's old values in
    // them.
    oCutters.RemoveAll();
    oOrientations.RemoveAll();
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    if (!t) return E_FAIL;
    const KVRISpecAttrAccess_var access = Access(t.get());
    if (!access) return E_FAIL;
    for (const auto& [key, out] :
         {std::pair{&kCuttersIdx, &oCutters}, std::pair{&kCutterOrientations, &oOrientations}}) {
        KVRISpecAttrKey* k = key->Resolve(access.get());
        if (!k || !access->IsValuated(k)) continue;
        for (int i = 1, n = access->GetValueCount(k); i <= n; ++i)
            out->Append(access->GetInteger(k, i));
    }
    // Two unvalued lists match at size 0 and succeed. Three cutters with two orientations give
    // E_FAIL, with both outputs already filled.
    return oCutters.Size() == oOrientations.Size() ? S_OK : E_FAIL;
}

// --- the integers of a trim element ---

HRESULT Ext::SetPortions(int iValue, int iPosition)
{
    // The count stays 0 when it cannot be read, and every position is then refused.
    int n = 0;
    GetNbTrimmed(n);
    if (iPosition < 1 || iPosition > n) return E_FAIL;
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    const KVRPylAttr::Frame own(t.get());
    if (!t || !own.access || !kPortions.Resolve(own.access.get())) return E_FAIL;
    return SetInteger(own, kPortions, iValue, WritesAlways());
}

HRESULT Ext::GetPortions(int& oValue, int iPosition)
{
    // Set before the checks, so a refused position leaves 0 in the output.
    oValue = 0;
    int n = 0;
    GetNbTrimmed(n);
    if (iPosition < 1 || iPosition > n) return E_FAIL;
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    if (!t || !Access(t.get())) return E_FAIL;
    return GetInteger(t.get(), kPortions, oValue, EFailUnlessRead() | NullKeyFails());
}

HRESULT Ext::GetIndex(int iPosition, int& oIndex)
{
    // -1 is the answer both for a position without a trim element and for an unvalued index; the
    // result code tells the two calls apart only as far as EFailUnlessRead decides.
    oIndex = -1;
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    if (!t) return E_FAIL;
    return GetInteger(t.get(), kIndex, oIndex, DefaultsTo(-1) | EFailUnlessRead());
}

HRESULT Ext::SetIndex(int iPosition, int iIndex)
{
    const KVRISpecObject_var t = TrimElementAt(iPosition);
    if (!t) return E_FAIL;
    return SetInteger(t.get(), kIndex, iIndex);
}

// Every position naming the element gets the value; a refused write puts back those made before it.
HRESULT Ext::SetElemIntersections(const KVRISpecObject_var& iElement, int iValue)
{
    if (!iElement) return E_FAIL;
    int n = 0;
    GetNbTrimmed(n);
    Edit edit;
    for (int i = 1; i <= n; ++i) {
        KVRISpecObject_var element;
        GetTrimmed(element, i);
        // A plain value in "Trimmed" can be the element itself but has nowhere to keep the number,
        // so it is passed over.
        const KVRISpecObject_var t = element == iElement ? TrimElementAt(i) : KVRISpecObject_var();
        if (!t) continue;
        edit.undo.Save(t.get(), kElemIntersections, Held::Integer);
        // The loop stops at the first refusal, and Close settles the writes made so far as one
        // edit.
        if (FAILED(edit.Must(SetInteger(t.get(), kElemIntersections, iValue, WritesAlways())))) break;
    }
    return edit.Close(S_OK);
}

HRESULT Ext::GetElemIntersections(const KVRISpecObject_var& iElement, int& oValue)
{
    // -1 with S_OK means that no position names the element, or that the first one naming it holds
    // no value.
    oValue = -1;
    if (!iElement) return E_FAIL;
    int n = 0;
    GetNbTrimmed(n);
    for (int i = 1; i <= n; ++i) {
        KVRISpecObject_var element;
        GetTrimmed(element, i);
        if (element != iElement) continue;
        if (const KVRISpecObject_var t = TrimElementAt(i))
            GetInteger(t.get(), kElemIntersections, oValue, DefaultsTo(-1));
        // The first position naming the element decides. SetElemIntersections writes the same
        // value to all of them, so later ones need no reading.
        return S_OK;
    }
    return S_OK;
}

// --- kept pieces ---

// The elements move whole from one list to the other: the source list goes only once every append
// stood, and without either list nothing moves.
HRESULT Ext::SetKeepAllPieces(unsigned char iKeep)
{
    unsigned char keep = FALSE;
    GetKeepAllPieces(keep);
    // Both flags are compared as truth values, so any nonzero `iKeep` counts as true and an
    // unchanged state writes nothing.
    if ((keep != FALSE) == (iKeep != FALSE)) return S_OK;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* trimmed = access ? kTrimmed.Resolve(access.get()) : nullptr;
    KVRISpecAttrKey* pieces = access ? kPieces.Resolve(access.get()) : nullptr;
    const KVRISpecAttrSet_var set = access ? AttrSet(this) : KVRISpecAttrSet_var();
    if (!trimmed || !pieces || !set) return E_FAIL;
    // Turning the flag on with pieces A, B leaves A, B in "Trimmed" and "PiecesSupport" unvalued.
    // The order is that of "PiecesSupport", whatever order the trim elements named them in.
    KVRISpecAttrKey* from = iKeep ? pieces : trimmed;
    KVRISpecAttrKey* to = iKeep ? trimmed : pieces;
    Edit edit;
    std::vector<KVRISpecObject_var> moving;
    // The values are collected before either list changes, and null entries are dropped.
    for (int i = 1, n = set->GetValueCount(from); i <= n; ++i)
        if (KVRISpecObject_var value = set->GetSpecObject(from, i)) moving.push_back(std::move(value));
    edit.undo.Save(this, trimmed, Held::Features);
    edit.undo.Save(this, pieces, Held::Features);
    // The old trim elements must go first, or they would stand in "Trimmed" among the pieces moved
    // there.
    if (iKeep && FAILED(edit.Must(set->ClearValue(trimmed)))) return edit.refusal;
    for (const KVRISpecObject_var& value : moving)
        if (FAILED(edit.Must(access->SetSpecObject(to, value.get(), 0, FALSE, 0)))) return edit.refusal;
    if (FAILED(edit.Must(access->UnsetValue(from)))) return edit.refusal;
    // The flag is written last, so it changes only after both lists have taken their new form.
    edit.undo.Save(this, kKeepAllPieces, Held::Boolean);
    return edit.Close(edit.Must(SetBoolean(this, kKeepAllPieces, iKeep ? TRUE : FALSE)));
}

HRESULT Ext::GetAllTrimmed(KVRListValKVRISpecObject_var& ioElements)
{
    // `ioElements` is added to, not emptied. The pieces go in without a duplicate test, since the
    // list holds each named element once.
    ForEachByCount(this, kPieces, [&](const KVRISpecObject_var& piece) { ioElements.Append(piece); });
    int n = 0;
    GetNbTrimmed(n);
    // The second pass adds elements that "PiecesSupport" does not hold; Locate keeps out those
    // already listed.
    for (int i = 1; i <= n; ++i) {
        KVRISpecObject_var element;
        GetTrimmed(element, i);
        if (element && !ioElements.Locate(element)) ioElements.Append(element);
    }
    return S_OK;
}

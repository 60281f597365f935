// Bookkeeping derived from the operations themselves: clearing the lists, rebuilding them from the
// parts each operation reports, and completing the cross product of the two selection lists.

#include "KVRWFXMultiSelExt.h"

#include "KVRPylMultiSel.h"
#include "KVRWFXListConvertUtilities.h"

#include <functional>
#include <unordered_set>

using namespace KVRPylMultiSel;
using Ext = KVRWFXMultiSelExt;

namespace {

// Empties an integer list, leaving an empty list behind where there was none.
HRESULT EmptyIntegers(const Frame& frame, KVRISpecAttrKey* key)
{
    if (frame.Ints(key)) return frame.access->ClearValues(key);
    const KVRRawCollint empty;
    return frame.access->SetIntegerList(key, &empty);
}

// Appends each value not met before, in order of first appearance.
HRESULT AppendDistinct(const Frame& frame, KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values)
{
    IdentitySet seen;
    for (const KVRISpecObject_var& value : values)
        if (seen.insert(KVRIdentity(value.get())).second && FAILED(frame.Append(key, value))) return E_FAIL;
    return S_OK;
}

HRESULT AppendAll(const Frame& frame, KVRISpecAttrKey* key, const KVRListValKVRISpecObject_var& values)
{
    for (const KVRISpecObject_var& value : values)
        if (const HRESULT hr = frame.Append(key, value); FAILED(hr)) return hr;
    return S_OK;
}

} // namespace

HRESULT Ext::ClearMultiSelLists()
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    for (const KVRPylAttr::Key& key :
         {WFX_MS_KEY(Status), WFX_MS_KEY(Id_Part1), WFX_MS_KEY(Id_Part2), WFX_MS_KEY(BodyIndex),
          WFX_MS_KEY(InfoInit), WFX_MS_KEY(MSList1), WFX_MS_KEY(MSList2)}) {
        KVRISpecAttrKey* k = frame.Key(key);
        const bool integers = key.slot == &KVRKeySetKVRMixedForm::_keyWFXMultiSelStatus ||
                              key.slot == &KVRKeySetKVRMixedForm::_keyWFXMultiSelBodyIndex ||
                              key.slot == &KVRKeySetKVRMixedForm::_keyWFXMultiSelInfoInit;
        const HRESULT hr = integers ? EmptyIntegers(frame, k) : frame.access->ClearValues(k);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

// Every check comes before the lists are cleared: an operation that cannot report its parts, or
// parts that do not pair up, leave the container as it was.
HRESULT Ext::RebuildMultiSelLists()
{
    KVRISpecObject_var container(KVRPylAttr::Feature(this));
    if (!container) return E_FAIL;
    const Frame frame(this);
    if (!frame) return E_FAIL;

    int n = 0;
    GetOperationCount(n);
    KVRListValKVRISpecObject_var part1, part2;
    KVRSpecObjectListIterator children = frame.Children();
    for (int k = 1; k <= n; ++k) {
        const KVRISpecObject_var operation = children.Next();
        if (!operation) break;
        HRESULT hr = S_OK;
        const bool asked = WithAccess(
            operation,
            [&](KVRIWFXMultiSelAccess& access) { hr = access.GetMultiSelParts(container, part1, part2); },
            [&](KVRIWFXUseMultiSelAccess& twin) {
                KVRITqaMechanicalFeature_var mechanical(container);
                KVRListValKVRITqaMechanicalFeature_var a, b;
                hr = twin.GetMultiSelParts(mechanical, a, b);
                // Converted per operation, so the entries keep the operations' order.
                KVRWFXListConvertUtilities::ConvertList_From_KVRITqaMechanicalFeature_To_KVRISpecObject(
                    a, part1);
                KVRWFXListConvertUtilities::ConvertList_From_KVRITqaMechanicalFeature_To_KVRISpecObject(
                    b, part2);
            });
        if (!asked) return E_FAIL;
        if (FAILED(hr)) return hr;
    }

    KVRISpecAttrKey* ids1 = frame.Key(WFX_MS_KEY(Id_Part1));
    KVRISpecAttrKey* selection1 = frame.Key(WFX_MS_KEY(MSList1));
    KVRISpecAttrKey* status = frame.Key(WFX_MS_KEY(Status));
    KVRISpecAttrKey* bodyIndex = frame.Key(WFX_MS_KEY(BodyIndex));
    KVRISpecAttrKey* infoInit = frame.Key(WFX_MS_KEY(InfoInit));
    if (!ids1 || !selection1 || !status || !bodyIndex || !infoInit) return E_FAIL;
    const int n1 = part1.Size();
    const int n2 = part2.Size();
    KVRISpecAttrKey* ids2 = nullptr;
    KVRISpecAttrKey* selection2 = nullptr;
    if (n2 > 0) {
        if (n2 != n1) return E_FAIL;
        ids2 = frame.Key(WFX_MS_KEY(Id_Part2));
        selection2 = frame.Key(WFX_MS_KEY(MSList2));
        if (!ids2 || !selection2) return E_FAIL;
    }

    if (const HRESULT hr = ClearMultiSelLists(); FAILED(hr)) return hr;
    // From here on only a refused write fails; what was written before it stays.
    if (ids2)
        if (const HRESULT hr = AppendAll(frame, ids2, part2); FAILED(hr)) return hr;
    if (const HRESULT hr = AppendAll(frame, ids1, part1); FAILED(hr)) return hr;
    KVRRawCollint ones, zeros, positions;
    for (int i = 1; i <= n1; ++i) {
        ones.Append(1);
        zeros.Append(0);
        positions.Append(i);
    }
    for (const auto& [key, values] :
         {std::pair{status, &ones}, std::pair{bodyIndex, &zeros}, std::pair{infoInit, &positions}})
        if (const HRESULT hr = frame.access->SetIntegerList(key, values); FAILED(hr)) return hr;
    if (FAILED(AppendDistinct(frame, selection1, part1))) return E_FAIL;
    if (selection2 && FAILED(AppendDistinct(frame, selection2, part2))) return E_FAIL;
    return S_OK;
}

namespace {
struct Pair {
    const void* a;
    const void* b;
    friend bool operator==(const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }
};
struct PairHash {
    std::size_t operator()(const Pair& p) const noexcept
    {
        return std::hash<const void*>()(p.a) * 31u ^ std::hash<const void*>()(p.b);
    }
};

// An operation's multi-selected input of `index`, null when it has none or refuses it.
KVRISpecObject_var OperationInput(const KVRISpecObject_var& operation, int index)
{
    KVRISpecObject_var input;
    WithAccess(
        operation, [&](KVRIWFXMultiSelAccess& access) { access.GetMultiSelInput(input, index); },
        [&](KVRIWFXUseMultiSelAccess& twin) {
            KVRITqaMechanicalFeature_var mechanical;
            twin.GetMultiSelInput(mechanical, index);
            input = KVRISpecObject_var(mechanical);
        });
    return input;
}
} // namespace

HRESULT Ext::CompleteMultiSelPairs()
{
    KVRListValKVRISpecObject_var live;
    if (const HRESULT hr = GetLiveOperations(live); FAILED(hr)) return hr;
    // The pairs the live operations cover, looked up once per pair examined.
    std::unordered_set<Pair, PairHash> covered;
    std::vector<KVRISpecObject_var> held; // keeps the inputs alive while their identities are keys
    for (const KVRISpecObject_var& operation : live) {
        held.push_back(OperationInput(operation, 1));
        held.push_back(OperationInput(operation, 2));
        covered.insert(Pair{KVRIdentity(held[held.size() - 2].get()), KVRIdentity(held.back().get())});
    }
    KVRListValKVRISpecObject_var list1, list2;
    if (const HRESULT hr = GetMultiSelElements(list1, 1); FAILED(hr)) return hr;
    if (const HRESULT hr = GetMultiSelElements(list2, 2); FAILED(hr)) return hr;
    const Frame frame(this);
    if (!frame) return E_FAIL;
    KVRISpecAttrKey* status = frame.Key(WFX_MS_KEY(Status));
    KVRISpecAttrKey* bodyIndex = frame.Key(WFX_MS_KEY(BodyIndex));
    KVRISpecAttrKey* ids1 = frame.Key(WFX_MS_KEY(Id_Part1));
    KVRISpecAttrKey* ids2 = frame.Key(WFX_MS_KEY(Id_Part2));
    if (!status || !bodyIndex || !ids1 || !ids2) return E_FAIL;
    Edit edit(frame);
    for (const KVRISpecObject_var& a : list1)
        for (const KVRISpecObject_var& b : list2) {
            if (covered.count(Pair{KVRIdentity(a.get()), KVRIdentity(b.get())})) continue;
            if (const HRESULT hr = edit.AppendEntry(ids1, a, ids2, b, status, bodyIndex, 4); FAILED(hr))
                return hr;
        }
    edit.Keep();
    return S_OK;
}

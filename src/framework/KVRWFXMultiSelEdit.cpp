// Editing the selection: adds create entries to build, removals mark entries to delete, a
// replacement rewrites entries and operations in place.

#include "KVRWFXMultiSelExt.h"

#include "KVRITqaContextualManager.h"
#include "KVRPylMultiSel.h"

using namespace KVRPylMultiSel;
using Ext = KVRWFXMultiSelExt;

namespace {
// The selection list and the entry list of a list number: 1 is part 1, any other value part 2.
struct Part {
    KVRPylAttr::Key selection, entries;
    int number;
};
Part PartOf(int list)
{
    if (list == 1) return {WFX_MS_KEY(MSList1), WFX_MS_KEY(Id_Part1), 1};
    return {WFX_MS_KEY(MSList2), WFX_MS_KEY(Id_Part2), 2};
}

// Tells an operation its new input, through whichever access it offers; its result is not looked at.
void SetOperationInput(const KVRISpecObject_var& operation, const KVRISpecObject_var& input, int index)
{
    WithAccess(
        operation, [&](KVRIWFXMultiSelAccess& access) { access.SetMultiSelInput(input, index); },
        [&](KVRIWFXUseMultiSelAccess& twin) {
            twin.SetMultiSelInput(KVRITqaMechanicalFeature_var(input), index);
        });
}
} // namespace

HRESULT Ext::AddMultiSelElement(const KVRISpecObject_var& iElement)
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    KVRISpecAttrKey* status = frame.Key(WFX_MS_KEY(Status));
    KVRISpecAttrKey* bodyIndex = frame.Key(WFX_MS_KEY(BodyIndex));
    KVRISpecAttrKey* part1 = frame.Key(WFX_MS_KEY(Id_Part1));
    KVRISpecAttrKey* selection = frame.Key(WFX_MS_KEY(MSList1));
    if (!status || !bodyIndex || !part1 || !selection) return E_FAIL;
    Edit edit(frame);
    if (const HRESULT hr = edit.Append(selection, iElement); FAILED(hr)) return hr;
    if (const HRESULT hr = edit.AppendEntry(part1, iElement, nullptr, nullptr, status, bodyIndex, 1);
        FAILED(hr))
        return hr;
    edit.Keep();
    return S_OK;
}

HRESULT Ext::AddPairedMultiSelElement(const KVRISpecObject_var& iElement, int iListNumber)
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    const Part own = PartOf(iListNumber);
    const Part other = PartOf(3 - own.number);
    Edit edit(frame);
    if (const HRESULT hr = edit.Append(frame.Key(own.selection), iElement); FAILED(hr)) return hr;
    KVRListValKVRISpecObject_var others;
    if (FAILED(GetMultiSelElements(others, other.number))) return E_FAIL;
    if (others.Size() > 0) {
        KVRISpecAttrKey* status = frame.Key(WFX_MS_KEY(Status));
        KVRISpecAttrKey* bodyIndex = frame.Key(WFX_MS_KEY(BodyIndex));
        KVRISpecAttrKey* ownPart = frame.Key(own.entries);
        KVRISpecAttrKey* otherPart = frame.Key(other.entries);
        if (!status || !bodyIndex || !ownPart || !otherPart) return E_FAIL;
        for (const KVRISpecObject_var& o : others)
            if (const HRESULT hr = edit.AppendEntry(ownPart, iElement, otherPart, o, status, bodyIndex, 1);
                FAILED(hr))
                return hr;
    }
    edit.Keep();
    return S_OK;
}

// Every container write comes first and the operations are told last: an operation told its new
// input while the container kept the old one would no longer match its entry.
HRESULT Ext::ReplaceMultiSelElement(const KVRISpecObject_var& iOldElement,
                                    const KVRISpecObject_var& iNewElement, int iListNumber)
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    const Part part = PartOf(iListNumber);
    KVRISpecAttrKey* selection = frame.Key(part.selection);
    // A list that cannot be reached is a failure, not an element found missing.
    if (!selection) return E_FAIL;
    const int position = frame.set->LocateValue(selection, iOldElement);
    if (position == 0) return S_FALSE;
    // Everything the edit needs is checked before the first write.
    KVRISpecAttrKey* statusKey = frame.Key(WFX_MS_KEY(Status));
    std::unique_ptr<KVRRawCollint> status = frame.Ints(statusKey);
    KVRISpecAttrKey* entries = frame.Key(part.entries);
    if (!status || !entries) return E_FAIL;
    Edit edit(frame);
    if (const HRESULT hr = edit.Replace(selection, iNewElement, position); FAILED(hr)) return hr;

    std::vector<KVRISpecObject_var> inputs;
    if (const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this))
        inputs = Values(access.get(), entries);
    const int inputCount = static_cast<int>(inputs.size());
    const auto usesOld = [&](int k) {
        return k <= inputCount && inputs[static_cast<std::size_t>(k - 1)] == iOldElement;
    };

    int operations = 0;
    GetOperationCount(operations);
    KVRSpecObjectListIterator children = frame.Children();
    std::vector<KVRISpecObject_var> told;
    int k = 0;
    while (k < operations) {
        KVRISpecObject_var operation = children.Next();
        if (!operation) break;
        ++k;
        if (!usesOld(k)) continue;
        if (const HRESULT hr = edit.Replace(entries, iNewElement, k); FAILED(hr)) return hr;
        told.push_back(std::move(operation));
        if (k <= status->Size() && (*status)[k] != 2) (*status)[k] = 1;
    }
    for (++k; k <= status->Size(); ++k) {
        if (!usesOld(k)) continue;
        if (const HRESULT hr = edit.Replace(entries, iNewElement, k); FAILED(hr)) return hr;
        (*status)[k] = 1;
    }
    if (const HRESULT hr = edit.SetInts(statusKey, status.get()); FAILED(hr)) return hr;
    edit.Keep();

    for (const KVRISpecObject_var& operation : told)
        SetOperationInput(operation, iNewElement, part.number);
    if (const KVRITqaContextualManager_var manager = KVRITqaContextualManager_var(iOldElement))
        manager->SetContextualMode(2);
    // The old selection goes only when no list value refers to it any more.
    UseCount(frame).RetireIfUnused(iOldElement);
    return S_OK;
}

// The statuses are stored before the selection is edited, so a refused selection edit writes the
// old statuses back instead of leaving live entries on an element no longer selected.
HRESULT Ext::RemoveMultiSelElement(const KVRISpecObject_var& iElement, int iListNumber)
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    const Part part = PartOf(iListNumber);
    KVRISpecAttrKey* selection = frame.Key(part.selection);
    if (!selection) return E_FAIL;
    const int position = frame.set->LocateValue(selection, iElement);
    if (position == 0) return S_FALSE;
    KVRISpecAttrKey* statusKey = frame.Key(WFX_MS_KEY(Status));
    if (!statusKey) return E_FAIL;
    Edit edit(frame);
    if (const std::unique_ptr<KVRRawCollint> status = frame.Ints(statusKey)) {
        std::vector<KVRISpecObject_var> inputs;
        if (const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this))
            inputs = Values(access.get(), frame.Key(part.entries));
        const int last = std::min(status->Size(), static_cast<int>(inputs.size()));
        for (int i = 1; i <= last; ++i)
            if (inputs[static_cast<std::size_t>(i - 1)] == iElement) (*status)[i] = 2;
        if (const HRESULT hr = edit.SetInts(statusKey, status.get()); FAILED(hr)) return hr;
    }
    if (const HRESULT hr = frame.set->RemoveValueAt(selection, position); FAILED(hr)) return hr;
    edit.Keep();
    return S_OK;
}

// The list is emptied before the statuses are rewritten, and put back when they are refused.
HRESULT Ext::RemoveAllMultiSelElements(int iListNumber)
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    if (iListNumber != 1 && iListNumber != 2) {
        KVRSysLogAbend(nullptr);
        return E_FAIL;
    }
    KVRISpecAttrKey* statusKey = frame.Key(WFX_MS_KEY(Status));
    if (!statusKey) return E_FAIL;
    const std::unique_ptr<KVRRawCollint> status = frame.Ints(statusKey);
    Edit edit(frame);
    if (const HRESULT hr = edit.RemoveAll(frame.Key(PartOf(iListNumber).selection)); FAILED(hr)) return hr;
    if (!status) {
        edit.Keep();
        return E_FAIL;
    }
    for (int i = 1; i <= status->Size(); ++i)
        (*status)[i] = 2;
    if (const HRESULT hr = edit.SetInts(statusKey, status.get()); FAILED(hr)) return hr;
    edit.Keep();
    return S_OK;
}

HRESULT Ext::SetAllEntriesToBuild()
{
    const Frame frame(this);
    if (!frame) return E_FAIL;
    KVRISpecAttrKey* statusKey = frame.Key(WFX_MS_KEY(Status));
    const std::unique_ptr<KVRRawCollint> status = frame.Ints(statusKey);
    if (!status) return E_FAIL;
    for (int i = 1; i <= status->Size(); ++i)
        if ((*status)[i] != 2) (*status)[i] = 1;
    const HRESULT hr = frame.access->SetIntegerList(statusKey, status.get());
    return FAILED(hr) ? hr : S_OK;
}

// Entries by status: what is to build, to delete or pending, the removal of entries that are done
// with, and the statuses the caller settles. Each method reads "Status" once into a working copy
// and tests the copy, so removals at a stored position never shift what it tests.

#include "KVRWFXMultiSelExt.h"

#include "KVRIPylInputManager.h"
#include "KVRPylMecModServices.h"
#include "KVRPylMultiSel.h"
#include "KVRPylUtilitiesServices.h"

#include <unordered_set>

using namespace KVRPylMultiSel;
using Ext = KVRWFXMultiSelExt;

namespace {

// The frame with the working copy of "Status" and the entry keys most methods need.
struct Entries : Frame {
    KVRISpecAttrKey* statusKey = nullptr;
    std::unique_ptr<KVRRawCollint> status;

    KVRISpecAttrKey* bodyKey = nullptr;
    KVRISpecAttrKey* part1 = nullptr;
    KVRISpecAttrKey* part2 = nullptr;

    explicit Entries(const KVRBaseUnknown* ext) : Frame(ext)
    {
        if (!*this) return;
        statusKey = Key(WFX_MS_KEY(Status));
        status = Ints(statusKey);
        bodyKey = Key(WFX_MS_KEY(BodyIndex));
        part1 = Key(WFX_MS_KEY(Id_Part1));
        part2 = Key(WFX_MS_KEY(Id_Part2));
    }
    // The status copy and the keys of the entry lists that every entry removal edits.
    bool EntryKeys() const { return Ready() && bodyKey && part1 && part2; }
    bool Ready() const { return static_cast<bool>(*this) && status; }
    int Size() const { return status->Size(); }
    int operator[](int k) const { return IntAt(*status, k); }
};

} // namespace

namespace {
// The operations and pending inputs of status 1; part-2 inputs only for the pair form.
template <class Ext>
HRESULT EntriesToBuild(Ext* ext, KVRListValKVRISpecObject_var& oOperations,
                       KVRListValKVRISpecObject_var& oPart1, KVRListValKVRISpecObject_var* oPart2)
{
    const Entries e(ext);
    if (!e.Ready()) return E_FAIL;
    KVRISpecAttrKey* part1 = e.Key(WFX_MS_KEY(Id_Part1));
    KVRISpecAttrKey* part2 = oPart2 ? e.Key(WFX_MS_KEY(Id_Part2)) : nullptr;
    if (!part1 || (oPart2 && !part2)) return E_FAIL;
    oOperations.RemoveAll();
    oPart1.RemoveAll();
    if (oPart2) oPart2->RemoveAll();
    const bool pairs = oPart2 && e.Count(part2) > 0;
    int n = 0;
    ext->GetOperationCount(n);
    KVRSpecObjectListIterator children = e.Children();
    int k = 0;
    for (KVRISpecObject_var child; k < n && (child = children.Next());)
        if (++k <= e.Size() && e[k] == 1) oOperations.Append(child);
    for (++k; k <= e.Size(); ++k) {
        if (e[k] != 1) continue;
        oPart1.Append(e.At(part1, k));
        if (pairs) oPart2->Append(e.At(part2, k));
    }
    return S_OK;
}
} // namespace

HRESULT Ext::GetEntriesToBuild(KVRListValKVRISpecObject_var& oOperations,
                               KVRListValKVRISpecObject_var& oPart1Inputs)
{
    return EntriesToBuild(this, oOperations, oPart1Inputs, nullptr);
}

HRESULT Ext::GetPairEntriesToBuild(KVRListValKVRISpecObject_var& oOperations,
                                   KVRListValKVRISpecObject_var& oPart1Inputs,
                                   KVRListValKVRISpecObject_var& oPart2Inputs)
{
    return EntriesToBuild(this, oOperations, oPart1Inputs, &oPart2Inputs);
}

namespace {
template <class Ext>
HRESULT PendingInputs(Ext* ext, KVRListValKVRISpecObject_var& oPart1, KVRListValKVRISpecObject_var* oPart2)
{
    const Entries e(ext);
    if (!e.Ready()) return E_FAIL;
    KVRISpecAttrKey* part1 = e.Key(WFX_MS_KEY(Id_Part1));
    KVRISpecAttrKey* part2 = oPart2 ? e.Key(WFX_MS_KEY(Id_Part2)) : nullptr;
    if (!part1 || (oPart2 && !part2)) return E_FAIL;
    int n = 0;
    if (FAILED(ext->GetOperationCount(n))) return E_FAIL;
    oPart1.RemoveAll();
    if (oPart2) oPart2->RemoveAll();
    const bool pairs = oPart2 && e.Count(part2) > 0;
    for (int k = n + 1; k <= e.Size(); ++k) {
        if (e[k] == 2) continue;
        oPart1.Append(e.At(part1, k));
        if (pairs) oPart2->Append(e.At(part2, k));
    }
    return S_OK;
}
} // namespace

HRESULT Ext::GetPendingInputs(KVRListValKVRISpecObject_var& oPart1Inputs)
{
    return PendingInputs(this, oPart1Inputs, nullptr);
}

HRESULT Ext::GetPendingPairInputs(KVRListValKVRISpecObject_var& oPart1Inputs,
                                  KVRListValKVRISpecObject_var& oPart2Inputs)
{
    return PendingInputs(this, oPart1Inputs, &oPart2Inputs);
}

HRESULT Ext::HasLiveEntries(unsigned char& oAnswer)
{
    const Entries e(this);
    if (!e.Ready()) return E_FAIL;
    oAnswer = FALSE;
    for (int k = 1; k <= e.Size(); ++k)
        if (e[k] != 2) oAnswer = TRUE;
    return S_OK;
}

template <class Place>
HRESULT Ext::ClassifyChildren(KVRListValKVRISpecObject_var& first, KVRListValKVRISpecObject_var* second,
                              Place place)
{
    const Entries e(this);
    if (!e.Ready()) return E_FAIL;
    first.RemoveAll();
    if (second) second->RemoveAll();
    KVRListValKVRISpecObject_var common;
    GetCommonContextFeatures(common);
    IdentitySet skipped;
    for (const KVRISpecObject_var& feature : common)
        skipped.insert(KVRIdentity(feature.get()));
    KVRSpecObjectListIterator children = e.Children();
    int m = 0;
    for (KVRISpecObject_var child = children.Next(); child; child = children.Next()) {
        if (skipped.count(KVRIdentity(child.get()))) continue;
        if (++m > e.Size()) break;
        switch (place(e[m])) {
        case 1:
            first.Append(child);
            break;
        case 2:
            second->Append(child);
            break;
        case -1:
            KVRSysLogAbend("Status interdit");
            return E_FAIL;
        default:
            break;
        }
    }
    return S_OK;
}

HRESULT Ext::ClassifyOperations(KVRListValKVRISpecObject_var& oKept, KVRListValKVRISpecObject_var& oToDelete)
{
    // Compared as unsigned: negative statuses are neither kept nor to delete.
    return ClassifyChildren(oKept, &oToDelete, [](int s) {
        const auto u = static_cast<unsigned>(s);
        return u <= 1 ? 1 : u == 2 ? 2 : u == 3 ? -1 : 0;
    });
}

HRESULT Ext::GetLiveOperations(KVRListValKVRISpecObject_var& oOperations)
{
    return ClassifyChildren(oOperations, nullptr, [](int s) {
        return s == 0 || s == 1 || s == 4 ? 1 : s == 3 ? -1 : 0;
    });
}

HRESULT Ext::GetOperationsToDelete(KVRListValKVRISpecObject_var& oOperations)
{
    int n = 0;
    GetOperationCount(n);
    const Entries e(this);
    if (!e.Ready()) return E_FAIL;
    oOperations.RemoveAll();
    if (e.Size() == 0) return S_OK;
    KVRSpecObjectListIterator children = e.Children();
    int k = 0;
    for (KVRISpecObject_var child; k < n && k < e.Size() && (child = children.Next());) {
        if (e[++k] != 2) {
            KVRSysLogAbend("Status interdit");
            return E_FAIL;
        }
        oOperations.Append(child);
    }
    return S_OK;
}

HRESULT Ext::GetFirstLiveEntry(KVRISpecObject_var& oOperation, int& oPosition)
{
    oPosition = 0;
    oOperation = nullptr;
    const Entries e(this);
    if (!e.Ready()) return E_FAIL;
    KVRISpecAttrKey* bodyKey = e.Key(WFX_MS_KEY(BodyIndex));
    const std::unique_ptr<KVRRawCollint> body = e.Ints(bodyKey);
    if (!body) return E_FAIL;
    int n = 0;
    GetOperationCount(n);
    KVRSpecObjectListIterator children = e.Children();
    int k = 0;
    for (KVRISpecObject_var child; k < n && (child = children.Next());) {
        if (e[++k] == 2) continue;
        oPosition = k;
        if (IntAt(*body, k) < 1) oOperation = child;
        return S_OK;
    }
    for (++k; k <= e.Size(); ++k) {
        if (e[k] != 2 && IntAt(*body, k) > 0) {
            oPosition = k;
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT Ext::PurgePendingEntries(KVRListValKVRISpecObject_var& oPart1Inputs,
                                 KVRListValKVRISpecObject_var& oPart2Inputs)
{
    const Entries e(this);
    if (!e.EntryKeys()) return E_FAIL;
    KVRISpecAttrKey *bodyKey = e.bodyKey, *part1 = e.part1, *part2 = e.part2;
    oPart1Inputs.RemoveAll();
    oPart2Inputs.RemoveAll();
    const bool pairs = e.Count(part2) > 0;
    int n = 0;
    GetOperationCount(n);
    Edit edit(e);
    int p = n + 1;
    for (int k = n + 1; k <= e.Size(); ++k) {
        if (e[k] == 2) {
            if (const HRESULT hr =
                    edit.RemoveEntry(p, {part1, pairs ? part2 : nullptr}, {e.statusKey, bodyKey});
                FAILED(hr))
                return hr;
            continue;
        }
        oPart1Inputs.Append(e.At(part1, p));
        if (pairs) oPart2Inputs.Append(e.At(part2, p));
        ++p;
    }
    edit.Keep();
    return S_OK;
}

HRESULT Ext::ExtractEntriesToDelete(KVRListValKVRISpecObject_var& oOperations)
{
    return ExtractEntriesWithStatus(2, oOperations);
}

HRESULT Ext::ExtractCompletionEntries(KVRListValKVRISpecObject_var& oOperations)
{
    return ExtractEntriesWithStatus(4, oOperations);
}

// Every entry leaves before any operation's contextual children are handed back, so a refused
// removal leaves both the container and the operations as they were. The caller deletes what the
// list names: on a failure it names nothing.
HRESULT Ext::ExtractEntriesWithStatus(int s, KVRListValKVRISpecObject_var& oOperations)
{
    oOperations.RemoveAll();
    const Entries e(this);
    KVRISpecAttrKey* infoKey = e ? e.Key(WFX_MS_KEY(InfoInit)) : nullptr;
    if (!e.EntryKeys() || !infoKey) return E_FAIL;
    KVRISpecAttrKey *bodyKey = e.bodyKey, *part1 = e.part1, *part2 = e.part2;
    const int infoCount = e.Count(infoKey);
    const bool pairs = e.Count(part2) > 0;
    int n = 0;
    GetOperationCount(n);
    KVRSpecObjectListIterator children = e.Children();
    // Completion entries may be pending: that walk goes on past the operations, with no child.
    const bool throughPending = s == 4;
    Edit edit(e);
    int p = 1;
    for (int k = 0; k < e.Size();) {
        KVRISpecObject_var child;
        if (k < n) child = children.Next();
        if (!throughPending && (k >= n || !child)) break;
        ++k;
        if (e[k] != s) {
            ++p;
            continue;
        }
        if (const HRESULT hr = edit.RemoveEntry(p, {part1, pairs ? part2 : nullptr},
                                                {e.statusKey, bodyKey, k <= infoCount ? infoKey : nullptr});
            FAILED(hr)) {
            oOperations.RemoveAll();
            return hr;
        }
        oOperations.Append(child);
    }
    edit.Keep();
    for (const KVRISpecObject_var& operation : oOperations)
        if (const KVRIPylInputManager_var manager = KVRIPylInputManager_var(operation)) {
            KVRListValKVRISpecObject_var contextual;
            KVRPylMecModServices::GetContextualChildren(operation, contextual, 0);
            for (const KVRISpecObject_var& c : contextual)
                manager->ReleaseContextualChild(c);
        }
    return S_OK;
}

// The part inputs of the pending entries to delete go first, then the caller's lists are stored;
// a refusal anywhere takes back what went before it. A B-rep selection is deleted only once every
// write has stood, so a failing call deletes none.
HRESULT Ext::StoreEntryStatus(KVRRawCollint* iBodyIndexes, KVRRawCollint* iStatuses)
{
    if (!iBodyIndexes || !iStatuses) return E_FAIL;
    const Entries e(this);
    if (!e.EntryKeys()) return E_FAIL;
    KVRISpecAttrKey *bodyKey = e.bodyKey, *part1 = e.part1, *part2 = e.part2;
    const bool pairs = e.Count(part2) > 0;
    int n = 0;
    GetOperationCount(n);
    // Built on the first dropped entry: the use count of every selection and entry value.
    std::unique_ptr<UseCount> uses;
    std::vector<KVRISpecObject_var> dropped;
    Edit edit(e);
    int p = n + 1;
    for (int k = n + 1; k <= e.Size(); ++k) {
        if (e[k] != 2) {
            ++p;
            continue;
        }
        if (!uses) uses = std::make_unique<UseCount>(e);
        for (KVRISpecAttrKey* key : {part1, pairs ? part2 : nullptr})
            if (key) dropped.push_back(e.At(key, p));
        if (const HRESULT hr = edit.RemoveEntry(p, {part1, pairs ? part2 : nullptr}, {}); FAILED(hr))
            return hr;
    }
    // The caller keeps its lists; they must hold one value per remaining entry.
    if (const HRESULT hr = edit.SetInts(e.statusKey, iStatuses); FAILED(hr)) return hr;
    if (const HRESULT hr = edit.SetInts(bodyKey, iBodyIndexes); FAILED(hr)) return hr;
    edit.Keep();
    for (const KVRISpecObject_var& input : dropped)
        if (uses->Drop(input)) KVRPylUtilitiesServices::Remove(input);
    return S_OK;
}

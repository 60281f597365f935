#pragma once
// What the container's methods share: the container's access and attribute set queried together,
// its keys, owned reads of its lists, the walk over its aggregated features and the use count that
// decides when a B-rep selection may go.

#include "KVRIWFXMultiSelAccess.h"
#include "KVRIWFXUseMultiSelAccess.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRSpecObjectListIterator.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#define WFX_MS_KEY(Attr) WFX_KEY(MultiSel, Attr)

namespace KVRPylMultiSel {

// Sets and maps keyed by identity. The key is the module's own type, so the library code they
// instantiate takes the module's visibility and stays out of its exports.
struct Identity {
    Identity(const void* object) : p(object) {}
    const void* p;
    friend bool operator==(Identity a, Identity b) { return a.p == b.p; }
};
struct IdentityHash {
    std::size_t operator()(Identity i) const noexcept { return std::hash<const void*>()(i.p); }
};
using IdentitySet = std::unordered_set<Identity, IdentityHash>;
template <class V> using IdentityMap = std::unordered_map<Identity, V, IdentityHash>;

// The container's attribute access, queried without the exception frame (a platform error raised
// by the query passes to the caller), and its attribute set.
struct Frame {
    KVRBaseUnknown* feature; // not AddRef'd: the extension holds it
    KVRISpecAttrAccess_var access;
    KVRISpecAttrSet_var set;

    explicit Frame(const KVRBaseUnknown* extension);
    explicit operator bool() const { return access && set; }

    KVRISpecAttrKey* Key(const KVRPylAttr::Key& key) const { return key.Resolve(access.get()); }
    // Null when the attribute holds no integer list.
    std::unique_ptr<KVRRawCollint> Ints(KVRISpecAttrKey* key) const
    {
        return std::unique_ptr<KVRRawCollint>(key ? access->GetIntegerList(key) : nullptr);
    }
    int Count(KVRISpecAttrKey* key) const { return set->GetValueCount(key); }
    KVRISpecObject_var At(KVRISpecAttrKey* key, int position) const
    {
        return set->GetSpecObject(key, position);
    }
    HRESULT Append(KVRISpecAttrKey* key, const KVRISpecObject_var& value) const
    {
        return set->SetSpecObject(key, value, 0);
    }
    HRESULT AppendInt(KVRISpecAttrKey* key, int value) const { return access->SetInteger(key, value, 0); }
    // The container's aggregated features, from the first.
    KVRSpecObjectListIterator Children() const;
};

// The writes of one edit of the container, taken back in reverse order unless the edit is kept, so a
// refusal part-way leaves the container as the call found it: an entry is one value at the same
// position of several lists, and half an entry would pair the wrong inputs in every later entry.
// Each write returns the store's result; a refused write changes nothing, so nothing of it is taken
// back. The lists are long, so an append or a removal logs its positional inverse (an append is
// undone by removing the last value, a removal by inserting the value back) rather than a copy of
// the list; only a write of a whole list keeps the list it replaces.
class Edit {
public:
    explicit Edit(const Frame& frame) : frame_(frame) {}
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    HRESULT Append(KVRISpecAttrKey* key, const KVRISpecObject_var& value);
    HRESULT AppendInt(KVRISpecAttrKey* key, int value);
    // One entry: its part-1 input, its part-2 input when `part2` is given, `status` and body index 0.
    HRESULT AppendEntry(KVRISpecAttrKey* part1, const KVRISpecObject_var& input1, KVRISpecAttrKey* part2,
                        const KVRISpecObject_var& input2, KVRISpecAttrKey* statusKey,
                        KVRISpecAttrKey* bodyKey, int status);
    HRESULT Replace(KVRISpecAttrKey* key, const KVRISpecObject_var& value, int position);
    // The entry at `position` out of each feature list, then each integer list; null keys are skipped.
    HRESULT RemoveEntry(int position, std::initializer_list<KVRISpecAttrKey*> features,
                        std::initializer_list<KVRISpecAttrKey*> integers);
    HRESULT RemoveAll(KVRISpecAttrKey* key);
    HRESULT SetInts(KVRISpecAttrKey* key, const KVRRawCollint* values);
    // The writes stand; nothing is taken back.
    void Keep() { undo_.Keep(); }

private:
    HRESULT RemoveFeatureAt(KVRISpecAttrKey* key, int position);
    HRESULT RemoveIntAt(KVRISpecAttrKey* key, int position);

    const Frame& frame_;
    KVRPylAttr::Undo undo_;
};

// Every value of a feature list, null entries kept, read through `access`.
std::vector<KVRISpecObject_var> Values(KVRISpecAttrAccess* access, KVRISpecAttrKey* key);

inline int IntAt(const KVRRawCollint& list, int position, int otherwise = 0)
{
    return position >= 1 && position <= list.Size() ? list[position] : otherwise;
}

bool IsBRepSelection(const KVRISpecObject_var& feature);

// Calls `direct` with the operation's multi-selection access, else `twin` with the mechanical-
// feature twin; false when the operation offers neither.
template <class Direct, class Twin>
bool WithAccess(const KVRISpecObject_var& operation, Direct direct, Twin twin)
{
    if (const KVRIWFXMultiSelAccess_var access = KVRIWFXMultiSelAccess_var(operation)) {
        direct(*access);
        return true;
    }
    if (const KVRIWFXUseMultiSelAccess_var use = KVRIWFXUseMultiSelAccess_var(operation)) {
        twin(*use);
        return true;
    }
    return false;
}

// How many values of the four selection and entry lists refer to each feature: a B-rep selection
// leaves the store only with its last use.
class UseCount {
public:
    explicit UseCount(const Frame& frame);
    // One use fewer; true when `feature` is a B-rep selection nothing refers to any more.
    bool Drop(const KVRISpecObject_var& feature);
    // Removes the feature when it is a B-rep selection nothing refers to any more.
    void RetireIfUnused(const KVRISpecObject_var& feature);

private:
    IdentityMap<int> uses_;
};

} // namespace KVRPylMultiSel

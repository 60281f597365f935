#pragma once
// What the grid set, its subsets and its faces share: their catalog keys and the walk that sums a
// face's signed steps along its references to the grid set's origin.

#include "KVRIMechanicalFeature.h"
#include "KVRIWFXGridSet.h"
#include "KVRPylAttr.h"

#include <unordered_map>

namespace KVRWFXGrid {

using KVRPylAttr::Key;

inline const Key kFaceReference = WFX_KEY(GridFace, Reference);
inline const Key kFaceOffsetValue = WFX_KEY(GridFace, OffsetValue);
inline const Key kFaceDirection = WFX_KEY(GridFace, Direction);
inline const Key kFaceNegativeOffset = WFX_KEY(GridFace, NegativeOffset);
inline const Key kFaceInvDirSet = WFX_KEY(GridFace, InvDirSet);
inline const Key kFaceOrientationMode = WFX_KEY(GridFace, TopologicalOrientationMode);

inline const Key kSetOrigin = WFX_KEY(GridSet, Origin);
inline const Key kSetDirection = WFX_KEY(GridSet, Direction);
inline const Key kSetSubsets = WFX_KEY(GridSet, Subsets);
inline const Key kSetOffsets = WFX_KEY(GridSet, Offsets);
inline const Key kSetInversion = WFX_KEY(GridSet, Inversion);
inline const Key kSetOrientationMode = WFX_KEY(GridSet, TopologicalOrientationMode);

inline const Key kSubsetFaceName = WFX_KEY(GridSubset, FaceName);
inline const Key kSubsetFaces = WFX_KEY(GridSubset, Faces);

// The older single-subset layout's step parameter, read by name on the subset.
inline constexpr const char* kStep = "Step";
// The name of every step parameter of "Offsets".
inline constexpr const char* kOffsetParameterName = "Offset";

// A flag whose unvalued state reads TRUE: E_FAIL, `out` untouched, without attribute access or
// when the key does not resolve; else TRUE, or the stored boolean when valued (its negation for a
// flag stored as its negation). S_OK.
HRESULT ReadFlag(const KVRBaseUnknown* ext, const Key& key, KVRBoolean& out, bool storedNegated = false);

// A feature input read as interface I: `out` cleared, then the stored feature as I (null when
// unvalued or without attribute access). S_OK; E_FAIL, `out` null, when a stored feature does not
// answer I.
template <class I> HRESULT ReadInputAs(const KVRBaseUnknown* ext, const Key& key, KVR_var<I>& out)
{
    out = nullptr;
    const KVRISpecObject_var stored = KVRPylAttr::FeatureValue(ext, key);
    out = KVRPylAttr::Query<I>(stored.get());
    return stored && !out ? E_FAIL : S_OK;
}

// The feature that aggregates `feature` (KVRIMechanicalFeature::GetParentFeature) as interface I;
// null when it has no mechanical-feature interface, no parent or a parent of another kind.
template <class I> KVR_var<I> ParentAs(const KVRBaseUnknown* feature);

// Offsets from the origin already known within one call, by face identity. Whoever re-links a face
// forgets them (the offsets beyond it move).
class OffsetMemo {
public:
    bool Find(const KVRBaseUnknown* face, double& out) const;
    void Record(const KVRBaseUnknown* face, double offset)
    {
        const auto [at, added] = offsets_.emplace(Id{KVRIdentity(face)}, offset);
        if (!added) at->second = offset;
    }
    void Forget() { offsets_.clear(); }

private:
    // A key type of the module's own, so that the table's code stays inside the module.
    struct Id {
        const KVRBaseUnknown* face;
        bool operator==(const Id&) const = default;
    };
    struct IdHash {
        std::size_t operator()(const Id& id) const { return std::hash<const void*>()(id.face); }
    };
    std::unordered_map<Id, double, IdHash> offsets_;
};

// Cuts off a walk along references that comes back to a face it passed: it checks each next step
// against a checkpoint moved ahead at doubling distances, so no face set is kept and the walk stays
// linear in the length of the chain.
class ChainGuard {
public:
    explicit ChainGuard(const KVRBaseUnknown* start) : checkpoint_(KVRIdentity(start)) {}
    // True when `next` closes a loop.
    bool Loops(const KVRBaseUnknown* next)
    {
        const KVRBaseUnknown* id = KVRIdentity(next);
        if (id == checkpoint_) return true;
        if (++sinceCheckpoint_ == stretch_) {
            checkpoint_ = id;
            stretch_ *= 2;
            sinceCheckpoint_ = 0;
        }
        return false;
    }

private:
    const KVRBaseUnknown* checkpoint_;
    int sinceCheckpoint_ = 0;
    int stretch_ = 1;
};

// The orientation mode stored under `key`: out = 0; S_OK with the stored integer when valued,
// S_FALSE when unvalued or without attribute access.
inline HRESULT ReadOrientationMode(const KVRBaseUnknown* ext, const Key& key, int& out)
{
    out = 0;
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(ext);
    if (!access) return S_FALSE;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!access->IsValuated(k)) return S_FALSE;
    out = access->GetInteger(k, 0);
    return S_OK;
}

// The offset of `face` from `origin`: the sum of the signed GetOffset of the face and of every face
// its references lead through until one references `origin` (handle identity). S_OK; E_FAIL when a
// feature on the way is no grid face, its offset or reference cannot be read, or the walk meets a
// face twice; out then holds the partial sum. With a memo, a face whose offset it knows ends the walk
// and every face walked is recorded.
HRESULT OffsetFromOrigin(const KVRBaseUnknown* face, const KVRBaseUnknown* origin, double& out,
                         OffsetMemo* memo = nullptr);

// A list attribute of `feature` made ready for an edit: its resolved key and attribute set. E_FAIL
// without attribute access, key or attribute set, so an edit across features can reach every list
// before it changes anything.
struct ListReach {
    KVRISpecAttrKey* key = nullptr;
    KVRISpecAttrSet_var set;
};
inline HRESULT ReachList(const KVRBaseUnknown* feature, const Key& key, ListReach& out)
{
    out = {};
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(feature);
    KVRISpecAttrKey* k = access ? key.Resolve(access.get()) : nullptr;
    KVRISpecAttrSet_var set = k ? KVRPylAttr::AttrSet(feature) : nullptr;
    if (!set) return E_FAIL;
    out = {k, set};
    return S_OK;
}

template <class I> KVR_var<I> ParentAs(const KVRBaseUnknown* feature)
{
    const KVRIMechanicalFeature_var mechanical = KVRPylAttr::Query<KVRIMechanicalFeature>(feature);
    if (!mechanical) return nullptr;
    const KVRISpecObject_var parent = mechanical->GetParentFeature();
    return KVRPylAttr::Query<I>(parent.get());
}

} // namespace KVRWFXGrid

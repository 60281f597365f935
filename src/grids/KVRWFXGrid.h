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

// Walks the references from `face` towards `origin`: each face on the way is visited with its
// signed GetOffset (`visit(identity, step)`) before its reference is read. S_OK once a face
// references `origin` (handle identity), or at a face `known(identity)` answers true for, which is
// not visited; E_FAIL when a feature on the way is no grid face, its offset or reference cannot be
// read, or the walk comes back to a face it passed.
template <class Known, class Visit>
HRESULT WalkChain(const KVRBaseUnknown* face, const KVRBaseUnknown* origin, Known&& known, Visit&& visit)
{
    if (!face || !origin) return E_FAIL;
    const KVRBaseUnknown* const originId = KVRIdentity(origin);
    ChainGuard guard(face);
    KVRBaseUnknown_var current(const_cast<KVRBaseUnknown*>(face));
    for (;;) {
        const KVRBaseUnknown* id = KVRIdentity(current.get());
        if (known(id)) return S_OK;
        const KVRIWFXGridFace_var gridFace = KVRPylAttr::Query<KVRIWFXGridFace>(current.get());
        if (!gridFace) return E_FAIL;
        double step = 0.0;
        if (FAILED(gridFace->GetOffset(step))) return E_FAIL;
        visit(id, step);
        KVRISpecObject_var next;
        if (FAILED(gridFace->GetReference(next)) || !next) return E_FAIL;
        const KVRBaseUnknown* nextId = KVRIdentity(next.get());
        if (nextId == originId) return S_OK;
        if (guard.Loops(nextId)) return E_FAIL;
        current = next;
    }
}

// The offset of `face` from `origin`: the sum of the signed GetOffset of the face and of every face
// its references lead through until one references `origin` (handle identity), added from the face
// inward. S_OK; E_FAIL as WalkChain, out then holding the partial sum. With a memo, a face whose
// offset it knows ends the walk and every face walked is recorded.
HRESULT OffsetFromOrigin(const KVRBaseUnknown* face, const KVRBaseUnknown* origin, double& out,
                         OffsetMemo* memo = nullptr);

// The origin of the grid set of `face` (GetGridSet, then GetOrigin); null when the face has no grid
// set or the set no origin.
inline KVRISpecObject_var OriginOf(KVRIWFXGridFace* face)
{
    KVRIWFXGridSet_var set;
    KVRISpecObject_var origin;
    if (!face || FAILED(face->GetGridSet(set)) || !set || FAILED(set->GetOrigin(origin))) return nullptr;
    return origin;
}

// The chains of a grid set's faces towards its origin, kept across the rounds of an edit that takes
// faces away one at a time: each face's signed step and the face it references, read from the store
// once. An offset is then told without the store, and compares as the face's own walk would have
// it, to the last bit. The walk adds the steps from the face inward; the sum kept per face is added
// from the origin outward and may differ from it in its last bits, so it decides a comparison only
// where the other side lies beyond the rounding of both orders; nearer, the kept steps are added
// again in the walk's order. Whoever re-links a face or takes away what one rests on forgets them.
class ChainCache {
    struct Node;

public:
    explicit ChainCache(const KVRBaseUnknown* origin) : origin_(KVRIdentity(origin)) {}

    // An offset from the origin as the face's walk gives it; a plain value when no chain is behind.
    class Offset {
    public:
        Offset() = default;
        explicit Offset(double walked) : sum_(walked) {}
        double Walked() const;
        friend bool operator<=(const Offset& a, const Offset& b) { return AtMost(a, b); }
        friend bool operator>=(const Offset& a, const Offset& b) { return AtMost(b, a); }

    private:
        friend class ChainCache;
        Offset(const ChainCache* chains, const KVRBaseUnknown* face, const Node& node);
        static bool AtMost(const Offset& a, const Offset& b);
        const ChainCache* chains_ = nullptr;
        const KVRBaseUnknown* face_ = nullptr;
        double sum_ = 0.0;
        double bound_ = 0.0; // how far the walk's sum may lie from sum_
    };

    const KVRBaseUnknown* Origin() const { return origin_; }
    // The offset of `face`, walking in the store only the part of its chain not known yet; the walk's
    // failures as WalkChain.
    HRESULT Read(const KVRBaseUnknown* face, Offset& out);
    // A face taken away that no face references and that held nothing; were a kept chain to run
    // through it after all, all are forgotten.
    void Drop(const KVRBaseUnknown* face);
    void Forget() { nodes_.clear(); }

private:
    struct Node {
        const KVRBaseUnknown* next; // the face referenced, or the origin
        double step;
        double sum;   // of the steps, from the origin outward
        double total; // of their magnitudes
        int depth;    // faces on the chain, this one included
        int leaning;  // kept faces that reference this one
    };
    struct Id {
        const KVRBaseUnknown* face;
        bool operator==(const Id&) const = default;
    };
    struct IdHash {
        std::size_t operator()(const Id& id) const { return std::hash<const void*>()(id.face); }
    };
    const KVRBaseUnknown* origin_;
    std::unordered_map<Id, Node, IdHash> nodes_;
};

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

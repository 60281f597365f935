#pragma once
// What the grid set, its subsets and its faces share: their catalog keys and the walk that sums a
// face's signed steps along its references to the grid set's origin.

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

// Offsets from the origin already known within one call, by face identity. Whoever re-links a face
// forgets them (the offsets beyond it move).
class OffsetMemo {
public:
    bool Find(const KVRBaseUnknown* face, double& out) const;
    void Record(const KVRBaseUnknown* face, double offset) { offsets_[KVRIdentity(face)] = offset; }
    void Forget() { offsets_.clear(); }

private:
    std::unordered_map<const KVRBaseUnknown*, double> offsets_;
};

// The offset of `face` from `origin`: the sum of the signed GetOffset of the face and of every face
// its references lead through until one references `origin` (handle identity). S_OK; E_FAIL when a
// feature on the way is no grid face, its offset or reference cannot be read, or the walk meets a
// face twice; out then holds the partial sum. With a memo, a face whose offset it knows ends the walk
// and every face walked is recorded.
HRESULT OffsetFromOrigin(const KVRBaseUnknown* face, const KVRBaseUnknown* origin, double& out,
                         OffsetMemo* memo = nullptr);

} // namespace KVRWFXGrid

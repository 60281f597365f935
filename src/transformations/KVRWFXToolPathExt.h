#pragma once
// The tool path ("WFXToolPath"): a tool profile moved along a motion held in a body-motion
// sub-feature. The extension switches the motion type, creating the matching body motion, and
// reads and writes that sub-feature for every caller, keeping its twelve parallel lists in step:
// the five point lists, one corner flag per point, and two entries per corner in each of the six
// corner lists, ranked in point order.

#include "KVRIWFXToolPath.h"
#include "KVRPylExtension.h"

class KVRWFXToolPathExt : public KVRIWFXToolPath {
    KVRPYL_DECLARE_EXTENSION(KVRWFXToolPathExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXToolPath_METHODS)

private:
    // The body motion every method that works through it starts from; null when there is none.
    KVRISpecObject_var BodyMotion();
    // The rank (1-based, in point order) that the corner of point `position` has or would take,
    // with the flags and the corner count of the one reading it was taken from. The first and the
    // last point have no rank.
    HRESULT GetCornerRank(int position, int& rank, KVRRawCollint& flags, int& corners);
    // Writes flag `value` at point `position`, or inserts it for a point inserted after
    // `position`; the flag list is made, one 0 per point, on first use.
    HRESULT SetCornerDefEntry(int position, int value, bool insert);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXToolPath, KVRWFXToolPathExt)

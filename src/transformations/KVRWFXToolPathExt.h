#pragma once
// The tool path ("WFXToolPath"): a tool profile moved along a motion held in a body-motion
// sub-feature. The extension switches the motion type, creating the matching body motion, and
// reads and writes that sub-feature for every caller, keeping its twelve parallel lists in step:
// the five point lists, one corner flag per point, and two entries per corner in each of the six
// corner lists, ranked in point order.

#include "KVRIWFXToolPath.h"
#include "KVRPylExtension.h"

namespace KVRPylAttr {
class Undo;
}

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
    // The rank of the corner point `position` carries, 0 when it has none that can be removed.
    int RemovableCornerRank(int position);
    // The flag of point `position` cleared and its pair of rank `rank` taken out of the six lists; the
    // first refusal ends it.
    HRESULT EraseCorner(const KVRISpecObject_var& bodyMotion, int position, int rank);
    // The motion type `type` entered (SetMotionType), with what it replaces saved in `undo`; the body
    // motion it then has, null when it could not be entered.
    KVRISpecObject_var EnterMotion(int type, KVRPylAttr::Undo& undo);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXToolPath, KVRWFXToolPathExt)

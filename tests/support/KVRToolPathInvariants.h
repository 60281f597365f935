#pragma once
// What a parameter motion must hold after every edit of its points and corners. A test keeps the
// points and corners it expects; the checker compares the body motion's twelve lists with them and
// checks the invariants on the way: one flag per point, only interior points flagged, two entries
// per flag in each corner list, the pairs ranked in point order.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

struct KVRMotionPoint {
    std::array<KVRIKpvParm_var, 5> values; // A, B, X, Y, Z
    // DP first and second, then the A, B, X, Y and Z tensions, first and second each.
    std::optional<std::array<KVRIKpvParm_var, 12>> corner;
};
using KVRMotionModel = std::vector<KVRMotionPoint>;

// A body motion without "CornerDef" reads as one without corners; its corner lists must then be
// empty or missing.
::testing::AssertionResult KVRMotionInvariantsHold(const KVRISpecObject_var& bodyMotion,
                                                   const KVRMotionModel& expected);

// Plants the model's five point lists on the body motion directly (no corner data).
void KVRPlantMotionPoints(const KVRISpecObject_var& bodyMotion, const KVRMotionModel& points);

// A point (or corner) of fresh length literals made by the feature's private factory.
KVRMotionPoint KVRMakeMotionPoint(const KVRISpecObject_var& feature, double first = 0.0);
std::array<KVRIKpvParm_var, 12> KVRMakeCorner(const KVRISpecObject_var& feature, double first = 0.0);

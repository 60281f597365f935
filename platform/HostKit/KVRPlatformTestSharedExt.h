#pragma once
// Host-side API of the services the module's shared extensions call: delegates of geometric
// interfaces, auto-detected industry contexts, and the lay-down tolerance of a geometric factory.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// The delegation service names `delegate` for `feature` (null: no delegate); the feature keeps a
// reference to it.
void SetDelegate(const KVRISpecObject_var& feature, const KVRBaseUnknown_var& delegate);
// Geometry whose every method throws a KVRError naming the method.
KVRCircle_var MakeThrowingCircle();
KVRPlane_var MakeThrowingPlane();
// The industry context the platform detects on `feature`.
void PlantAutoDetectIndustryType(const KVRISpecObject_var& feature, int type);
// The tolerance tolerant modelling lays down with in the container's geometric factory.
void SetLayDownTolerance(const Container_var& container, double tolerance);

} // namespace KVRPlatformTest

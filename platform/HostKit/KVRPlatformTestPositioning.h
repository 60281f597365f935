#pragma once
// Host-side API of what a profile positioning reaches: the reference axes of the stand-in's default
// positioner ("WFXSweepUnspecPosInputs" features) and a fake explicit sweep. The develop owner is a
// plain "WFXDevelop" feature whose by-name "Profile" a test plants.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// The two reference axes the positioner answers on `positioner`; until planted, both calls fail.
void PlantDefaultAxes(const KVRISpecObject_var& positioner, const KVRMathAxis& first,
                      const KVRMathAxis& second);
// Makes the call for axis `which` (1 or 2) fail.
void FailDefaultAxis(const KVRISpecObject_var& positioner, int which, bool on = true);

// Makes `sweep` answer KVRIWFXSweepUnspec with a fake holding one profile: GetProfile gives it (S_OK)
// or E_FAIL while there is none, SetProfile stores it (S_OK). Both are journaled
// ("KVRIWFXSweepUnspec::GetProfile", "KVRIWFXSweepUnspec::SetProfile") with the sweep as subject and
// the profile's name ("null" for none). Every other method of the interface answers E_NOTIMPL.
void AttachSweepUnspec(const KVRISpecObject_var& sweep, const KVRISpecObject_var& profile = nullptr);
// The profile the fake holds; null without a fake.
KVRISpecObject_var SweepProfile(const KVRISpecObject_var& sweep);

} // namespace KVRPlatformTest

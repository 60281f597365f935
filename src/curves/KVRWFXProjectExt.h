#pragma once
// A projection ("WFXProject"). Switching the normal projection off marks the direction active
// again; a non-zero extrapolation mode is refused while a solution type is chosen, and solution
// type 1 resets it first; a smoothing type marks the smoothing deviation active. No flag is ever
// set to 0 here.

#include "KVRIWFXProject.h"
#include "KVRPylExtension.h"

class KVRWFXProjectExt : public KVRIWFXProject {
    KVRPYL_DECLARE_EXTENSION(KVRWFXProjectExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXProject_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXProject, KVRWFXProjectExt)

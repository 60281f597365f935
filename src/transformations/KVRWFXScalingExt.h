#pragma once
// The scaling feature ("WFXScaling"): scales by a ratio from a reference point or plane.

#include "KVRIWFXScaling.h"
#include "KVRPylExtension.h"

class KVRWFXScalingExt : public KVRIWFXScaling {
    KVRPYL_DECLARE_EXTENSION(KVRWFXScalingExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXScaling_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXScaling, KVRWFXScalingExt)

#pragma once
// The circle tangent to two elements with a size (kind 4 of "WFXCircle", type object
// "WFXCircleBitangentRad"): its inputs, the size literal and the tangent solution.

#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRPylExtension.h"

class KVRWFXCircleBitangentRadiusExt : public KVRIWFXCircleBitangentRadius {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleBitangentRadiusExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleBitangentRadius_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleBitangentRadius, KVRWFXCircleBitangentRadiusExt)

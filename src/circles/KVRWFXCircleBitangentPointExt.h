#pragma once
// The circle tangent to two elements through a point (kind 5 of "WFXCircle", type object
// "WFXCircleBitangentPt"): its inputs and the tangent solution the multiple-solution manager picks.

#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRPylExtension.h"

class KVRWFXCircleBitangentPointExt : public KVRIWFXCircleBitangentPoint {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleBitangentPointExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleBitangentPoint_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleBitangentPoint, KVRWFXCircleBitangentPointExt)

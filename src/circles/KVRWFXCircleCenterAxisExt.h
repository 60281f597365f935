#pragma once
// The circle with its centre on an axis (kind 8 of "WFXCircle", type object
// "WFXCircleCenterAxis"): a point, the axis, the size literal and a projection option that is on
// unless switched off.

#include "KVRIWFXCircleCenterAxis.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCenterAxisExt : public KVRIWFXCircleCenterAxis {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCenterAxisExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleCenterAxis_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCenterAxis, KVRWFXCircleCenterAxisExt)

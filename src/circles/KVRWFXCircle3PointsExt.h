#pragma once
// The circle through three points (kind 3 of "WFXCircle", type object "WFXCircle3Points"), with an
// optional support that RemoveSupport takes away again.

#include "KVRIWFXCircle3Points.h"
#include "KVRPylExtension.h"

class KVRWFXCircle3PointsExt : public KVRIWFXCircle3Points {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircle3PointsExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircle3Points_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle3Points, KVRWFXCircle3PointsExt)

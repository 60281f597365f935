#pragma once
// The circle by its centre and a point on it (kind 1 of "WFXCircle", type object "WFXCircleCtrPt"),
// on a support, with a geodesic option.

#include "KVRIWFXCircleCtrPt.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCtrPtExt : public KVRIWFXCircleCtrPt {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCtrPtExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleCtrPt_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCtrPt, KVRWFXCircleCtrPtExt)

#pragma once
// The circle with its centre on one element and tangent to another (kind 7 of "WFXCircle", type
// object "WFXCircleCenterTangent"). While a solution index is chosen, each orientation and its
// tangent orientation invert together.

#include "KVRIWFXCircleCenterTangent.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCenterTangentExt : public KVRIWFXCircleCenterTangent {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCenterTangentExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleCenterTangent_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCenterTangent, KVRWFXCircleCenterTangentExt)

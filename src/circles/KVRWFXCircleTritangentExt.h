#pragma once
// The circle tangent to three elements (kind 6 of "WFXCircle", type object "WFXCircleTritangent"):
// one orientation pair per element, the solution index and a begin of circle kept under the
// bitangent-radius circle's key.

#include "KVRIWFXCircleTritangent.h"
#include "KVRPylExtension.h"

class KVRWFXCircleTritangentExt : public KVRIWFXCircleTritangent {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleTritangentExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleTritangent_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleTritangent, KVRWFXCircleTritangentExt)

#pragma once
// The affinity ("WFXAffinity"): three ratios along the directions of an axis system built from an
// optional origin, plane and first direction.

#include "KVRIWFXAffinity.h"
#include "KVRPylExtension.h"

class KVRWFXAffinityExt : public KVRIWFXAffinity {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAffinityExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXAffinity_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAffinity, KVRWFXAffinityExt)

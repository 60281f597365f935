#pragma once
// The body motion through a sequence of axis systems ("WFXBodyMotionAxes"): the axes of the listed
// axis-system features, in travel order; features that are not axis systems are passed over.

#include "KVRIWFXBodyMotion.h"
#include "KVRPylExtension.h"

class KVRWFXBodyMotionAxesExt : public KVRIWFXBodyMotion {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBodyMotionAxesExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBodyMotion_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionAxesExt)

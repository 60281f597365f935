#pragma once
// The body motion along a curve ("WFXBodyMotionCurve"): the first result body of the curve. It has
// no start axis of its own.

#include "KVRIWFXBodyMotion.h"
#include "KVRPylExtension.h"

class KVRWFXBodyMotionCurveExt : public KVRIWFXBodyMotion {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBodyMotionCurveExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBodyMotion_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBodyMotion, KVRWFXBodyMotionCurveExt)

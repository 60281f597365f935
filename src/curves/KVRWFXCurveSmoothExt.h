#pragma once
// A curve smoothing ("WFXCurveSmooth"). Without attribute access every method fails, getters after
// writing their default. The two extremity conditions share one attribute as decimal digits.

#include "KVRIWFXCurveSmooth.h"
#include "KVRPylExtension.h"

class KVRWFXCurveSmoothExt : public KVRIWFXCurveSmooth {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveSmoothExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCurveSmooth_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCurveSmooth, KVRWFXCurveSmoothExt)

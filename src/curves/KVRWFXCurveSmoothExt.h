#pragma once
// A curve smoothing ("WFXCurveSmooth"). Without attribute access every method fails, getters after
// writing their default. The two extremity conditions share one attribute as decimal digits.

#include "KVRIWFXCurveSmooth.h"
#include "KVRPylExtension.h"

#include <cmath>

class KVRWFXCurveSmoothExt : public KVRIWFXCurveSmooth {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveSmoothExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCurveSmooth_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCurveSmooth, KVRWFXCurveSmoothExt)

namespace KVRWFXCurveSmoothPacking {
// What an unvalued attribute reads as: both conditions 2.
inline constexpr int kUnvalued = 33;
inline int First(int packed) { return static_cast<int>(std::floor(packed / 10.0)) - 1; }
inline int Second(int packed) { return packed % 10 - 1; }
} // namespace KVRWFXCurveSmoothPacking

#pragma once
// A curve from equations ("WFXCurveEquations"): its three coordinate laws.

#include "KVRIWFXCurveEquations.h"
#include "KVRPylExtension.h"

class KVRWFXCurveEquationsExt : public KVRIWFXCurveEquations {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveEquationsExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCurveEquations_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCurveEquations, KVRWFXCurveEquationsExt)

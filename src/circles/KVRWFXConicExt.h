#pragma once
// The conic ("WFXConic"): its support, its five constraints (curve constraint points numbered 1
// start, 2 to 4 Element1..Element3, 5 end), the meeting point of the end tangents, the conic
// parameter, and the input check that tells which configuration the inputs make or what is wrong.

#include "KVRIWFXConic.h"
#include "KVRPoint.h"
#include "KVRPylExtension.h"

class KVRWFXConicExt : public KVRIWFXConic {
    KVRPYL_DECLARE_EXTENSION(KVRWFXConicExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXConic_METHODS)

    // The smallest conic parameter that keeps the point between the chord's midpoint and the
    // tangents' meeting point one tolerance away from either: m = tolerance / d, d the distance
    // from the midpoint to where the tangent lines come closest. E_FAIL, m untouched, for a null
    // point, a zero tangent or d below the tolerance.
    HRESULT ComputeMinimumConicParm(const double* iStartTangent, const double* iEndTangent,
                                    const KVRPoint_var& iStart, const KVRPoint_var& iEnd, double& oMinimum);

private:
    KVRIWFXCurveCst_var Constraint(int number);
    bool HasTangent(int number);
    double Tolerance();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXConic, KVRWFXConicExt)

#pragma once
// The conic sweep: the inputs of a conical profile on the sweep's type object (guides, spine,
// relimiters, the conic parameter as values or a law, smoothing, guide deviation, canonical shapes).
// A guide is stored as the curve itself until a reference or an angle is first given for it; it is
// then converted in place into an extended guide that holds the curve and those inputs.

#include "KVRIWFXSweepConic.h"
#include "KVRPylExtension.h"

class KVRWFXSweepConicExt : public KVRIWFXSweepConic {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSweepConicExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSweepConic_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSweepConic, KVRWFXSweepConicExt)

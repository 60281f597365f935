#pragma once
// The polar extremum ("WFXExtremumPolar"). Its extremum type is stored as given and read back as its
// low 16 bits; the radius and the angle are read only, a parameter getter failing unless it hands a
// parameter out and a value getter giving the parameter's value in its stored unit.

#include "KVRIWFXExtremumPolar.h"
#include "KVRPylExtension.h"

class KVRWFXExtremumPolarExt : public KVRIWFXExtremumPolar {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtremumPolarExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtremumPolar_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtremumPolar, KVRWFXExtremumPolarExt)

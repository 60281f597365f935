#pragma once
// The advanced far selection ("WFXAdvancedFar"). Every attribute is read and written by name, and
// every method gives the by-name accessor's result. An orientation reads -1 only when -1 is stored;
// its setter compares with that reading, so it refuses only when the reading itself fails.

#include "KVRIWFXAdvancedFar.h"
#include "KVRPylExtension.h"

class KVRWFXAdvancedFarExt : public KVRIWFXAdvancedFar {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAdvancedFarExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXAdvancedFar_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAdvancedFar, KVRWFXAdvancedFarExt)

#pragma once
// A spiral ("WFXSpiral"). Its parameter getters report a parameter they cannot hand back.

#include "KVRIWFXSpiral.h"
#include "KVRPylExtension.h"

class KVRWFXSpiralExt : public KVRIWFXSpiral {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSpiralExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSpiral_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSpiral, KVRWFXSpiralExt)

#pragma once
// A connect curve ("WFXConnect"): plain accessors. Its orientations are booleans seen as +1 / -1:
// FALSE is +1, TRUE and nothing stored are -1, and every orientation but +1 stores TRUE. Feature
// getters and the trim flag keep the caller's value when nothing is stored.

#include "KVRIWFXConnect.h"
#include "KVRPylExtension.h"

class KVRWFXConnectExt : public KVRIWFXConnect {
    KVRPYL_DECLARE_EXTENSION(KVRWFXConnectExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXConnect_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXConnect, KVRWFXConnectExt)

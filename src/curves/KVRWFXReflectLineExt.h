#pragma once
// A reflect line ("WFXReflectLine"). Its orientations are stored as booleans, TRUE for +1.

#include "KVRIWFXReflectLine.h"
#include "KVRPylExtension.h"

class KVRWFXReflectLineExt : public KVRIWFXReflectLine {
    KVRPYL_DECLARE_EXTENSION(KVRWFXReflectLineExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXReflectLine_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXReflectLine, KVRWFXReflectLineExt)

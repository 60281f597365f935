#pragma once
// The extended loft ("WFXXLoft"): boolean operands, two offsets and a thickness mode, reached by
// the attribute names the module builds at load.

#include "KVRIWFXXLoft.h"
#include "KVRPylExtension.h"

class KVRWFXXLoftExt : public KVRIWFXXLoft {
    KVRPYL_DECLARE_EXTENSION(KVRWFXXLoftExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXXLoft_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXXLoft, KVRWFXXLoftExt)

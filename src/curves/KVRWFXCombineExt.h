#pragma once
// A combined curve ("WFXCombine"): plain accessors; the curve getters keep the caller's handle when
// nothing is stored, the solution getters always write.

#include "KVRIWFXCombine.h"
#include "KVRPylExtension.h"

class KVRWFXCombineExt : public KVRIWFXCombine {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCombineExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCombine_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCombine, KVRWFXCombineExt)

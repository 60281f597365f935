#pragma once
// An inversion ("WFXInverse"; local inversions answer it too). Invert flips +1 and -1, turns the
// unvalued reading 2 into +1, and keeps any other value; when the flip cannot be written it returns
// the orientation that stands.

#include "KVRIWFXInverse.h"
#include "KVRPylExtension.h"

class KVRWFXInverseExt : public KVRIWFXInverse {
    KVRPYL_DECLARE_EXTENSION(KVRWFXInverseExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXInverse_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXInverse, KVRWFXInverseExt)

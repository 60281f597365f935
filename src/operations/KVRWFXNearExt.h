#pragma once
// A near or far selection ("WFXNear"): plain accessors of its two elements and its type.

#include "KVRIWFXNear.h"
#include "KVRPylExtension.h"

class KVRWFXNearExt : public KVRIWFXNear {
    KVRPYL_DECLARE_EXTENSION(KVRWFXNearExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXNear_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXNear, KVRWFXNearExt)

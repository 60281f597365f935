#pragma once
// A helix ("WFXHelix"). Choosing a helix type marks the feature as using an option the older
// product generation cannot read, on every call.

#include "KVRIWFXHelix.h"
#include "KVRPylExtension.h"

class KVRWFXHelixExt : public KVRIWFXHelix {
    KVRPYL_DECLARE_EXTENSION(KVRWFXHelixExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXHelix_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXHelix, KVRWFXHelixExt)

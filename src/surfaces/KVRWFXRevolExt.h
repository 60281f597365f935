#pragma once
// A revolution ("WFXRevol"). Its limit types switch each limit's angle and angular offset opposite
// ways.

#include "KVRIWFXRevol.h"
#include "KVRPylExtension.h"

class KVRWFXRevolExt : public KVRIWFXRevol {
    KVRPYL_DECLARE_EXTENSION(KVRWFXRevolExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXRevol_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXRevol, KVRWFXRevolExt)

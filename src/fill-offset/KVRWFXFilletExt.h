#pragma once
// The fillet ("WFXFillet") as a whole: reading and switching its kind.

#include "KVRIWFXFillet.h"
#include "KVRPylExtension.h"

class KVRWFXFilletExt : public KVRIWFXFillet {
    KVRPYL_DECLARE_EXTENSION(KVRWFXFilletExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXFillet_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXFillet, KVRWFXFilletExt)

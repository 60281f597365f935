#pragma once
// A sphere ("WFXSphere"): plain storage, its limitation mode read as 0 or 1.

#include "KVRIWFXSphere.h"
#include "KVRPylExtension.h"

class KVRWFXSphereExt : public KVRIWFXSphere {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSphereExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSphere_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSphere, KVRWFXSphereExt)

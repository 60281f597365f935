#pragma once
// A silhouette ("WFXSilhouette"). Choosing reflect-line type 0 drops the origin, type 1 the shadow
// plane; no other type is taken.

#include "KVRIWFXSilhouette.h"
#include "KVRPylExtension.h"

class KVRWFXSilhouetteExt : public KVRIWFXSilhouette {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSilhouetteExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSilhouette_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSilhouette, KVRWFXSilhouetteExt)

#pragma once
// The type object of any family that keeps its kind in one (points, lines, planes, circles, sweeps,
// fillets, spheres), reached by the attribute's name so that one class serves all seven.

#include "KVRIWFXInternalTypeObjectOwner.h"
#include "KVRPylExtension.h"

class KVRWFXInternalTypeObjectOwnerExt : public KVRIWFXInternalTypeObjectOwner {
    KVRPYL_DECLARE_EXTENSION(KVRWFXInternalTypeObjectOwnerExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXInternalTypeObjectOwner_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXInternalTypeObjectOwner, KVRWFXInternalTypeObjectOwnerExt)

#pragma once
// A local inversion ("WFXInverseLocal"): asks its feature for the inversion interface and forwards to it. A
// feature that does not answer it raises the null-handle error out of both methods.

#include "KVRIWFXInverseLocal.h"
#include "KVRPylExtension.h"

class KVRIWFXInverseLocalExt : public KVRIWFXInverseLocal {
    KVRPYL_DECLARE_EXTENSION(KVRIWFXInverseLocalExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXInverseLocal_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXInverseLocal, KVRIWFXInverseLocalExt)

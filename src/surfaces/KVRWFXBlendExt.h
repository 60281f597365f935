#pragma once
// The blend's feature interface: its two limits (curve with closing point, support, transition,
// continuity, trim, border, tension), the coupling mode with the spine and the couplings it
// switches, the smoothing parameters, the ruled developable variant and the boolean operation.

#include "KVRIWFXBlend.h"
#include "KVRPylExtension.h"

class KVRWFXBlendExt : public KVRIWFXBlend {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBlendExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBlend_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBlend, KVRWFXBlendExt)

#pragma once
// The centre-and-radius circle (kind 0 of "WFXCircle", type object "WFXCircleCtrRad"): a centre and
// one size literal, a radius or a diameter after DiameterMode, on a support, with two reference
// directions in the circle's plane that the platform derives from the support when none is given.

#include "KVRIWFXCircleCtrRad.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCtrRadExt : public KVRIWFXCircleCtrRad {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCtrRadExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircleCtrRad_METHODS)

private:
    HRESULT ReadFirstDirection(KVRIWFXDirection_var& oDirection);
    void ComputeDefaultDirections();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCtrRad, KVRWFXCircleCtrRadExt)

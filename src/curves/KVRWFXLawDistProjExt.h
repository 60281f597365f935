#pragma once
// A law by distance to a projection ("WFXLawDistProj"): its inputs, scaling, units, orientation and normal
// plane. The law is evaluated elsewhere.

#include "KVRIWFXLawDistProj.h"
#include "KVRPylExtension.h"

class KVRWFXLawDistProjExt : public KVRIWFXLawDistProj {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLawDistProjExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXLawDistProj_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXLawDistProj, KVRWFXLawDistProjExt)

#pragma once
// The symmetry feature ("WFXSymmetry"): a mirror image about a point, a curve or a surface.

#include "KVRIWFXSymmetry.h"
#include "KVRPylExtension.h"

class KVRWFXSymmetryExt : public KVRIWFXSymmetry {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSymmetryExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSymmetry_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSymmetry, KVRWFXSymmetryExt)

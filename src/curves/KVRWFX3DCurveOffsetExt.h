#pragma once
// A 3D curve offset ("WFX3DCurveOffset"): plain accessors; the direction and the three parameters
// must be there to be read, and parameters are stored as the caller gives them.

#include "KVRIWFX3DCurveOffset.h"
#include "KVRPylExtension.h"

class KVRWFX3DCurveOffsetExt : public KVRIWFX3DCurveOffset {
    KVRPYL_DECLARE_EXTENSION(KVRWFX3DCurveOffsetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFX3DCurveOffset_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFX3DCurveOffset, KVRWFX3DCurveOffsetExt)

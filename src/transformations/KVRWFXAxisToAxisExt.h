#pragma once
// The axis-to-axis feature ("WFXAxisToAxis"): moves the element from one axis system ("AxisOrigin")
// to another ("Axis").

#include "KVRIWFXAxisToAxis.h"
#include "KVRPylExtension.h"

class KVRWFXAxisToAxisExt : public KVRIWFXAxisToAxis {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAxisToAxisExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXAxisToAxis_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAxisToAxis, KVRWFXAxisToAxisExt)

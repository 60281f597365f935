#pragma once
// A cylinder ("WFXCylinder"). Its mirrored extent is a relation made once, on the first request,
// and only switched afterwards.

#include "KVRIWFXCylinder.h"
#include "KVRPylExtension.h"

class KVRWFXCylinderExt : public KVRIWFXCylinder {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCylinderExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCylinder_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCylinder, KVRWFXCylinderExt)

#pragma once
// The rotation feature ("WFXRotate"): about an axis by an angle (rotation type 0), about an axis by
// the angle between two elements (1), or through three points (2).

#include "KVRIWFXRotate.h"
#include "KVRPylExtension.h"

class KVRWFXRotateExt : public KVRIWFXRotate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXRotateExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXRotate_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXRotate, KVRWFXRotateExt)

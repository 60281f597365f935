#pragma once
// The orient feature ("WFXOrient"): an element, a reference direction, an optional reference point
// and a sign, all stored by name. An element of several domains cannot keep a reference point.

#include "KVRIWFXOrient.h"
#include "KVRPylExtension.h"

class KVRWFXOrientExt : public KVRIWFXOrient {
    KVRPYL_DECLARE_EXTENSION(KVRWFXOrientExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXOrient_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXOrient, KVRWFXOrientExt)

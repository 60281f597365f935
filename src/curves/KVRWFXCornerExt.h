#pragma once
// A corner ("WFXCorner"): two elements rounded with a radius. Its multiple-solution manager reads
// the tangent orientations only while a solution index is chosen, so inverting an orientation keeps
// the tangent orientation in step with the index; and the direction is in force exactly while the
// type asks for one.

#include "KVRIWFXCorner.h"
#include "KVRPylExtension.h"

class KVRWFXCornerExt : public KVRIWFXCorner {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCornerExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCorner_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCorner, KVRWFXCornerExt)

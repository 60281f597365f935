#pragma once
// A grid face's readers: its reference, its signed step, its offset from the grid set's origin,
// whether it is an offset face, its direction, inversion flag, subset and grid set.

#include "KVRPylExtension.h"
#include "KVRWFXGrid.h"

class KVRWFXGridFaceExt : public KVRIWFXGridFace {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridFaceExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGridFace_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGridFace, KVRWFXGridFaceExt)

#pragma once
// A grid face's writers, with which its grid set sets it up and keeps it in step, and the getters of
// its step parameter, its side and its orientation mode.

#include "KVRPylExtension.h"
#include "KVRWFXGrid.h"

class KVRWFXGridFaceProtectedExt : public KVRIWFXGridFaceProtected {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridFaceProtectedExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGridFaceProtected_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGridFaceProtected, KVRWFXGridFaceProtectedExt)

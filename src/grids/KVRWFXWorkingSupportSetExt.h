#pragma once
// The working supports of a container, in the order they were added, and the active one, whose
// naming is announced to the set's listeners.

#include "KVRIWFXWorkingSupport.h"
#include "KVRPylExtension.h"

class KVRWFXWorkingSupportSetExt : public KVRIWFXWorkingSupportSet {
    KVRPYL_DECLARE_EXTENSION(KVRWFXWorkingSupportSetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXWorkingSupportSet_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXWorkingSupportSet, KVRWFXWorkingSupportSetExt)

#pragma once
// A grid subset's readers: its name, its faces (in increasing offset from the origin), split by
// side with their offsets, their counts, and its grid set. Its grid set makes every edit.

#include "KVRPylExtension.h"
#include "KVRWFXGrid.h"

class KVRWFXGridSubsetExt : public KVRIWFXGridSubset {
    KVRPYL_DECLARE_EXTENSION(KVRWFXGridSubsetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXGridSubset_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXGridSubset, KVRWFXGridSubsetExt)

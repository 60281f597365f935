#pragma once
// The extremum ("WFXExtremum"). Its getters never fail. An extremum type is shown as 1 or 0 and
// stored as +1 or -1; only a stored -1 reads 0. Setting the second or third direction first names
// the direction's component parameters after that direction's ratios in "KVRMixedFormNLS".

#include "KVRIWFXExtremum.h"
#include "KVRPylExtension.h"

class KVRWFXExtremumExt : public KVRIWFXExtremum {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtremumExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtremum_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtremum, KVRWFXExtremumExt)

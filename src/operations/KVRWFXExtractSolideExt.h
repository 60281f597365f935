#pragma once
// An extract ("WFXExtract"): its element, support, kind, complementary mode and federation flag,
// stored as given, and its three optional thresholds, whose activity is the parameter's own and
// is kept in step with the attribute's flag.

#include "KVRIWFXExtractSolide.h"
#include "KVRPylExtension.h"

class KVRWFXExtractSolideExt : public KVRIWFXExtractSolide {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtractSolideExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtractSolide_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtractSolide, KVRWFXExtractSolideExt)

#pragma once
// The up-to elements and up-to mode of an extract ("WFXExtract"): a list kept in the order of the
// adds, with no rule of its own on order or repeats, and a flag.

#include "KVRIWFXExtractSolideUpToElement.h"
#include "KVRPylExtension.h"

class KVRWFXExtractSolideUpToElementExt : public KVRIWFXExtractSolideUpToElement {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtractSolideUpToElementExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtractSolideUpToElement_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtractSolideUpToElement, KVRWFXExtractSolideUpToElementExt)

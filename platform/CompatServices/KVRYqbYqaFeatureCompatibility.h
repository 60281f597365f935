#pragma once
// Marks a feature as using an option the older product generation cannot read, so that saving for
// that generation can warn. The mark is kept on the feature; each call is journaled.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRYqbYqaFeatureCompatibility {
public:
    explicit KVRYqbYqaFeatureCompatibility(const KVRISpecObject_var& feature) : feature_(feature) {}

    // E_FAIL for a null feature.
    HRESULT MakeYqaYqbHzqbIncompatible();

private:
    KVRISpecObject_var feature_;
};

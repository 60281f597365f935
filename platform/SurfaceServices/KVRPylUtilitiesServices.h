#pragma once
// Spec utilities of surface modelling.

#include "KVRISpecObject.h"

class KVR_PLATFORM_API KVRPylUtilitiesServices {
public:
    // Removes the feature from its container: it is marked deleted, detached from its owner, its
    // aggregated sub-features go too, and every reference to it reads null afterwards.
    static HRESULT Remove(const KVRISpecObject_var& feature);
};

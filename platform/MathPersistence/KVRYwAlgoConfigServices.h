#pragma once
// Reaching the software configuration of a feature.

#include "KVRSoftwareConfiguration.h"
#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRYwAlgoConfigServices {
public:
    // S_OK with the feature's configuration AddRef'd for the caller, and `flag` = whether the
    // caller is to store its levels in it (host kit, default 0). E_FAIL with a null configuration
    // and flag 0 for a null feature, an object that is not a feature, or under the "no
    // configuration" switch. Whatever `config` held before is overwritten, not released.
    static HRESULT GetConfiguration(const KVRISpecObject_var& feature, KVRSoftwareConfiguration*& config,
                                    int& flag);
    // The same configuration, AddRef'd, or null.
    static KVRSoftwareConfiguration* GetConfiguration(const KVRISpecObject_var& feature);
};

namespace kvr {
// Fault switch: no feature has a configuration.
KVR_PLATFORM_API void SetNoConfiguration(bool on);
} // namespace kvr

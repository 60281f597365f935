#pragma once
// Software configurations: the algorithm level a feature was built at. Behaviour that changed
// between releases reads the level stored for the change (a modification, named by a GUID) and
// keeps the old behaviour below it. A configuration made with `new` is a default one: every level
// is 0.

#include "KVRTypes.h"

#include <map>
#include <string>

struct KVR_PLATFORM_API KVRSoftwareModification {
    // The modification named `guid`; a null guid gives the unknown modification (empty id).
    static KVRSoftwareModification GetModification(const char* guid);
    bool IsKnown() const { return !id.empty(); }

    std::string id;
};

// Counted by hand (AddRef, Release), not through KVRBaseUnknown: callers own what they were given
// and Release it. The platform counts every reference it hands out or that a caller takes
// (construction, AddRef, GetConfiguration) and every Release, so tests can check the balance.
class KVR_PLATFORM_API KVRSoftwareConfiguration {
public:
    KVRSoftwareConfiguration();
    KVRSoftwareConfiguration(const KVRSoftwareConfiguration&) = delete;
    KVRSoftwareConfiguration& operator=(const KVRSoftwareConfiguration&) = delete;

    void AddRef();
    void Release();

    // 0 for a modification without a stored level, the unknown one included.
    int GetModificationLevel(const KVRSoftwareModification& modification) const;

    // Platform side. A configuration that belongs to a feature's script: the feature names it in
    // the journal (identity only, never dereferenced); its levels are the host kit's.
    static KVRSoftwareConfiguration* MakeOwned(const void* feature);
    void ReleaseOwned();
    const void* Feature() const { return feature_; }
    void SetLevel(const std::string& guid, int level) { levels_[guid] = level; }
    // The configuration is handed to a caller (counted as taken).
    KVRSoftwareConfiguration* HandOut();
    int transfoLevelStores = 0;

private:
    struct Owned {};
    explicit KVRSoftwareConfiguration(Owned, const void* feature);
    ~KVRSoftwareConfiguration();
    void Drop();

    long refs_ = 1;
    const void* feature_ = nullptr;
    std::map<std::string, int> levels_;
};

namespace kvr {
// References taken (constructions, AddRef, hand-outs) and Release calls since the last reset.
KVR_PLATFORM_API long ConfigurationAcquires();
KVR_PLATFORM_API long ConfigurationReleases();
KVR_PLATFORM_API void ResetConfigurationCounts();
} // namespace kvr

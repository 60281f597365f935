#pragma once
// The data a topological operator runs with: the software configuration it follows and the
// journal it reports to (none here). The caller makes it and deletes it; the platform counts both,
// so tests can tell that an operation released what it made.

#include "KVRSoftwareConfiguration.h"

// The journal an operator reports the cells it makes and deletes to. The stand-in's records
// nothing: tests only tell which journal an operator saw.
class KVRTopJournal {};

class KVR_PLATFORM_API KVRTopData {
public:
    explicit KVRTopData(KVRSoftwareConfiguration* configuration = nullptr, KVRTopJournal* journal = nullptr);
    ~KVRTopData();
    KVRTopData(const KVRTopData&) = delete;
    KVRTopData& operator=(const KVRTopData&) = delete;

    // Not AddRef'd: the caller keeps the configuration alive while the data lives.
    KVRSoftwareConfiguration* GetSoftwareConfiguration() const { return configuration_; }
    KVRTopJournal* GetJournal() const { return journal_; }
    void SetJournal(KVRTopJournal* journal) { journal_ = journal; }

private:
    KVRSoftwareConfiguration* configuration_;
    KVRTopJournal* journal_;
};

namespace kvr {
// Topological data made and deleted since the last reset.
KVR_PLATFORM_API long TopDataMade();
KVR_PLATFORM_API long TopDataDeleted();
KVR_PLATFORM_API void ResetTopDataCounts();
} // namespace kvr

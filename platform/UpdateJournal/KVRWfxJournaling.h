#pragma once
// The update journal of features an operation creates automatically. A caller checks that the
// journal is active, then makes a journal entry of the creation's kind, opens the log, records the
// creation, refreshes the log state and drops the entry.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRWfxJournaling {
public:
    KVRWfxJournaling() = default;
    KVRWfxJournaling(const KVRWfxJournaling&) = delete;
    KVRWfxJournaling& operator=(const KVRWfxJournaling&) = delete;
    ~KVRWfxJournaling();

    // Non-zero while the host keeps the journal (off unless the host switched it on).
    static int TstIsJournalActif();
    void ForceOpenLog();
    void RemiseAJourEtatLog();
};

class KVR_PLATFORM_API KVRWfxExtractJournaling : public KVRWfxJournaling {
public:
    HRESULT CreationExtract(const KVRISpecObject_var& iCreated, const KVRISpecObject_var& iOther);
};

class KVR_PLATFORM_API KVRWfxBoundaryJournaling : public KVRWfxJournaling {
public:
    HRESULT CreationBoundary(const KVRISpecObject_var& iCreated, const KVRISpecObject_var& iOther);
};

namespace kvr {
// Host side: whether the journal is active.
KVR_PLATFORM_API void SetUpdateJournalActive(bool on);
} // namespace kvr

#pragma once
// Live-object bookkeeping and the journal of effects the module cannot observe itself. Tests read
// both through the host kit; platform objects feed them.

#include "KVRTypes.h"

#include <string>
#include <vector>

enum class KVRLiveCategory : int {
    Object,
    Extension,
    Tie,
    Feature,
    Literal,
    Key,
    List,
    Error,
    Geometry,
    Container,
    Facet,
    Immortal, // catalog keys and the like: never counted as live
    Count_
};

namespace kvr {

KVR_PLATFORM_API void LiveAdd(KVRLiveCategory category, int delta);
KVR_PLATFORM_API long LiveCount(KVRLiveCategory category);
KVR_PLATFORM_API long LiveTotal();

struct JournalEntry {
    std::string service;
    const void* subject = nullptr;
    bool subjectIsExtension = false;
    std::vector<std::string> args;
};

KVR_PLATFORM_API void JournalRecord(JournalEntry entry);
// Entries of the edit paths (store writes, literal clean-up, factory creators) grow with the number
// of edits: they are recorded only while a test asks for them.
KVR_PLATFORM_API void SetJournalEdits(bool on);
KVR_PLATFORM_API bool JournalEdits();
KVR_PLATFORM_API const std::vector<JournalEntry>& Journal();
KVR_PLATFORM_API void JournalClear();

} // namespace kvr

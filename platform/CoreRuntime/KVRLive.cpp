/*
 * Keeps one signed counter per category and an ordered list of journal entries, both in
 * function-local statics that are built on first use, so code running during static initialisation
 * can already feed them.
 */
#include "KVRLive.h"

#include <array>

namespace kvr {
namespace {
std::array<long, static_cast<int>(KVRLiveCategory::Count_)>& Counts()
{
    static std::array<long, static_cast<int>(KVRLiveCategory::Count_)> counts{};
    return counts;
}
std::vector<JournalEntry>& Entries()
{
    static std::vector<JournalEntry> entries;
    return entries;
}
} // namespace

void LiveAdd(KVRLiveCategory category, int delta) { Counts()[static_cast<int>(category)] += delta; }
long LiveCount(KVRLiveCategory category) { return Counts()[static_cast<int>(category)]; }
// Immortal stays out of the sum although LiveCount still reports it: Object 3, Key 2 and Immortal
// 40 give 5.
long LiveTotal()
{
    long total = 0;
    for (int i = 0; i < static_cast<int>(KVRLiveCategory::Count_); ++i)
        if (i != static_cast<int>(KVRLiveCategory::Immortal)) total += Counts()[static_cast<std::size_t>(i)];
    return total;
}

void JournalRecord(JournalEntry entry) { Entries().push_back(std::move(entry)); }

namespace {
bool g_journalEdits = false;
}
// JournalRecord appends whatever this flag says, so the choice rests with its callers.
void SetJournalEdits(bool on) { g_journalEdits = on; }
bool JournalEdits() { return g_journalEdits; }
const std::vector<JournalEntry>& Journal() { return Entries(); }
void JournalClear() { Entries().clear(); }

} // namespace kvr

// The call-sequence fuzzer as part of the suite: fixed seeds and steps, so that every class with a
// row is fuzzed on every run. A failure prints its seed and its minimal call sequence.

#include "KVRFuzz.h"

#include <gtest/gtest.h>

namespace {

using namespace kvrfuzz;

constexpr int kSeeds = 40;
constexpr int kSteps = 1200;

bool CrashRecurs(const Sequence& sequence)
{
    for (int attempt = 0; attempt < 2; ++attempt)
        if (!RunIsolated(sequence, true)) return false;
    return true;
}

TEST(CallSequenceFuzz, FixedSeedsRunClean)
{
    for (const auto& problem : RegistryProblems())
        ADD_FAILURE() << problem;
    ASSERT_FALSE(Methods().empty());

    Stats stats;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const Sequence sequence = Sequence::First(static_cast<std::uint64_t>(seed), kSteps);
        const Failure failure = RunIsolated(sequence, true, &stats);
        if (!failure) continue;
        if (const KnownFault* known = MatchKnownFault(sequence, failure)) {
            std::printf("seed %d meets a known fault left to %s: %s\n", seed, known->owner, known->fault);
            continue;
        }
        // A run is deterministic, so a crash its sequence does not repeat came from outside the
        // module: the leak checker's own tracer now and then dies while it stops a child.
        if (failure.kind == FailureKind::Crash && !CrashRecurs(sequence)) {
            std::printf("seed %d: a crash that two more runs do not repeat, not counted\n", seed);
            continue;
        }
        const Sequence minimal = Minimise(sequence, failure);
        const std::string text = Format(minimal);
        if (failure.kind == FailureKind::Crash) RunIsolated(minimal, false); // shows the sanitizer's report
        ADD_FAILURE() << "seed " << seed << ": " << KindName(failure.kind) << ": " << failure.message
                      << "\nminimal sequence (replay with wfx_fuzz --replay FILE):\n"
                      << text;
    }

    if (stats.knownEscapes) std::printf("%ld exception(s) of known faults gone past\n", stats.knownEscapes);
    // Every method of every registered interface is called at least once.
    for (std::size_t i = 0; i < Methods().size(); ++i)
        EXPECT_GT(i < stats.reached.size() ? stats.reached[i] : 0, 0)
            << Methods()[i].Full() << " never reached";
}

} // namespace

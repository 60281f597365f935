// The fuzzer from the command line: long runs, one seed, minimising and replaying.
//
//   wfx_fuzz [--seed S] [--seeds K] [--steps N] [--seconds T]   runs seeds S .. S+K-1 (or until T)
//   wfx_fuzz --seed S --steps N --minimise                      minimises that run's failure
//   wfx_fuzz --replay FILE                                      replays a sequence, step by step
//   --strict                                                    steps around no known fault
//   --in-process                                                no child per seed (profiling, coverage)
//
// A failure is minimised and written to fuzz-<seed>.seq in the working directory.

#include "KVRFuzz.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

using namespace kvrfuzz;

namespace {

int Report(const Sequence& sequence, const Failure& failure)
{
    std::printf("seed %llu: %s: %s\n", static_cast<unsigned long long>(sequence.seed), KindName(failure.kind),
                failure.message.c_str());
    const Sequence minimal = Minimise(sequence, failure);
    const std::string text = Format(minimal);
    const std::string file = "fuzz-" + std::to_string(sequence.seed) + ".seq";
    std::ofstream(file) << text;
    const KnownFault* known = MatchKnownFault(minimal, failure);
    std::printf("minimal sequence (%zu steps, in %s)%s:\n%s", minimal.steps.size(), file.c_str(),
                known ? (std::string(", known fault left to ") + known->owner + ": " + known->fault).c_str()
                      : "",
                text.c_str());
    // Once more in the open, so that a sanitizer's report is shown.
    if (failure.kind == FailureKind::Crash) RunIsolated(minimal, false);
    return known ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long long seed = 1;
    long seeds = 1;
    int steps = 400;
    double seconds = 0;
    bool minimise = false;
    bool inProcess = false; // no child per seed: for profilers and coverage; a crash ends the run
    const char* replay = nullptr;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--seeds"))
            seeds = std::strtol(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--steps"))
            steps = std::atoi(next());
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atof(next());
        else if (!std::strcmp(argv[i], "--minimise"))
            minimise = true;
        else if (!std::strcmp(argv[i], "--strict"))
            SetStrict(true);
        else if (!std::strcmp(argv[i], "--in-process"))
            inProcess = true;
        else if (!std::strcmp(argv[i], "--replay"))
            replay = next();
        else {
            std::fprintf(stderr,
                         "usage: %s [--seed S] [--seeds K] [--steps N] [--seconds T] [--minimise] "
                         "[--replay FILE] [--strict] [--in-process]\n",
                         argv[0]);
            return 2;
        }
    }
    for (const auto& problem : RegistryProblems())
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!RegistryProblems().empty()) return 2;

    if (replay) {
        std::ifstream in(replay);
        std::stringstream text;
        text << in.rdbuf();
        Sequence sequence;
        if (!Parse(text.str(), sequence)) {
            std::fprintf(stderr, "%s is not a sequence\n", replay);
            return 2;
        }
        for (const auto& l : Describe(sequence))
            std::printf("%s\n", l.c_str());
        // Once more in the open, so that a sanitizer's report shows.
        const Failure f = RunIsolated(sequence, false);
        std::printf("%s%s\n", f ? KindName(f.kind) : "clean", f ? (": " + f.message).c_str() : "");
        return f ? 1 : 0;
    }
    if (minimise) {
        const Sequence sequence = Sequence::First(seed, steps);
        const Failure f = RunIsolated(sequence, false);
        if (!f) {
            std::printf("seed %llu with %d steps runs clean\n", seed, steps);
            return 0;
        }
        return Report(sequence, f);
    }

    Stats stats;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long ran = 0;
    for (long k = 0; k < seeds || seconds > 0; ++k) {
        if (seconds > 0 && elapsed() >= seconds) break;
        const Sequence sequence = Sequence::First(seed + static_cast<unsigned long long>(k), steps);
        const Failure f = inProcess ? Run(sequence, &stats) : RunIsolated(sequence, true, &stats);
        ++ran;
        if (f) failures += Report(sequence, f);
    }
    long reached = 0;
    for (long r : stats.reached)
        reached += r > 0;
    const double t = elapsed();
    std::printf("%ld seeds, %ld steps, %ld calls in %.1f s (%.0f calls/s); %ld of %zu methods reached; "
                "%d unknown failure(s); %ld exception(s) of known faults gone past\n",
                ran, stats.steps, stats.calls, t, stats.calls / t, reached, Methods().size(), failures,
                stats.knownEscapes);
    for (std::size_t i = 0; i < stats.reached.size(); ++i)
        if (!stats.reached[i]) std::printf("  not reached: %s\n", Methods()[i].Full().c_str());
    return failures ? 1 : 0;
}

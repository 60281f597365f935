// The grid set's bulk edit as the number of faces grows: made from none, re-stepped in place, and
// all taken away, with the faces in one subset or spread over three. Each face costs a constant
// number of store calls: offsets are walked once per listing, a step parameter is found among the
// few magnitudes in use, the steps freed by a pass are released once at its end, and the faces taken
// away from the outside are found on chains read once for the whole removal.

#include "../tests/grids/KVRGridBuild.h"
#include "KVRIWFXGridSet.h"
#include "KVRPlatformTest.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// n offsets, half of them negative, `step` apart, named after one or three subsets.
struct Request {
    KVRRawColldouble offsets;
    KVRListValKVRUnicodeString names;
    Request(int n, double step, int subsets)
    {
        static const char* const kNames[] = {"A", "B", "C"};
        for (int i = 0; i < n; ++i) {
            const int rank = i / 2 + 1;
            offsets.Append(i % 2 ? -rank * step : rank * step);
            names.Append(kNames[subsets == 1 ? 0 : rank % 3]);
        }
    }
};

struct GridSet {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRGridBuild::Grid grid = KVRGridBuild::Build(container, {});
    KVRIWFXGridSet_var set = grid.As<KVRIWFXGridSet>();
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int subsets : {1, 3})
        for (int n : {10, 100, 1000})
            b->Args({n, subsets});
}

void BM_GridSet_SetOffsets_FromNone(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    const Request request(n, 1.0, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        GridSet g;
        state.ResumeTiming();
        if (g.set->SetOffsets(request.offsets, request.names) != S_OK)
            return state.SkipWithError("edit failed");
        state.PauseTiming();
        g = GridSet();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_SetOffsets_FromNone)->Apply(Sizes)->Complexity(benchmark::oN);

// Every face takes a new step each time, the steps alternating between two magnitudes.
void BM_GridSet_SetOffsets_Restepped(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    const int subsets = static_cast<int>(state.range(1));
    const Request narrow(n, 1.0, subsets), wide(n, 2.0, subsets);
    GridSet g;
    if (g.set->SetOffsets(narrow.offsets, narrow.names) != S_OK) return state.SkipWithError("set-up failed");
    bool toWide = true;
    for (auto _ : state) {
        const Request& r = toWide ? wide : narrow;
        if (g.set->SetOffsets(r.offsets, r.names) != S_OK) return state.SkipWithError("edit failed");
        toWide = !toWide;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_SetOffsets_Restepped)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_GridSet_SetOffsets_ToNone(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    const Request request(n, 1.0, static_cast<int>(state.range(1)));
    const Request none(0, 1.0, 1);
    for (auto _ : state) {
        state.PauseTiming();
        GridSet g;
        if (g.set->SetOffsets(request.offsets, request.names) != S_OK)
            return state.SkipWithError("set-up failed");
        state.ResumeTiming();
        if (g.set->SetOffsets(none.offsets, none.names) != S_OK) return state.SkipWithError("edit failed");
        state.PauseTiming();
        g = GridSet();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_SetOffsets_ToNone)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

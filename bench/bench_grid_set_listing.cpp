// A grid set as it grows: listing its sides with their offsets walks each chain once from the
// outermost faces and sums the steps in one pass, and a new direction is written once on the grid
// set and once on each face, so both grow linearly with the number of faces.

#include "../tests/grids/KVRGridBuild.h"
#include "KVRIWFXDirection.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// n faces at -n/2 .. n/2 - 1 (the zero face among them), spread over `subsets` subsets in turn.
struct GridSet {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRGridBuild::Grid grid;
    KVRIWFXGridSet_var set;

    GridSet(int n, int subsets)
    {
        std::vector<KVRGridBuild::FaceSpec> specs;
        for (int i = 0; i < n; ++i)
            specs.push_back({double(i - n / 2), std::string(1, char('A' + i % subsets))});
        grid = KVRGridBuild::Build(container, specs);
        set = grid.As<KVRIWFXGridSet>();
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int subsets : {1, 3})
        for (int n : {10, 100, 1000})
            b->Args({n, subsets});
}

void BM_GridSet_ListSideFacesWithOffsets(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    GridSet g(n, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        KVRListValKVRISpecObject_var negatives, positives;
        KVRIWFXGridFace_var zero;
        KVRRawColldouble negativeOffsets, positiveOffsets;
        if (FAILED(g.set->ListSideFacesWithOffsets(negatives, zero, positives, negativeOffsets,
                                                   positiveOffsets)) ||
            negatives.Size() + positives.Size() + 1 != n)
            return state.SkipWithError("not every face listed");
        benchmark::DoNotOptimize(positiveOffsets);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_ListSideFacesWithOffsets)->Apply(Sizes)->Complexity(benchmark::oN);

// Two directions in turn, so that every call writes the grid set and every face.
void BM_GridSet_SetDirection(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    GridSet g(n, static_cast<int>(state.range(1)));
    const KVRIWFXDirection_var directions[2] = {
        KVRIWFXDirection_var(KVRPlatformTest::CreateFeature(g.container, "WFXDirection")),
        KVRIWFXDirection_var(KVRPlatformTest::CreateFeature(g.container, "WFXDirection"))};
    int turn = 0;
    for (auto _ : state) {
        if (g.set->SetDirection(directions[turn ^= 1]) != S_OK) return state.SkipWithError("not written");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_SetDirection)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

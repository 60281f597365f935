// A face inserted in the middle of a grid set of n faces: the neighbours are found in one listing
// with offsets, the subset position in one walk of its "Faces" and the step by stored value, so the
// time per insertion grows linearly with n. The face is taken out again untimed.

#include "../tests/grids/KVRGridBuild.h"
#include "bench_timing.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

void BM_GridSet_InsertFaceAtOffset(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    const KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    std::vector<KVRGridBuild::FaceSpec> specs;
    for (int i = 0; i < n; ++i)
        specs.push_back({double(i), "A"});
    KVRGridBuild::Grid g = KVRGridBuild::Build(container, specs);
    const KVRIWFXGridSet_var set = g.As<KVRIWFXGridSet>();
    const KVRIWFXGridSubset_var subset{g.subsets.at("A")};
    const double offset = n / 2 + 0.5;
    for (auto _ : state) {
        KVRISpecObject_var face;
        HRESULT hr = E_FAIL;
        state.SetIterationTime(TimeOf([&] { hr = set->InsertFaceAtOffset(offset, subset, face); }));
        if (hr != S_OK || set->RemoveFace(face) != S_OK) return state.SkipWithError("not placed");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_InsertFaceAtOffset)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

} // namespace

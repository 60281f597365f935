// A face inserted in the middle of a grid set of n faces: the neighbours are found in one listing
// with offsets, the subset position in one walk of its "Faces" and the step by stored value, so the
// time per insertion grows linearly with n.
//
// Between insertions, untimed, the face is removed and the face beyond it given its step back:
// removing a face keeps the steps of the faces beyond, so after the removal they sit half a step
// nearer to the origin and the next insertion would meet a face at its offset. A face at -0.5
// keeps the half step in use, so every insertion finds it rather than making a new parameter.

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
    // n faces: -0.5, then 0, 1, ... n - 2 a step of 1.0 apart.
    std::vector<KVRGridBuild::FaceSpec> specs{{-0.5, "A"}};
    for (int i = 0; i < n - 1; ++i)
        specs.push_back({double(i), "A"});
    KVRGridBuild::Grid g = KVRGridBuild::Build(container, specs);
    const KVRIWFXGridSet_var set = g.As<KVRIWFXGridSet>();
    const KVRIWFXGridSubset_var subset{g.subsets.at("A")};
    const int below = (n - 1) / 2;
    const double offset = below + 0.5;
    const KVRIWFXGridFace_var beyond{g.Face(below + 1)};
    for (auto _ : state) {
        KVRISpecObject_var face;
        HRESULT hr = E_FAIL;
        state.SetIterationTime(TimeOf([&] { hr = set->InsertFaceAtOffset(offset, subset, face); }));
        if (hr != S_OK) return state.SkipWithError("not placed");
        if (set->RemoveFace(face) != S_OK || set->SetFaceStep(beyond, 1.0) != S_OK)
            return state.SkipWithError("not taken out again");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSet_InsertFaceAtOffset)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

} // namespace

// Grid faces and subsets as the grid grows: a subset's faces listed with their offsets and split by
// side walk each face's chain once for the whole list (the faces nearer to the origin tell the later
// ones their offsets), so the time per call grows linearly with the number of faces on both sides;
// the outermost face's own offset walks its chain, linear in its length.

#include "../tests/grids/KVRGridBuild.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// n faces in one subset, from -n/2 to n/2, the zero face among them.
struct Grid {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRGridBuild::Grid grid;
    explicit Grid(int n)
    {
        std::vector<KVRGridBuild::FaceSpec> specs;
        for (int i = 0; i < n; ++i)
            specs.push_back({double(i - n / 2), "A"});
        grid = KVRGridBuild::Build(container, specs);
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {10, 100, 1000})
        b->Arg(n);
}

void BM_GridSubset_GetFacesWithOffsets(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Grid g(n);
    const KVRIWFXGridSubset_var subset(g.grid.subsets.at("A"));
    for (auto _ : state) {
        KVRListValKVRISpecObject_var faces;
        KVRRawColldouble offsets;
        if (subset->GetFacesWithOffsets(faces, offsets) != S_OK || offsets.Size() != n)
            return state.SkipWithError("not every face listed");
        benchmark::DoNotOptimize(offsets);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSubset_GetFacesWithOffsets)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_GridSubset_CountFacesBySide(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Grid g(n);
    const KVRIWFXGridSubset_var subset(g.grid.subsets.at("A"));
    for (auto _ : state) {
        int negatives = 0, positives = 0;
        KVRBoolean zero = 0;
        if (subset->CountFacesBySide(negatives, zero, positives) != S_OK || negatives + positives + 1 != n)
            return state.SkipWithError("wrong counts");
        benchmark::DoNotOptimize(negatives);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridSubset_CountFacesBySide)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_GridFace_GetOffsetFromOrigin(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Grid g(n);
    const KVRIWFXGridFace_var outermost(g.grid.faces.begin()->second);
    for (auto _ : state) {
        double offset = 0.0;
        if (outermost->GetOffsetFromOrigin(offset) != S_OK || offset != double(-n / 2))
            return state.SkipWithError("wrong offset");
        benchmark::DoNotOptimize(offset);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GridFace_GetOffsetFromOrigin)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

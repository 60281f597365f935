// The fill's outer boundary as it grows: listing the boundaries, finding a curve's position and
// giving a curve a support each walk the stored entries once, reading each entry in place, so the
// time per call grows linearly with the number of boundaries. Every other entry already has a
// support, so the walks meet both forms of entry.

#include "KVRIWFXFill.h"
#include "KVRPlatformTest.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <vector>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// A fill of n boundaries, the odd ones with a support; the last one is bare.
struct Fill {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXFill");
    KVRIWFXFill_var fill{feature};
    std::vector<KVRISpecObject_var> curves;
    KVRISpecObject_var support = KVRPlatformTest::CreateFeature(container, "WFXPoint");

    explicit Fill(int n)
    {
        for (int i = 0; i < n; ++i) {
            curves.push_back(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
            fill->AddBoundary(curves.back());
        }
        for (int i = 0; i + 1 < n; i += 2)
            fill->SetBoundarySupport(curves[static_cast<std::size_t>(i)], support);
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {10, 100, 1000})
        b->Arg(n);
}

void BM_Fill_GetBoundaries(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Fill fill(n);
    for (auto _ : state) {
        KVRListValKVRISpecObject_var curves, supports;
        fill.fill->GetBoundaries(curves, supports);
        if (curves.Size() != n) return state.SkipWithError("not every boundary listed");
        benchmark::DoNotOptimize(curves);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Fill_GetBoundaries)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_Fill_GetBoundaryPosition(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Fill fill(n);
    const KVRISpecObject_var last = fill.curves.back();
    for (auto _ : state) {
        int position = 0;
        fill.fill->GetBoundaryPosition(last, position);
        if (position != n) return state.SkipWithError("wrong position");
        benchmark::DoNotOptimize(position);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Fill_GetBoundaryPosition)->Apply(Sizes)->Complexity(benchmark::oN);

// The last curve's entry converted each time; the boundary it made is put out of the way untimed.
void BM_Fill_SetBoundarySupport(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Fill fill(n);
    const KVRISpecObject_var last = fill.curves.back();
    for (auto _ : state) {
        if (FAILED(fill.fill->SetBoundarySupport(last, fill.support))) return state.SkipWithError("refused");
        state.PauseTiming();
        const KVRISpecObject_var made = KVRPlatformTest::Object(fill.feature, "Boundary", n);
        fill.fill->ReplaceBoundary(last, n);
        KVRPlatformTest::Remove(made);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Fill_SetBoundarySupport)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

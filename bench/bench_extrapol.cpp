// The extrapolation's boundaries as they grow: appending one, listing them and removing half of
// them given as a list each walk the elements once, and the given list is looked up rather than
// scanned per element, so the time per call grows linearly with the number of elements.

#include "KVRIWFXExtrapol.h"
#include "KVRPlatformTest.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <memory>
#include <vector>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// An extrapolation of n elements, each with a boundary of its own.
struct Extrapol {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXExtrapol");
    KVRIWFXExtrapol_var extrapol{feature};
    std::vector<KVRISpecObject_var> boundaries;

    explicit Extrapol(int n)
    {
        for (int i = 1; i <= n; ++i) {
            boundaries.push_back(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
            extrapol->SetBoundaryAt(i, boundaries.back());
        }
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {10, 100, 1000})
        b->Arg(n);
}

// The element appended is taken out again untimed.
void BM_Extrapol_SetBoundaryAtEnd(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Extrapol e(n);
    const KVRISpecObject_var extra = KVRPlatformTest::CreateFeature(e.container, "WFXPoint");
    for (auto _ : state) {
        if (FAILED(e.extrapol->SetBoundaryAt(n + 1, extra))) return state.SkipWithError("refused");
        state.PauseTiming();
        e.extrapol->RemoveBoundaryAt(n + 1);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Extrapol_SetBoundaryAtEnd)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_Extrapol_GetBoundaries(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Extrapol e(n);
    for (auto _ : state) {
        KVRListValKVRISpecObject_var list;
        e.extrapol->GetBoundaries(list);
        if (list.Size() != n) return state.SkipWithError("not every boundary listed");
        benchmark::DoNotOptimize(list);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Extrapol_GetBoundaries)->Apply(Sizes)->Complexity(benchmark::oN);

// Every other boundary given; the extrapolation is built again untimed.
void BM_Extrapol_RemoveBoundaries(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Extrapol>(n);
        KVRListValKVRISpecObject_var half;
        for (int i = 0; i < n; i += 2)
            half.Append(e->boundaries[static_cast<std::size_t>(i)]);
        state.ResumeTiming();
        if (FAILED(e->extrapol->RemoveBoundaries(half))) return state.SkipWithError("refused");
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Extrapol_RemoveBoundaries)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

// The join's element list as it grows: an append counts the list once, a removal of the first
// element reads the first entry before and after and sends one notice, and a position is one walk
// of the list, so each call grows at most linearly with the number of elements.

#include "KVRIWFXAssemble.h"
#include "KVRPlatformTest.h"
#include "KVRPlatformTestCurves.h"
#include "bench_timing.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// A join of n elements that answers a notifier.
struct Join {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXAssemble");
    KVRIWFXAssemble_var join{feature};
    KVRISpecObject_var extra = KVRPlatformTest::CreateFeature(container, "WFXPoint");

    explicit Join(int n)
    {
        KVRPlatformTest::AttachNotifier(feature);
        for (int i = 0; i < n; ++i)
            join->AddElement(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
        KVRPlatformTest::ClearJournal();
    }
};

void BM_Join_AddElement(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Join join(n);
    for (auto _ : state) {
        HRESULT hr = E_FAIL;
        state.SetIterationTime(TimeOf([&] { hr = join.join->AddElement(join.extra); }));
        if (hr != S_OK || join.join->RemoveElement(n + 1) != S_OK) return state.SkipWithError("edit failed");
        KVRPlatformTest::ClearJournal();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Join_AddElement)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Complexity(benchmark::oN);

void BM_Join_RemoveFirstElement(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Join join(n);
    for (auto _ : state) {
        KVRISpecObject_var first;
        join.join->GetElement(first, 1);
        HRESULT hr = E_FAIL;
        state.SetIterationTime(TimeOf([&] { hr = join.join->RemoveElement(1); }));
        if (hr != S_OK || join.join->AddElement(first) != S_OK) return state.SkipWithError("edit failed");
        KVRPlatformTest::ClearJournal();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Join_RemoveFirstElement)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

void BM_Join_GetElementPosition(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Join join(n);
    KVRISpecObject_var last;
    join.join->GetElement(last, n);
    for (auto _ : state) {
        int position = 0;
        join.join->GetElementPosition(last, position);
        benchmark::DoNotOptimize(position);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Join_GetElementPosition)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

} // namespace

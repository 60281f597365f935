// A split with n cutting elements, each with its intersection feature: replacing the element to
// cut and switching the result type to solid list the split's intersections once per call and
// reach each one by its second element, so the time per call grows linearly with n.

#include "KVRIWFXSplit.h"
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

struct Split {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXSplit");
    KVRIWFXSplit_var split{feature};
    KVRISpecObject_var a = KVRPlatformTest::CreateFeature(container, "WFXPoint");
    KVRISpecObject_var b = KVRPlatformTest::CreateFeature(container, "WFXPoint");
    bool ready = false;

    explicit Split(int n)
    {
        split->SetElemToCut(a);
        for (int i = 0; i < n; ++i)
            split->AddCuttingElem(KVRPlatformTest::CreateFeature(container, "WFXPoint"), i % 2 ? -1 : 1);
        ready = SUCCEEDED(split->SetIntersectionsComputation(TRUE)) &&
                KVRPlatformTest::Count(feature, "Intersections") == n;
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {10, 100, 500})
        b->Arg(n);
}

void BM_Split_SetElemToCut(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Split s(n);
    if (!s.ready) return state.SkipWithError("intersections not made");
    bool first = true;
    for (auto _ : state) {
        if (FAILED(s.split->SetElemToCut(first ? s.b : s.a))) return state.SkipWithError("refused");
        first = !first;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Split_SetElemToCut)->Apply(Sizes)->Complexity(benchmark::oN);

// Alternating, so each TRUE marks every intersection and each FALSE writes only the flag.
void BM_Split_SetResultType(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Split s(n);
    if (!s.ready) return state.SkipWithError("intersections not made");
    KVRBoolean solid = TRUE;
    for (auto _ : state) {
        if (FAILED(s.split->SetResultType(solid))) return state.SkipWithError("refused");
        solid = !solid;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Split_SetResultType)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

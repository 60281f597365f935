// The multi-extract as its constraints grow: an add walks the stored entries once to find the
// element (held last, so the walk goes to the end, or not held at all, so a constraint is made and
// appended), and the element list reads each entry once, so the time per call grows linearly with
// the number of constraints.

#include "KVRIWFXExtractMulti.h"
#include "KVRLiteral.h"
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

// A multi-extract of n constraints, each made by an add.
struct MultiExtract {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXMultiExtract");
    KVRIWFXExtractMulti_var multi{feature};
    KVRIKpvParm_var curvature{
        KVRISpecObject_var(kvr::MakeLiteral(container.get(), kvr::Magnitude::Real, 0.5, "C").get())};
    std::vector<KVRISpecObject_var> elements;

    explicit MultiExtract(int n)
    {
        for (int i = 0; i < n; ++i) {
            elements.push_back(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
            multi->AddMultiExtractConstraint(elements.back(), 1, FALSE, 1, curvature, 0);
        }
    }
    HRESULT Add(const KVRISpecObject_var& element, int type)
    {
        return multi->AddMultiExtractConstraint(element, type, FALSE, 1, curvature, 0);
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {10, 100, 1000})
        b->Arg(n);
}

// The last constraint updated in place; the kind alternates, so one setting is written each time.
void BM_MultiExtract_AddHeldLast(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    MultiExtract m(n);
    const KVRISpecObject_var last = m.elements.back();
    int type = 0;
    for (auto _ : state) {
        if (FAILED(m.Add(last, type ^= 1))) return state.SkipWithError("refused");
    }
    int count = 0;
    if (m.multi->GetConstraintCount(count) != S_OK || count != n)
        state.SkipWithError("a constraint was added");
    state.SetComplexityN(n);
}
BENCHMARK(BM_MultiExtract_AddHeldLast)->Apply(Sizes)->Complexity(benchmark::oN);

// A new element: a constraint made and appended; it is taken out again untimed.
void BM_MultiExtract_AddNew(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    MultiExtract m(n);
    for (auto _ : state) {
        state.PauseTiming();
        const KVRISpecObject_var element = KVRPlatformTest::CreateFeature(m.container, "WFXPoint");
        state.ResumeTiming();
        if (FAILED(m.Add(element, 1))) return state.SkipWithError("refused");
        state.PauseTiming();
        const KVRISpecObject_var made =
            KVRPlatformTest::Object(m.feature, "ListOfMultiExtractConstraints", n + 1);
        m.multi->RemoveMultiExtractConstraint(n + 1);
        KVRPlatformTest::Remove(made);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_MultiExtract_AddNew)->Apply(Sizes)->Complexity(benchmark::oN);

void BM_MultiExtract_GetElements(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    MultiExtract m(n);
    for (auto _ : state) {
        KVRListValKVRISpecObject_var elements;
        m.multi->GetElements(elements);
        if (elements.Size() != n) return state.SkipWithError("not every element listed");
        benchmark::DoNotOptimize(elements);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_MultiExtract_GetElements)->Apply(Sizes)->Complexity(benchmark::oN);

} // namespace

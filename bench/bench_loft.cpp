// Loft section edits as the loft grows: an insertion, a removal and the sweep of empty sections
// each walk the section list a fixed number of times per coupling, so the time per call grows
// linearly with sections x (1 + couplings).

#include "KVRIWFXCoupling.h"
#include "KVRIWFXLoft.h"
#include "KVRIWFXLoftPrivate.h"
#include "KVRPlatformTest.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <vector>

namespace {

// Times three edits of a loft's section list at 10, 100 and 1000 sections, each size with no
// couplings and with three. Each benchmark gives up with an error if the module can't be loaded,
// then builds one loft that all its iterations share. An iteration therefore pairs the edit it
// measures with an opposite one, run while the timer is paused, so that the list doesn't grow from
// one pass to the next.
bool ModuleLoaded()
{
    // The static handle means the library is opened on the first call only, and it is never
    // closed, so the module stays loaded for later benchmarks.
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// A loft of n bare sections and c complete couplings.
struct Loft {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXLoft");
    // Both interfaces are views of the same feature. Members initialise in declaration order, so
    // the container and the feature must stay above them.
    KVRIWFXLoft_var loft{feature};
    KVRIWFXLoftPrivate_var privateAccess{feature};
    std::vector<KVRISpecObject_var> sections;
    KVRISpecObject_var spare = KVRPlatformTest::CreateFeature(container, "WFXPoint");

    Loft(int n, int couplings)
    {
        for (int i = 0; i < n; ++i) {
            sections.push_back(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
            loft->InsertSection(sections.back(), 1, nullptr);
        }
        const KVRIWFXCoupling_var tie(feature);
        // Couplings are numbered from 1 and get one call per section: 1000 sections with 3
        // couplings take 3000 calls, all before timing starts.
        for (int c = 1; c <= couplings; ++c)
            for (int i = 0; i < n; ++i)
                tie->SetCouplingPoint(c, 0, nullptr);
    }
};

void Args(benchmark::internal::Benchmark* b)
{
    for (int couplings : {0, 3})
        for (int n : {10, 100, 1000})
            b->Args({n, couplings});
}

void BM_Loft_InsertSection(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Loft loft(n, static_cast<int>(state.range(1)));
    const KVRISpecObject_var middle = loft.sections[static_cast<std::size_t>(n / 2)];
    for (auto _ : state) {
        if (FAILED(loft.loft->InsertSection(loft.spare, 2, middle))) return state.SkipWithError("refused");
        state.PauseTiming();
        loft.loft->RemoveSection(loft.spare);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Loft_InsertSection)->Apply(Args);

void BM_Loft_RemoveSection(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Loft loft(n, static_cast<int>(state.range(1)));
    const KVRISpecObject_var middle = loft.sections[static_cast<std::size_t>(n / 2)];
    for (auto _ : state) {
        // The timer is already running when an iteration begins, so it is paused before the spare
        // section goes in.
        state.PauseTiming();
        loft.loft->InsertSection(loft.spare, 2, middle);
        state.ResumeTiming();
        if (FAILED(loft.loft->RemoveSection(loft.spare))) return state.SkipWithError("refused");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Loft_RemoveSection)->Apply(Args);

void BM_Loft_RemoveEmptySections(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Loft loft(n, static_cast<int>(state.range(1)));
    const KVRISpecObject_var middle = loft.sections[static_cast<std::size_t>(n / 2)];
    for (auto _ : state) {
        state.PauseTiming();
        // An empty section component in the middle, as a lost curve leaves it.
        loft.loft->InsertSection(loft.spare, 2, middle);
        // The spare gets its point before the lookup below, which needs a component in the list
        // whose curve can be emptied.
        loft.loft->SetSectionPoint(loft.spare, middle);
        // Positions here count from 1. With n = 10 the middle section has index 5, so position 6,
        // and the spare placed behind it is read at 7.
        const KVRISpecObject_var component = KVRPlatformTest::Object(loft.feature, "Sections", n / 2 + 2);
        KVRPlatformTest::PlantUnvalued(component, "SectionCurve");
        state.ResumeTiming();
        loft.privateAccess->RemoveEmptySections();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Loft_RemoveEmptySections)->Apply(Args);

} // namespace

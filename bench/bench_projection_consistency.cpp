// The projection's consistency check on containers of N projections (10, 100, 1000), beside the
// container benchmarks: one walk over the container, each projection read once, so linear in N.

#include "KVRIWFXMultiSel.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRIWFXProject.h"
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

// N alike projections along one direction feature, onto one support, with smoothing.
void BM_ProjectionCheckMultiSelConsistency(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const auto container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var ms = KVRPlatformTest::CreateFeature(container, "WFXMultiSel");
    KVRIWFXMultiSel_var(ms)->SetMultiSelVersion(static_cast<int>(state.range(1)));
    const auto support = KVRPlatformTest::CreateFeature(container, "WFXPlane");
    const auto direction = KVRPlatformTest::CreateFeature(container, "WFXDirection");
    KVRIWFXDirection_var(direction)->SetComponents(0, 0, 1);
    KVRPlatformTest::PlantInteger(direction, "DirectionType", 1);
    std::vector<KVRISpecObject_var> projections;
    for (int i = 0; i < state.range(0); ++i) {
        const auto p = KVRPlatformTest::CreateFeature(container, "WFXProject");
        const KVRIWFXProject_var project(p);
        project->SetSupport(support);
        project->SetDirection(KVRIWFXDirection_var(direction));
        project->SetTMSmoothingType(1);
        project->SetTMDeviationValue(0.5);
        p->AddComponent("", ms.get(), "");
        projections.push_back(p);
    }
    const KVRIWFXMultiSelAccess_var access(projections.front());
    for (auto _ : state) {
        unsigned char consistent = FALSE;
        access->CheckMultiSelConsistency(ms, consistent);
        if (!consistent) return state.SkipWithError("not consistent");
        benchmark::DoNotOptimize(consistent);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Second argument: the container's version (0 tolerant, 3 strict).
BENCHMARK(BM_ProjectionCheckMultiSelConsistency)
    ->ArgsProduct({{10, 100, 1000}, {0, 3}})
    ->Complexity(benchmark::oN);

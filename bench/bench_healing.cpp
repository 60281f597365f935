// A healing's first body removed from n bodies, with the notice it sends: the removal reads the
// count, the old and the new first body and shifts the entries once, so the time per call grows
// linearly with n.

#include "KVRIWFXHealing.h"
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

struct Healing {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXHealing");
    KVRIWFXHealing_var healing{feature};

    explicit Healing(int n)
    {
        KVRPlatformTest::AttachNotifier(feature);
        KVRPlatformTest::PlantEmptyList(feature, "BodyToHeal");
        for (int i = 0; i < n; ++i)
            KVRPlatformTest::PlantObject(feature, "BodyToHeal",
                                         KVRPlatformTest::CreateFeature(container, "WFXPoint"));
    }
};

// The body taken off the front goes back at the end, untimed, so every call sees n bodies.
void BM_Healing_RemoveFirstBodyToHeal(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Healing h(n);
    if (!h.healing) return state.SkipWithError("no healing interface");
    for (auto _ : state) {
        const KVRISpecObject_var first = KVRPlatformTest::Object(h.feature, "BodyToHeal", 1);
        HRESULT hr = S_OK;
        state.SetIterationTime(TimeOf([&] { hr = h.healing->RemoveBodyToHeal(1); }));
        if (FAILED(hr)) return state.SkipWithError("RemoveBodyToHeal refused");
        KVRPlatformTest::PlantObject(h.feature, "BodyToHeal", first);
        KVRPlatformTest::ClearJournal();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Healing_RemoveFirstBodyToHeal)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

} // namespace

// A polyline edit with its applicability refresh as the vertex count grows: the insertion and the
// refresh each walk the list once, so the time per edit grows linearly with the vertices.

#include "KVRIWFXFactory.h"
#include "KVRIWFXPolyline.h"
#include "KVRPlatformTest.h"
#include "KVRPylFactoryUtilities.h"
#include "bench_timing.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// n vertices, every third one a corner point with a radius.
struct Polyline {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXLineCorner");
    KVRIWFXPolyline_var polyline{feature};
    KVRISpecObject_var extra = KVRPlatformTest::CreateFeature(container, "WFXPoint");

    explicit Polyline(int n)
    {
        const KVRIWFXPrivateFactory_var factory =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
        KVRPlatformTest::PlantEmptyList(feature, "Elements");
        for (int i = 1; i <= n; ++i) {
            const KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container, "WFXPoint");
            if (i % 3 != 0) {
                KVRPlatformTest::PlantObject(feature, "Elements", point);
                continue;
            }
            const KVRISpecObject_var corner = KVRPlatformTest::CreateFeature(container, "WFXLineCornerPoint");
            KVRPlatformTest::PlantObject(corner, "Pt", point);
            KVRPlatformTest::PlantObject(corner, "Radius", factory->CreateLengthLiteral(1.0, "Radius"));
            KVRPlatformTest::PlantObject(feature, "Elements", corner);
        }
    }
};

void BM_Polyline_InsertElement(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    Polyline line(n);
    for (auto _ : state) {
        HRESULT hr = S_OK;
        state.SetIterationTime(TimeOf([&] { hr = line.polyline->InsertElement(line.extra, n / 2 + 1); }));
        if (FAILED(hr)) return state.SkipWithError("InsertElement refused");
        line.polyline->RemoveElement(n / 2 + 1);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Polyline_InsertElement)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->UseManualTime()
    ->Complexity(benchmark::oN);

} // namespace

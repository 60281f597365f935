// Listing the features that lie on a working support reads the store's reference index for the
// attributes that point at it, so its cost follows the marked features, not the container: ten
// marked points among 10, 100 and 1,000 other features cost the same.

#include "KVRIWFXWorkingSupport.h"
#include "KVRPlatformTest.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

namespace {

bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

constexpr int kMarked = 10;

struct MarkedSupport {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXWSupport");
    KVRIWFXWorkingSupport_var support{feature};

    explicit MarkedSupport(int others)
    {
        using namespace KVRPlatformTest;
        PlantObject(feature, "Support", CreateFeature(container, "WFXPlane"));
        // The others, half of them marked on another working support, so that the index holds more
        // than this one's marks.
        const KVRISpecObject_var elsewhere = CreateFeature(container, "WFXWSupport");
        const KVRIWFXWorkingSupport_var other{elsewhere};
        for (int i = 0; i < others; ++i) {
            const KVRISpecObject_var point = CreateFeature(container, "WFXPoint");
            if (i % 2 == 0 && other) other->SetOnSupport(point);
        }
        for (int i = 0; i < kMarked; ++i) {
            const KVRISpecObject_var point = CreateFeature(container, "WFXPoint");
            ScriptHigherDimension(point, 0);
            if (support) support->SetOnSupport(point);
        }
    }
};

void BM_WorkingSupport_ListElementsOnSupport(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int others = static_cast<int>(state.range(0));
    MarkedSupport s(others);
    if (!s.support) return state.SkipWithError("no working support");
    for (auto _ : state) {
        KVRListValKVRISpecObject_var found;
        s.support->ListElementsOnSupport(found);
        if (found.Size() != kMarked) return state.SkipWithError("not every marked element listed");
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(others);
}
BENCHMARK(BM_WorkingSupport_ListElementsOnSupport)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::o1);

} // namespace

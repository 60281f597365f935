// The module's paths as a host meets them, beside the bare platform access of bench_platform.cpp:
// accessors through an extension, the value setter that creates a literal, the dictionary query
// that creates an extension, and the module load itself. Each reports its allocations per call.

#include "KVRDictionary.h"
#include "KVRIWFXTranslate.h"
#include "KVRPlatformTest.h"
#include "KVRPlatformTestSharedExt.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include "bench_allocations.h"
#include "bench_timing.h"

namespace {

void* Module()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module;
}

// Allocations by the C++ runtime per iteration; the extension objects themselves come from the
// platform's allocator, not from here.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(BenchAllocations()) {}
    ~AllocationCounter()
    {
        state_.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(BenchAllocations() - start_),
                                                            benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    long start_;
};

struct Part {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container, "WFXPoint");
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXTranslate");
    Part()
    {
        KVRPlatformTest::PlantInteger(feature, "Type", 1);
        KVRPlatformTest::PlantObject(feature, "FirstPoint", point);
    }
};

// First, while nothing holds the module: a real load with its registrations, then the unload
// with the host dropping the module's rows.
void BM_Module_LoadAndUnload(benchmark::State& state)
{
    // Dropping the rows of a module another benchmark still uses would leave it answering nothing.
    if (void* loaded = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(loaded);
        return state.SkipWithError("module already loaded by an earlier benchmark");
    }
    for (auto _ : state) {
        void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!module) return state.SkipWithError("module not loaded");
        kvr::DictionaryDropRowsOf(dlsym(module, "CreateBOAKVRIWFXTranslateKVRWFXTranslateExt"));
        dlclose(module);
    }
}
BENCHMARK(BM_Module_LoadAndUnload);

void BM_Extension_GetInteger(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    KVRIWFXTranslate_var translate(part.feature);
    AllocationCounter count(state);
    for (auto _ : state) {
        int type = 0;
        translate->GetType(type);
        benchmark::DoNotOptimize(type);
    }
}
BENCHMARK(BM_Extension_GetInteger);

void BM_Extension_SetInteger(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    KVRIWFXTranslate_var translate(part.feature);
    int v = 0;
    AllocationCounter count(state);
    for (auto _ : state)
        translate->SetType(++v & 3);
}
BENCHMARK(BM_Extension_SetInteger);

// A type outside 0..2 has no activity pass: the plain integer setter alone.
void BM_Extension_SetIntegerPlain(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    KVRIWFXTranslate_var translate(part.feature);
    int v = 0;
    AllocationCounter count(state);
    for (auto _ : state)
        translate->SetType(5 + (++v & 1));
}
BENCHMARK(BM_Extension_SetIntegerPlain);

void BM_Extension_GetFeature(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    KVRIWFXTranslate_var translate(part.feature);
    AllocationCounter count(state);
    for (auto _ : state) {
        KVRISpecObject_var point;
        translate->GetFirstPoint(point);
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(BM_Extension_GetFeature);

void BM_Extension_SetValueCreatesLiteral(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    KVRIWFXTranslate_var translate(part.feature);
    AllocationCounter count(state);
    for (auto _ : state) {
        state.SetIterationTime(TimeOf([&] { translate->SetDistanceValue(10.0); }));
        // Its removal leaves the translation without a distance again.
        KVRPlatformTest::Remove(KVRPlatformTest::Object(part.feature, "Distance"));
    }
}
BENCHMARK(BM_Extension_SetValueCreatesLiteral)->UseManualTime();

void BM_Dictionary_QueryCreatesExtension(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    Part part;
    AllocationCounter count(state);
    for (auto _ : state) {
        KVRIWFXTranslate_var translate(part.feature);
        benchmark::DoNotOptimize(translate);
    }
}
BENCHMARK(BM_Dictionary_QueryCreatesExtension);

// A circle answering KVRCircle through its delegate: the request runs the row's condition and the
// delegation service before the extension is made; a call is one forward to the delegate.
struct DelegatedCircle {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var circle = KVRPlatformTest::CreateFeature(container, "WFXCircle");
    KVRCircle_var delegate = KVRPlatformTest::MakeCircle(container, KVRMathAxis(), 2.0);
    DelegatedCircle() { KVRPlatformTest::SetDelegate(circle, delegate); }
};

void BM_Delegation_QueryCreatesExtension(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    DelegatedCircle part;
    AllocationCounter count(state);
    for (auto _ : state) {
        KVRCircle_var circle(part.circle);
        benchmark::DoNotOptimize(circle);
    }
}
BENCHMARK(BM_Delegation_QueryCreatesExtension);

void BM_Delegation_ForwardedCall(benchmark::State& state)
{
    if (!Module()) return state.SkipWithError("module not loaded");
    DelegatedCircle part;
    const KVRCircle_var circle(part.circle);
    if (!circle) return state.SkipWithError("no delegated circle");
    AllocationCounter count(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(circle->GetRadius());
}
BENCHMARK(BM_Delegation_ForwardedCall);

void BM_Delegation_DirectCall(benchmark::State& state)
{
    DelegatedCircle part;
    for (auto _ : state)
        benchmark::DoNotOptimize(part.delegate->GetRadius());
}
BENCHMARK(BM_Delegation_DirectCall);

} // namespace

// The bare platform paths that extensions stand on, beside plain C++ baselines.

#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformTest.h"
#include "KVRStoreInterfaces.h"

#include <benchmark/benchmark.h>

#include "bench_timing.h"

#include <string>
#include <unordered_map>

namespace {

// Times a struct field read and a hash map lookup as baselines, then an attribute read, an
// attribute write and the creation of a literal on a WFXTranslate feature. Each platform benchmark
// makes its own container and feature before its loop. The read and the write obtain the interface
// and the key inside the loop, as an accessor would on each call, while the literal benchmark
// obtains both beforehand and times the set alone.
struct PlainFeature {
    int type = 0;
};

void BM_Baseline_StructField(benchmark::State& state)
{
    PlainFeature f;
    for (auto _ : state) {
        // Makes the compiler assume f may have changed, so the field is read again instead of
        // being folded to 0.
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(f.type);
    }
}
BENCHMARK(BM_Baseline_StructField);

void BM_Baseline_MapLookup(benchmark::State& state)
{
    std::unordered_map<std::string, int> attrs{{"Type", 1}, {"Distance", 2}, {"Direction", 3}};
    const std::string name = "Type";
    for (auto _ : state)
        benchmark::DoNotOptimize(attrs.find(name)->second);
}
BENCHMARK(BM_Baseline_MapLookup);

KVRISpecAttrKey* TypeKey()
{
    return KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXTranslateType, "KVRMixedForm",
                                                "WFXTranslate", "Type", nullptr);
}

// What one accessor does against the platform: query the access, resolve the key, read, release.
void BM_Platform_GetInteger(benchmark::State& state)
{
    auto part = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var f = KVRPlatformTest::CreateFeature(part, "WFXTranslate");
    KVRPlatformTest::PlantInteger(f, "Type", 2);
    for (auto _ : state) {
        // The raw pointer carries a reference of its own, which the Release below must give back
        // in every iteration.
        void* p = nullptr;
        f->QueryInterface(IID_KVRISpecAttrAccess, &p);
        auto* access = static_cast<KVRISpecAttrAccess*>(static_cast<KVRBaseUnknown*>(p));
        KVRISpecAttrKey* key = TypeKey();
        int value = access->IsValuated(key) ? access->GetInteger(key) : 0;
        access->Release();
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Platform_GetInteger);

void BM_Platform_SetInteger(benchmark::State& state)
{
    auto part = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var f = KVRPlatformTest::CreateFeature(part, "WFXTranslate");
    int v = 0;
    for (auto _ : state) {
        KVRISpecAttrAccess_var access(f);
        // The increment comes before the mask, so the values run 1, 2, 3, 0 and each write differs
        // from the one before.
        access->SetInteger(TypeKey(), ++v & 3);
    }
}
BENCHMARK(BM_Platform_SetInteger);

void BM_Platform_SetLengthValueCreatesLiteral(benchmark::State& state)
{
    auto part = KVRPlatformTest::CreateContainer();
    KVRISpecAttrKey* key =
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXTranslateDistance, "KVRMixedForm",
                                             "WFXTranslate", "Distance", nullptr);
    KVRISpecObject_var f = KVRPlatformTest::CreateFeature(part, "WFXTranslate");
    KVRISpecAttrSet_var set(f);
    for (auto _ : state) {
        // Only the set is timed. The removal after it takes the literal away again, so the next
        // set has to create one rather than update it.
        state.SetIterationTime(TimeOf([&] { set->SetLengthValue(key, 10.0); }));
        KVRPlatformTest::Remove(KVRPlatformTest::Object(f, "Distance"));
    }
}
BENCHMARK(BM_Platform_SetLengthValueCreatesLiteral)->UseManualTime();

} // namespace

BENCHMARK_MAIN();

// The growth series: the same edits in documents of 1,000, 10,000 and 100,000 features, so a cost
// that grows with the document shows as a slope. Each document is built once per process and shared
// by every benchmark of its size; each benchmark leaves it as it found it.

#include "KVRIKpvParm.h"
#include "KVRIKpvRelationFactory.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXTranslate.h"
#include "KVRPlatformTest.h"
#include "KVRPylUtilitiesOperators.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <map>
#include <memory>

#include "bench_timing.h"

namespace {

// Doc hands each benchmark the shared document of the requested size, building it on first use, or
// null after marking the run as skipped. The benchmarks then work on spots prepared in advance: a
// translation with a distance, one without, and the input of a relation. Those that create or
// remove something time the call by hand and keep the set-up or undo outside it; the others use
// the library's own timer.
bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// A third points, a third translations from two points each holding a distance literal, a third
// those literals, and one switched-on relation between two of the distances.
struct Document {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var probe;      // a translation in the middle of the document
    KVRISpecObject_var blank;      // a translation without a distance
    KVRIKpvParm_var relationInput; // drives another translation's distance
    // Built from the container, so it must be declared after it.
    KVRIWFXPrivateFactory_var factory{static_cast<KVRBaseUnknown*>(container.get())};

    explicit Document(int features)
    {
        // For 1000 features this gives 333 translations, hence 333 points and 333 distance
        // literals, 999 in all before the blank translation and the relation. The relation needs a
        // first and a second translation, so features must be at least 6.
        const int translations = features / 3;
        KVRISpecObject_var first;
        KVRISpecObject_var second;
        for (int i = 0; i < translations; ++i) {
            KVRISpecObject_var point = KVRPlatformTest::CreateFeature(container, "WFXPoint");
            KVRISpecObject_var translation = KVRPlatformTest::CreateFeature(container, "WFXTranslate");
            KVRPlatformTest::PlantInteger(translation, "Type", 0);
            KVRPlatformTest::PlantObject(translation, "FirstPoint", point);
            KVRIWFXTranslate_var(translation)->SetDistanceValue(1.0 + i);
            if (i == 0) first = translation;
            if (i == 1) second = translation;
            // With 333 translations the probe is number 166, well away from the first two, so
            // changing its distance does not touch the relation.
            if (i == translations / 2) probe = translation;
        }
        blank = KVRPlatformTest::CreateFeature(container, "WFXTranslate");
        const KVRIKpvRelationFactory_var relations(static_cast<KVRBaseUnknown*>(container.get()));
        relationInput = KVRIKpvParm_var(KVRPlatformTest::Object(first, "Distance"));
        const KVRIKpvRelation_var relation = relations->CreateLinearRelation(
            "Drive", "", "", relationInput, KVRIKpvParm_var(KVRPlatformTest::Object(second, "Distance")), 2.0,
            1.0);
        // BM_Growth_RelationDrive counts on the relation being active.
        relation->SwitchOn();
    }
};

Document* Doc(benchmark::State& state)
{
    if (!ModuleLoaded()) {
        state.SkipWithError("module not loaded");
        return nullptr;
    }
    // Keyed by size and kept until the process ends. The returned pointer stays valid when
    // documents of other sizes are added.
    static std::map<long, std::unique_ptr<Document>> documents;
    auto& doc = documents[static_cast<long>(state.range(0))];
    if (!doc) doc = std::make_unique<Document>(static_cast<int>(state.range(0)));
    // Reports the real feature count, which is not exactly the requested one because of the
    // rounding and the extra features.
    state.counters["features"] = static_cast<double>(doc->container->Features().size());
    return doc.get();
}

void BM_Growth_Getter(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    // The interface is obtained once, so the loop measures the call alone.
    KVRIWFXTranslate_var translate(doc->probe);
    for (auto _ : state) {
        int type = 0;
        translate->GetType(type);
        benchmark::DoNotOptimize(type);
    }
}

void BM_Growth_Setter(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    KVRIWFXTranslate_var translate(doc->probe);
    // Alternates 6 and 5, so every write changes the stored type.
    int v = 0;
    for (auto _ : state)
        translate->SetType(5 + (++v & 1));
    // Puts back the type planted at construction, as later benchmarks share this document.
    translate->SetType(0);
}

void BM_Growth_ValueCreatesLiteral(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    KVRIWFXTranslate_var translate(doc->blank);
    for (auto _ : state) {
        state.SetIterationTime(TimeOf([&] { translate->SetDistanceValue(10.0); }));
        // Leaves blank without a distance again, so every timed call creates a literal.
        KVRPlatformTest::Remove(KVRPlatformTest::Object(doc->blank, "Distance"));
    }
}

void BM_Growth_ValueChange(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    KVRIWFXTranslate_var translate(doc->probe);
    // Alternates 2.0 and 1.0 on a literal the probe already holds, so this measures an update and
    // not a creation.
    int v = 0;
    for (auto _ : state)
        translate->SetDistanceValue(1.0 + (++v & 1));
}

void BM_Growth_DeleteLiteralUnused(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    for (auto _ : state) {
        // Each iteration needs a fresh literal that nothing refers to, because the timed call is
        // there to delete it.
        const KVRIKpvParm_var literal = doc->factory->CreateLengthLiteral(1.0, "Unused");
        state.SetIterationTime(TimeOf([&] { benchmark::DoNotOptimize(DeleteLiteralIfUnused(literal)); }));
    }
}

void BM_Growth_DeleteLiteralHeld(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    // The probe holds this literal as its distance, so the call has to leave it in place; the loop
    // relies on that to ask about the same literal again and again.
    const KVRIKpvParm_var literal(KVRPlatformTest::Object(doc->probe, "Distance"));
    for (auto _ : state)
        benchmark::DoNotOptimize(DeleteLiteralIfUnused(literal));
}

void BM_Growth_RelationDrive(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    // The input alternates between 2.0 and 1.0, so no write repeats the current value.
    int v = 0;
    for (auto _ : state)
        doc->relationInput->SetValue(1.0 + (++v & 1));
}

void BM_Growth_CreateFeature(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    for (auto _ : state) {
        // Declared outside the timed lambda so the handle is still there for the untimed removal.
        KVRISpecObject_var point;
        state.SetIterationTime(
            TimeOf([&] { point = KVRPlatformTest::CreateFeature(doc->container, "WFXPoint"); }));
        KVRPlatformTest::Remove(point);
    }
}

void BM_Growth_RemoveFeature(benchmark::State& state)
{
    Document* doc = Doc(state);
    if (!doc) return;
    for (auto _ : state) {
        // The mirror of BM_Growth_CreateFeature: here the creation is untimed and the removal
        // measured, and the document returns to its size after each iteration.
        KVRISpecObject_var point = KVRPlatformTest::CreateFeature(doc->container, "WFXPoint");
        state.SetIterationTime(TimeOf([&] { KVRPlatformTest::Remove(point); }));
    }
}

// Every benchmark takes the same sizes, so three documents serve the whole series.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000); }

BENCHMARK(BM_Growth_Getter)->Apply(Sizes);
BENCHMARK(BM_Growth_Setter)->Apply(Sizes);
// UseManualTime belongs with SetIterationTime in the body; without it the report would include the
// untimed removal.
BENCHMARK(BM_Growth_ValueCreatesLiteral)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_Growth_ValueChange)->Apply(Sizes);
BENCHMARK(BM_Growth_DeleteLiteralUnused)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_Growth_DeleteLiteralHeld)->Apply(Sizes);
BENCHMARK(BM_Growth_RelationDrive)->Apply(Sizes);
BENCHMARK(BM_Growth_CreateFeature)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_Growth_RemoveFeature)->Apply(Sizes)->UseManualTime();

} // namespace

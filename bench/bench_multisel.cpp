// The multi-selection container on N entries (10, 100, 1000): each edit a host's command makes,
// measured with the container restored between calls. The module's own work per call should grow
// linearly with N.

#include "KVRIWFXMultiSel.h"
#include "KVRIWFXTranslate.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformTest.h"
#include "KVRPlatformTestMultiSel.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

// Times edits on a multi-selection feature through its interface. Run builds one Selection of the
// size under test and times one call per iteration; the add, paired add and remove benchmarks also
// ask it to rewrite the lists before each call with the timer paused. The status store, the
// rebuild and the pair completion go on from whatever the previous call left. The pairs flag
// decides which lists hold the N elements and which access the operations carry, so it has to
// match the method measured.
bool ModuleLoaded()
{
    // The static runs dlopen on the first call only, and RTLD_NOW resolves the module's symbols at
    // load, which keeps that cost out of the timed loops.
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

KVRISpecAttrKey* Key(const char* attr) { return kvr::CatalogKey("WFXMultiSel", attr); }

// N selected elements, each with its built operation (a translation, or for pairs an operation of
// the twin access over (a, b_i)), all of status 0.
struct Selection {
    // Members are initialised in declaration order: the feature needs the container and ms needs
    // the feature, so these three must stay in this order.
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXMultiSel");
    KVRIWFXMultiSel_var ms{feature};
    std::vector<KVRISpecObject_var> elements;
    // First element of every pair; it is created in both modes but written into the feature's
    // lists only when pairs is true.
    KVRISpecObject_var a;
    bool pairs;

    Selection(int n, bool pairs_) : pairs(pairs_)
    {
        a = KVRPlatformTest::CreateFeature(container, "WFXPoint");
        for (int i = 0; i < n; ++i) {
            elements.push_back(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
            // Pair operations answer the twin only: a translation's own access refuses part 2.
            KVRISpecObject_var op =
                KVRPlatformTest::CreateFeature(container, pairs ? "WFXPoint" : "WFXTranslate");
            op->AddComponent("", feature.get(), "");
            if (pairs)
                KVRPlatformTest::AttachUseMultiSelAccess(op, {{a, elements.back()}, {a}, {elements.back()}});
            else
                KVRIWFXTranslate_var(op)->SetElemToTransfo(elements.back());
        }
        // The lists are written once all elements exist, by the same code that later resets them,
        // so the first call and a restored one start alike.
        Restore();
    }
    // Every list back to N built entries.
    void Restore()
    {
        const KVRISpecAttrSet_var set(feature);
        const KVRISpecAttrAccess_var access(feature);
        // Parallel lists: position i in each describes the same entry. For three pairs Id_Part1
        // becomes (a, a, a), Id_Part2 (b0, b1, b2) and Status (0, 0, 0).
        KVRListValKVRISpecObject_var ids, same;
        KVRRawCollint zeros;
        for (const auto& e : elements) {
            ids.Append(e);
            same.Append(a);
            zeros.Append(0);
        }
        set->SetSpecObjectList(Key(pairs ? "MSList2" : "MSList1"), ids);
        set->SetSpecObjectList(Key(pairs ? "Id_Part2" : "Id_Part1"), ids);
        if (pairs) {
            // MSList1 names a once although every pair uses it, whereas Id_Part1 repeats it per
            // entry to stay as long as Id_Part2.
            KVRListValKVRISpecObject_var one;
            one.Append(a);
            set->SetSpecObjectList(Key("MSList1"), one);
            set->SetSpecObjectList(Key("Id_Part1"), same);
        }
        access->SetIntegerList(Key("Status"), &zeros);
        access->SetIntegerList(Key("BodyIndex"), &zeros);
    }
};

// The call must return a value, since its result goes to DoNotOptimize.
template <class Call> void Run(benchmark::State& state, bool pairs, bool restore, Call call)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    Selection s(static_cast<int>(state.range(0)), pairs);
    for (auto _ : state) {
        if (restore) {
            state.PauseTiming();
            s.Restore();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(call(s));
    }
    state.SetComplexityN(state.range(0));
}

void BM_MultiSel_Add(benchmark::State& state)
{
    // Kept outside the lambda so every iteration adds the same element; it is made on the first
    // call because the container belongs to the Selection that Run builds.
    KVRISpecObject_var extra;
    Run(state, false, true, [&](Selection& s) {
        if (!extra) extra = KVRPlatformTest::CreateFeature(s.container, "WFXPoint");
        return s.ms->AddMultiSelElement(extra);
    });
}

void BM_MultiSel_AddPaired(benchmark::State& state)
{
    KVRISpecObject_var extra;
    Run(state, true, true, [&](Selection& s) {
        if (!extra) extra = KVRPlatformTest::CreateFeature(s.container, "WFXPoint");
        return s.ms->AddPairedMultiSelElement(extra, 1);
    });
}

void BM_MultiSel_Remove(benchmark::State& state)
{
    // Removes the middle entry, index 5 of 0 to 9 when N is 10.
    Run(state, false, true,
        [](Selection& s) { return s.ms->RemoveMultiSelElement(s.elements[s.elements.size() / 2], 1); });
}

void BM_MultiSel_StoreEntryStatus(benchmark::State& state)
{
    // Filled on the first call, when N is known, and reused afterwards. The same values are stored
    // each time, so no restore is requested.
    KVRRawCollint statuses, bodies;
    Run(state, false, false, [&](Selection& s) {
        if (statuses.Size() == 0)
            for (std::size_t i = 0; i < s.elements.size(); ++i) {
                statuses.Append(0);
                bodies.Append(static_cast<int>(i));
            }
        return s.ms->StoreEntryStatus(&bodies, &statuses);
    });
}

void BM_MultiSel_Rebuild(benchmark::State& state)
{
    Run(state, false, false, [](Selection& s) { return s.ms->RebuildMultiSelLists(); });
}

void BM_MultiSel_CompletePairs(benchmark::State& state)
{
    Run(state, true, false, [](Selection& s) { return s.ms->CompleteMultiSelPairs(); });
}

#define WFX_MULTISEL_BENCH(name) BENCHMARK(name)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)
WFX_MULTISEL_BENCH(BM_MultiSel_Add);
WFX_MULTISEL_BENCH(BM_MultiSel_AddPaired);
WFX_MULTISEL_BENCH(BM_MultiSel_Remove);
WFX_MULTISEL_BENCH(BM_MultiSel_StoreEntryStatus);
WFX_MULTISEL_BENCH(BM_MultiSel_Rebuild);
WFX_MULTISEL_BENCH(BM_MultiSel_CompletePairs);

} // namespace

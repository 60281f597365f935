// The trim's piece form as it grows: removing the first trimmed element reads "Trimmed" once,
// releases its piece and moves every other trim element's positions down in one renumbering, so
// the time per call grows linearly with the number of trim elements. Each trim element is cut by
// the two pieces after the first, so the cutters are rebuilt too.

#include "KVRIWFXTrim.h"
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

KVRRawCollint Cutters(int first, int second)
{
    KVRRawCollint list;
    list.Append(first);
    list.Append(second);
    return list;
}

// A piece-form trim of n trim elements, each naming an element of its own.
struct PieceTrim {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXTrim");
    KVRIWFXTrim_var trim{feature};

    explicit PieceTrim(int n)
    {
        trim->SetMode(2);
        for (int i = 0; i < n; ++i)
            Append();
    }
    void Append()
    {
        trim->AppendTrimmed(KVRPlatformTest::CreateFeature(container, "WFXPoint"));
        int n = 0;
        trim->GetNbTrimmed(n);
        trim->SetCutters(n, Cutters(2, 3), Cutters(1, -1));
    }
};

void BM_Trim_RemoveFirstPiece(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    PieceTrim trim(n);
    for (auto _ : state) {
        const KVRISpecObject_var first = KVRPlatformTest::Object(trim.feature, "Trimmed", 1);
        if (trim.trim->RemoveTrimmed(1) != S_OK) return state.SkipWithError("removal failed");
        state.PauseTiming();
        KVRPlatformTest::Remove(first); // the trim element left behind, and a new one in its place
        trim.Append();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Trim_RemoveFirstPiece)->Arg(10)->Arg(100)->Arg(500)->Complexity(benchmark::oN);

} // namespace

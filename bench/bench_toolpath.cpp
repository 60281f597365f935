// Tool-path edits and the parameter body motion as their point count grows: each call reads or
// rewrites its lists once, so the time per call grows linearly with the points.

#include "KVRIWFXBodyMotion.h"
#include "KVRIWFXToolPath.h"
#include "KVRPlatformTest.h"
#include "KVRPylFactoryUtilities.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <array>

namespace {

// PointMotion builds a tool path of n points by repeated inserts. Two benchmarks then time one
// edit in the middle of it and undo that edit with the timer paused, so each iteration starts from
// n points again. The third takes the body motion from the tool path once and times building a
// KVRBodyMotion from it. A failing result in a timed loop ends the run as skipped.
bool ModuleLoaded()
{
    static void* module = dlopen(WFX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return module != nullptr;
}

// A first-degree point motion of n points on the absolute axes, with literals ready for one more
// point and one corner.
struct PointMotion {
    KVRPlatformTest::Container_var container = KVRPlatformTest::CreateContainer();
    KVRISpecObject_var feature = KVRPlatformTest::CreateFeature(container, "WFXToolPath");
    KVRIWFXToolPath_var toolPath{feature};
    KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    // The same five literals serve every inserted point and the same twelve every corner, so 17
    // literals are made here whatever n is.
    std::array<KVRIKpvParm_var, 5> point;
    std::array<KVRIKpvParm_var, 12> corner;

    explicit PointMotion(int n)
    {
        const KVRISpecObject_var base = KVRPlatformTest::CreateFeature(container, "WFXPoint");
        // The base point gets its axis system before it is handed over as the motion axis.
        KVRPlatformTest::AttachAxisSystem(base, KVRMathAxis());
        toolPath->SetMotionType(1);
        toolPath->SetMotionAxis(base);
        for (auto& value : point)
            value = factory->CreateLengthLiteral(1.0, "P");
        for (auto& value : corner)
            value = factory->CreateLengthLiteral(2.0, "C");
        // A position names the point to insert after, except in the empty list, where 1 is passed.
        // The calls therefore pass 1, 1, 2, 3 and so on, and each new point lands at the end.
        for (int i = 1; i <= n; ++i)
            Insert(i == 1 ? 1 : i - 1);
    }
    HRESULT Insert(int position)
    {
        return toolPath->InsertMotionParameters(position, point[0], point[1], point[2], point[3], point[4]);
    }
    HRESULT SetCorner(int position)
    {
        const auto& c = corner;
        return toolPath->SetCorner(position, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                   c[10], c[11]);
    }
};

void BM_ToolPath_SetCorner(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    PointMotion motion(n);
    for (auto _ : state) {
        // For n = 10 this is point 5, which has neighbours on both sides.
        if (FAILED(motion.SetCorner(n / 2))) return state.SkipWithError("SetCorner refused");
        state.PauseTiming();
        // Without this the next iteration would meet a point that already has its corner.
        motion.toolPath->RemoveCorner(n / 2);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ToolPath_SetCorner)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

void BM_ToolPath_InsertMotionParameters(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    PointMotion motion(n);
    for (auto _ : state) {
        if (FAILED(motion.Insert(n / 2))) return state.SkipWithError("InsertMotionParameters refused");
        state.PauseTiming();
        // The new point follows the one named in the insert: with n = 10 it goes in after 5, so it
        // is number 6 that must be removed.
        motion.toolPath->RemoveMotionParameters(n / 2 + 1);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ToolPath_InsertMotionParameters)
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Complexity(benchmark::oN);

void BM_BodyMotion_GetBodyMotion(benchmark::State& state)
{
    if (!ModuleLoaded()) return state.SkipWithError("module not loaded");
    const int n = static_cast<int>(state.range(0));
    PointMotion motion(n);
    KVRISpecObject_var bodyMotion;
    // Fetched once before the loop, so the cost of obtaining it from the tool path is not
    // measured.
    motion.toolPath->GetBodyMotion(bodyMotion);
    const KVRIWFXBodyMotion_var parameters(bodyMotion);
    for (auto _ : state) {
        // A new object per iteration, so each build starts from an empty motion; its construction
        // and destruction are part of the measured time.
        KVRBodyMotion built;
        if (FAILED(parameters->GetBodyMotion(built))) return state.SkipWithError("no motion built");
        benchmark::DoNotOptimize(built);
    }
    state.SetComplexityN(n);
}
// The multiplier of 10 gives the sizes 10, 100 and 1000.
BENCHMARK(BM_BodyMotion_GetBodyMotion)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

} // namespace

/*
 * Checks a body motion's stored lists against a model kept by the test, and makes the literals
 * that fill such a model. The checker goes through the point lists, then the corner flags, then
 * the corner lists, and returns at the first mismatch with a message naming the list or flag. The
 * model holds the very parameters that were given to the motion, so entries are compared as
 * features and not by value.
 */
#include "KVRToolPathInvariants.h"

#include "KVRPlatformTest.h"
#include "KVRPylFactoryUtilities.h"

#include <string>

namespace {

// Same order as the values of a KVRMotionPoint: one index picks both the list and the value, so
// the two must change together.
constexpr std::array<const char*, 5> kPointLists = {"AParams", "BParams", "XParams", "YParams", "ZParams"};
// List l owns elements 2l and 2l+1 of a corner, so CornerYTensions, at index 4, takes elements 8
// and 9.
constexpr std::array<const char*, 6> kCornerLists = {"CornerDP",        "CornerATensions", "CornerBTensions",
                                                     "CornerXTensions", "CornerYTensions", "CornerZTensions"};

bool Same(const KVRISpecObject_var& stored, const KVRIKpvParm_var& expected)
{
    return stored == KVRISpecObject_var(expected);
}

} // namespace

::testing::AssertionResult KVRMotionInvariantsHold(const KVRISpecObject_var& bm,
                                                   const KVRMotionModel& expected)
{
    using namespace KVRPlatformTest;
    const int n = static_cast<int>(expected.size());
    for (std::size_t l = 0; l < kPointLists.size(); ++l) {
        const char* list = kPointLists[l];
        // The length is settled first, so surplus entries are caught and the loop below stays
        // within the list.
        if (Count(bm, list) != n)
            return ::testing::AssertionFailure()
                   << list << " holds " << Count(bm, list) << " points, not " << n;
        for (int i = 1; i <= n; ++i)
            if (!Same(Object(bm, list, i), expected[static_cast<std::size_t>(i - 1)].values[l]))
                return ::testing::AssertionFailure()
                       << list << " entry " << i << " is not point " << i << "'s";
    }

    int corners = 0;
    for (const KVRMotionPoint& point : expected)
        if (point.corner) ++corners;
    // Tests the model itself, not the store. The n > 0 guard is needed because front() and back()
    // are undefined on an empty vector.
    if (n > 0 && (expected.front().corner || expected.back().corner))
        return ::testing::AssertionFailure() << "the model flags an end point";

    // Missing flags are accepted only when no corner is expected; the corner lists are still
    // checked below, then against a length of zero.
    if (StateOf(bm, "CornerDef") == State::Unvalued) {
        if (corners > 0)
            return ::testing::AssertionFailure() << "no flags, yet " << corners << " corners expected";
    } else {
        if (Count(bm, "CornerDef") != n)
            return ::testing::AssertionFailure() << Count(bm, "CornerDef") << " flags for " << n << " points";
        for (int i = 1; i <= n; ++i) {
            const int flag = Integer(bm, "CornerDef", i);
            const int want = expected[static_cast<std::size_t>(i - 1)].corner ? 1 : 0;
            if (flag != want)
                return ::testing::AssertionFailure() << "flag " << i << " is " << flag << ", not " << want;
        }
    }

    for (std::size_t l = 0; l < kCornerLists.size(); ++l) {
        const char* list = kCornerLists[l];
        if (Count(bm, list) != 2 * corners)
            return ::testing::AssertionFailure()
                   << list << " holds " << Count(bm, list) << " entries for " << corners << " corners";
        int rank = 0;
        for (const KVRMotionPoint& point : expected) {
            if (!point.corner) continue;
            ++rank;
            // The rank counts corners, not points. For the second corner, entries 3 and 4 of each
            // list are compared; in CornerYTensions these must be elements 8 and 9 of that corner.
            for (int v = 0; v < 2; ++v)
                if (!Same(Object(bm, list, 2 * rank - 1 + v),
                          (*point.corner)[2 * l + static_cast<std::size_t>(v)]))
                    return ::testing::AssertionFailure()
                           << list << " entry " << 2 * rank - 1 + v << " is not corner " << rank << "'s";
        }
    }
    return ::testing::AssertionSuccess();
}

// Goes point by point, so each list gets its values in model order. A corner set in the model is
// ignored.
void KVRPlantMotionPoints(const KVRISpecObject_var& bodyMotion, const KVRMotionModel& points)
{
    for (const KVRMotionPoint& point : points)
        for (std::size_t l = 0; l < kPointLists.size(); ++l)
            KVRPlatformTest::PlantObject(bodyMotion, kPointLists[l], KVRBaseUnknown_var(point.values[l]));
}

namespace {
// Makes N literals with consecutive values: N = 5 and first = 10 give 10 to 14, named v0 to v4.
// The names repeat from call to call, so only the values tell two sets apart.
template <std::size_t N>
std::array<KVRIKpvParm_var, N> Literals(const KVRISpecObject_var& feature, double first)
{
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    std::array<KVRIKpvParm_var, N> made;
    for (std::size_t i = 0; i < N; ++i)
        made[i] = factory->CreateLengthLiteral(first + static_cast<double>(i), "v" + std::to_string(i));
    return made;
}
} // namespace

// The point starts without a corner; a test that wants one assigns the result of KVRMakeCorner to
// it.
KVRMotionPoint KVRMakeMotionPoint(const KVRISpecObject_var& feature, double first)
{
    return {Literals<5>(feature, first), std::nullopt};
}

std::array<KVRIKpvParm_var, 12> KVRMakeCorner(const KVRISpecObject_var& feature, double first)
{
    return Literals<12>(feature, first);
}

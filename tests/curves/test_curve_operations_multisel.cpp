// The multi-selection access of curve smoothing, intersection and projection over the real
// container: positions, the inputs listed, the parts reported, and the projection's consistency
// check by container version.

#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRModuleFixture.h"
#include "KVRProjectionContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Features = std::vector<KVRISpecObject_var>;
// Copies the list so that one comparison covers length, order and each entry, null handles
// included.
Features ToVector(const KVRListValKVRISpecObject_var& list) { return Features(list.begin(), list.end()); }

// Gives each test a fresh multi-selection container next to what the module fixture provides. The
// order matters at both ends: the base must be set up before anything can be made, and the handle
// must be let go before the base takes the module down.
class CurveOperationMultiSelTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        ms_ = Make("WFXMultiSel");
    }
    void TearDown() override
    {
        ms_ = nullptr;
        KVRModuleFixture::TearDown();
    }
    KVRISpecObject_var ms_;
};

// Where each class's positions go: the attribute written, or none when refused.
TEST_F(CurveOperationMultiSelTest, PositionsPerClass)
{
    // A null entry in `byPosition` means that the position is refused. Positions 0, 1 and 3 share
    // one attribute for smoothing and projection, which take a single input and refuse position 2.
    // Intersection has two inputs and takes just 1 and 2.
    struct Case {
        const char* lateType;
        const char* byPosition[4]; // positions 0..3
    };
    const Case cases[] = {
        {"WFXCurveSmooth", {"CurveToSmooth", "CurveToSmooth", nullptr, "CurveToSmooth"}},
        {"WFXIntersect", {nullptr, "ToIntersect1", "ToIntersect2", nullptr}},
        {"WFXProject", {"ToProject", "ToProject", nullptr, "ToProject"}},
    };
    for (const Case& c : cases)
        for (int position = 0; position <= 3; ++position) {
            SCOPED_TRACE(testing::Message() << c.lateType << " position " << position);
            const auto op = Make(c.lateType);
            const KVRIWFXMultiSelAccess_var access(op);
            ASSERT_TRUE(access);
            const auto e = Make("WFXPoint");
            const char* attr = c.byPosition[position];
            EXPECT_EQ(access->SetMultiSelInput(e, position), attr ? S_OK : E_FAIL);
            // The handle starts on an unrelated line, so a successful read must replace it and a
            // refused one must leave it. `held` keeps that line for comparison.
            KVRISpecObject_var read = Make("WFXLine");
            const auto held = read;
            EXPECT_EQ(access->GetMultiSelInput(read, position), attr ? S_OK : E_FAIL);
            if (attr) {
                EXPECT_TRUE(KVRPlatformTest::Object(op, attr) == e);
                EXPECT_TRUE(read == e);
            } else {
                EXPECT_TRUE(read == held) << "refused: the handle untouched";
                // A refused position must not land in a neighbouring attribute either. For
                // intersection at position 0, for example, both inputs are checked to be still
                // without a value.
                for (const char* any : c.byPosition)
                    if (any) {
                        EXPECT_EQ(KVRPlatformTest::StateOf(op, any), KVRPlatformTest::State::Unvalued) << any;
                    }
            }
        }
}

// Each call appends exactly one entry per part, even for an input that is not set, so the two
// lists of an intersection stay aligned by index. Classes with one input leave the second list
// alone.
TEST_F(CurveOperationMultiSelTest, PartsOneEntryPerPartNullIncluded)
{
    struct Case {
        const char* lateType;
        const char* input1;
        bool pairs;
    };
    const Case cases[] = {
        {"WFXCurveSmooth", "CurveToSmooth", false},
        {"WFXIntersect", "ToIntersect1", true},
        {"WFXProject", "ToProject", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        const auto op = Make(c.lateType);
        const KVRIWFXMultiSelAccess_var access(op);
        KVRListValKVRISpecObject_var p1, p2;
        EXPECT_EQ(access->GetMultiSelParts(ms_, p1, p2), S_OK);
        EXPECT_EQ(ToVector(p1), (Features{nullptr}));
        EXPECT_EQ(ToVector(p2), c.pairs ? Features{nullptr} : Features{});
        const auto e = Make("WFXPoint");
        KVRPlatformTest::PlantObject(op, c.input1, e);
        // The lists are reused without clearing: the null from the first call stays in front and
        // the planted point follows it. For the intersection the second list gets another null, as
        // its second input is still empty.
        EXPECT_EQ(access->GetMultiSelParts(ms_, p1, p2), S_OK);
        EXPECT_EQ(ToVector(p1), (Features{nullptr, e}));
        EXPECT_EQ(ToVector(p2), c.pairs ? (Features{nullptr, nullptr}) : Features{});
        // A point stands in for the container. Reading parts fails on it, while the consistency
        // check succeeds and answers TRUE, so callers cannot use that check to find out whether
        // they hold a container.
        KVRISpecObject_var notContainer = Make("WFXPoint");
        EXPECT_EQ(access->GetMultiSelParts(notContainer, p1, p2), E_FAIL);
        EXPECT_EQ(p1.Size(), 2) << "nothing appended";
        unsigned char consistent = FALSE;
        EXPECT_EQ(access->CheckMultiSelConsistency(notContainer, consistent), S_OK);
        EXPECT_EQ(consistent, TRUE) << "no container: version 0, no operation";
    }
}

// Covers which inputs are reported, in what order, and what becomes of entries the caller already
// had. The main operand of smoothing and projection is not among them, whereas the intersection
// lists its own operands and skips an empty one.
TEST_F(CurveOperationMultiSelTest, InputsListedInOrder)
{
    const auto s = Make("WFXPlane"), v1 = Make("WFXPoint"), v2 = Make("WFXPoint"), before = Make("WFXLine");
    const auto smooth = Make("WFXCurveSmooth");
    const KVRIWFXCurveSmooth_var cs(smooth);
    cs->SetCurveToSmooth(Make("WFXLine"));
    cs->SetSupport(s);
    cs->AddFixedVertex(v1);
    cs->AddFixedVertex(v2);
    cs->SetTangencyThresholdValue(0.5);
    // The value setter created this literal, so the test has to read it back to know which object
    // to expect in the list.
    const auto t = KVRPlatformTest::Object(smooth, "TangencyThreshold");

    const auto intersect = Make("WFXIntersect");
    const auto a = Make("WFXLine");
    KVRPlatformTest::PlantObject(intersect, "ToIntersect1", a);

    const auto d = Make("WFXDirection");
    // Builds a projection with support, direction and deviation; a negative `normal` leaves that
    // attribute without a value. The direction is set in both variants, so its absence from the
    // normal projection's list comes from the flag alone.
    const auto project = [&](int normal) {
        const auto p = Make("WFXProject");
        KVRIWFXProject_var pr(p);
        pr->SetSupport(s);
        pr->SetDirection(KVRIWFXDirection_var(d));
        if (normal >= 0) pr->SetNormal(static_cast<unsigned char>(normal));
        pr->SetTMDeviationValue(0.1);
        return p;
    };
    const auto normalProjection = project(1), alongProjection = project(-1);

    struct Case {
        const char* what;
        KVRISpecObject_var op;
        // Called in the loop after GetInputs has run, so the deviation literals are looked up at
        // that point.
        std::function<Features()> expected;
    };
    const Case cases[] = {
        {"smoothing appends", smooth,
         [&] {
             return Features{before, s, v1, v2, t};
         }},
        {"intersection empties first", intersect, [&] { return Features{a}; }},
        {"normal projection: no direction", normalProjection,
         [&] {
             return Features{s, KVRPlatformTest::Object(normalProjection, "TMDeviation")};
         }},
        {"unvalued normal: the direction between", alongProjection,
         [&] {
             return Features{s, d, KVRPlatformTest::Object(alongProjection, "TMDeviation")};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KVRListValKVRISpecObject_var inputs;
        // Shows whether a class appends or replaces: smoothing keeps this entry in front,
        // intersection and projection drop it.
        inputs.Append(before);
        EXPECT_EQ(KVRIWFXMultiSelAccess_var(c.op)->GetInputs(inputs), S_OK);
        EXPECT_EQ(ToVector(inputs), c.expected());
    }

    // Without the feature interface: the intersection still answers, after emptying.
    KVRPlatformTest::SetQueryFault(intersect, IID_KVRIWFXIntersect, kvr::QueryFault::Null);
    // Both operations lose their feature interface but keep the access interface. Each still
    // empties the list; the projection then reports the failure, while the intersection returns
    // S_OK, so an empty list from it does not prove that it has no inputs.
    KVRPlatformTest::SetQueryFault(alongProjection, IID_KVRIWFXProject, kvr::QueryFault::Null);
    KVRListValKVRISpecObject_var inputs;
    inputs.Append(before);
    EXPECT_EQ(KVRIWFXMultiSelAccess_var(intersect)->GetInputs(inputs), S_OK);
    EXPECT_EQ(inputs.Size(), 0);
    // Filled again because the intersection has just emptied the list; otherwise the size check
    // for the projection would prove nothing.
    inputs.Append(before);
    EXPECT_EQ(KVRIWFXMultiSelAccess_var(alongProjection)->GetInputs(inputs), E_FAIL);
    EXPECT_EQ(inputs.Size(), 0);
    // Primed with the opposite answer, so FALSE shows that the output is reset on this failure
    // too.
    unsigned char consistent = TRUE;
    EXPECT_EQ(KVRIWFXMultiSelAccess_var(alongProjection)->CheckMultiSelConsistency(ms_, consistent), E_FAIL);
    EXPECT_EQ(consistent, FALSE);
}

// The container is given a stray point beside the operation, and on the second pass it also still
// holds what the first pass added. These two classes answer TRUE regardless of such a mix, at
// version 3, where the projection's check fails over a stray point.
TEST_F(CurveOperationMultiSelTest, SmoothingAndIntersectionAcceptAnyContainer)
{
    for (const char* lateType : {"WFXCurveSmooth", "WFXIntersect"}) {
        SCOPED_TRACE(lateType);
        const auto op = Make(lateType);
        op->AddComponent("", ms_.get(), "");
        Make("WFXPoint")->AddComponent("", ms_.get(), "");
        KVRIWFXMultiSel_var(ms_)->SetMultiSelVersion(3);
        unsigned char consistent = FALSE;
        EXPECT_EQ(KVRIWFXMultiSelAccess_var(op)->CheckMultiSelConsistency(ms_, consistent), S_OK);
        EXPECT_EQ(consistent, TRUE);
    }
}

// Each row builds a container, asks its first projection and expects S_OK with the given answer.
// Inconsistency is thus a result and not an error. The version decides how supports and directions
// are compared: by identity at 3, by content at 0.
TEST_F(CurveOperationMultiSelTest, ProjectionConsistency)
{
    using Settings = KVRProjectionSettings;
    struct Case {
        const char* what;
        int version;
        // Builds the container's lists; the check is asked on the first projection.
        std::function<void(KVRProjectionContainer&)> build;
        unsigned char consistent;
    };
    const auto support = Make("WFXPlane");
    // Each call makes a new selection object, so two calls with the same token give equal but
    // distinct B-reps.
    const auto brep = [&](int token) { return KVRPlatformTest::MakeBRepSelection(container_, token); };
    // Takes finished settings, so everything in them is made while the table is being built. It
    // suits rows whose features do not depend on the row's own container.
    const auto pair = [](Settings a, Settings b) {
        return [a, b](KVRProjectionContainer& c) {
            c.Add(a);
            c.Add(b);
        };
    };
    const Settings base{nullptr, support};
    // Copies the base, a plane support without a direction, and applies one change, so the two
    // projections of a row differ just where the row says so.
    auto with = [&](auto change) {
        Settings s = base;
        change(s);
        return s;
    };
    // Resolved when the builder runs, on that case's container.
    KVRProjectionContainer* current = nullptr;
    const auto comps = [&](double x, double y, double z) { return current->ByComponents(x, y, z); };
    const auto byElement = [&](const KVRISpecObject_var& e) { return current->ByElement(e); };
    const auto shared = Make("WFXDirection");

    // Extrapolation modes are not compared, and deviations count only with smoothing type 1. There
    // the comparison is strict: a gap of 0.0000001 is enough to fail. Smoothing types, solution
    // types and normal flags must match, with an unvalued normal flag counting as FALSE.
    const Case cases[] = {
        {"deviation and extrapolation differ, no smoothing", 3,
         pair(with([](Settings& s) { s.deviation = 0.5, s.extrapolate = 1; }),
              with([](Settings& s) { s.deviation = 0.7, s.extrapolate = 2; })),
         TRUE},
        {"smoothing 1: 0.5 against 0.5000001", 3,
         pair(with([](Settings& s) { s.smoothing = 1, s.deviation = 0.5; }),
              with([](Settings& s) { s.smoothing = 1, s.deviation = 0.5000001; })),
         FALSE},
        {"smoothing 1: equal deviations", 0,
         pair(with([](Settings& s) { s.smoothing = 1, s.deviation = 0.5; }),
              with([](Settings& s) { s.smoothing = 1, s.deviation = 0.5; })),
         TRUE},
        {"smoothing types differ", 0, pair(base, with([](Settings& s) { s.smoothing = 2; })), FALSE},
        {"one direction feature shared", 3,
         pair(with([&](Settings& s) { s.direction = shared; }), with([&](Settings& s) { s.direction = shared; })),
         TRUE},
        {"version 3: two direction features of equal components", 3,
         [&](KVRProjectionContainer& c) {
             // Two calls give two features. Version 3 wants the very same direction feature, so
             // equal components do not help, whereas version 0 looks inside and accepts them.
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
         },
         FALSE},
        {"version 0: two direction features of equal components", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
         },
         TRUE},
        {"version 0: components differ", 0,
         [&](KVRProjectionContainer& c) {
             // (0, 0, 1) and (0, 0, 2) point the same way but still differ: the components are
             // compared as they are, without being normalised.
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 2); }));
         },
         FALSE},
        {"version 0: direction kinds differ", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
             c.Add(with([&](Settings& s) { s.direction = byElement(Make("WFXLine")); }));
         },
         FALSE},
        {"version 0: the other has no direction", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
             c.Add(base);
         },
         FALSE},
        {"no reference direction: directions not compared", 3,
         [&](KVRProjectionContainer& c) {
             // The comparison is led by the projection that is asked. Without a direction of its
             // own it ignores the other's, whereas the reverse case above, where only the
             // reference has one, fails.
             c.Add(base);
             c.Add(with([&](Settings& s) { s.direction = comps(0, 0, 1); }));
         },
         TRUE},
        {"version 0: a grid plane gives the other's direction", 0,
         [&](KVRProjectionContainer& c) {
             // At version 0 a grid plane may replace the line as the direction's element, although
             // the late types differ. The next row shows that an ordinary plane may not.
             c.Add(with([&](Settings& s) { s.direction = byElement(Make("WFXLine")); }));
             c.Add(with([&](Settings& s) { s.direction = byElement(Make("WFXGridPlane")); }));
         },
         TRUE},
        {"version 0: another element of another late type", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(with([&](Settings& s) { s.direction = byElement(Make("WFXLine")); }));
             c.Add(with([&](Settings& s) { s.direction = byElement(Make("WFXPlane")); }));
         },
         FALSE},
        {"version 0: a B-rep reference element confirmed", 0,
         [&](KVRProjectionContainer& c) {
             // The two elements are separate objects with the same token, so the match comes from
             // comparing the B-reps and not the handles. Tokens 1 and 2 in the next row do not
             // match.
             c.Add(with([&](Settings& s) { s.direction = byElement(brep(1)); }));
             c.Add(with([&](Settings& s) { s.direction = byElement(brep(1)); }));
         },
         TRUE},
        {"version 0: a B-rep reference element, another B-rep", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(with([&](Settings& s) { s.direction = byElement(brep(1)); }));
             c.Add(with([&](Settings& s) { s.direction = byElement(brep(2)); }));
         },
         FALSE},
        {"version 0: a grid point support passes", 0,
         pair(base, with([&](Settings& s) { s.support = Make("WFXGridPoint"); })), TRUE},
        {"version 3: a grid point support fails", 3,
         pair(base, with([&](Settings& s) { s.support = Make("WFXGridPoint"); })), FALSE},
        {"version 0: B-rep supports confirmed", 0,
         pair(with([&](Settings& s) { s.support = brep(5); }), with([&](Settings& s) { s.support = brep(5); })),
         TRUE},
        {"version 0: a B-rep support takes no grid element", 0,
         pair(with([&](Settings& s) { s.support = brep(5); }),
              with([&](Settings& s) { s.support = Make("WFXGridPoint"); })),
         FALSE},
        {"version 3: equal B-rep supports are distinct objects", 3,
         pair(with([&](Settings& s) { s.support = brep(5); }), with([&](Settings& s) { s.support = brep(5); })),
         FALSE},
        {"version 0: two null supports", 0,
         pair(with([](Settings& s) { s.support = nullptr; }), with([](Settings& s) { s.support = nullptr; })),
         TRUE},
        {"normal flags unvalued on both", 3, pair(base, base), TRUE},
        {"unvalued normal against FALSE", 3, pair(base, with([](Settings& s) { s.normal = 0; })), TRUE},
        {"normal flags differ", 0, pair(base, with([](Settings& s) { s.normal = 1; })), FALSE},
        {"solution types differ", 3, pair(base, with([](Settings& s) { s.solution = 2; })), FALSE},
        {"version 3: a projection past the count differs", 3,
         [&](KVRProjectionContainer& c) {
             c.Add(base);
             c.Add(base);
             c.AddOther("WFXPoint"); // counted from version 1 on: it ends the walk
         },
         FALSE},
        {"version 0: a projection past the count differs", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(base);
             c.Add(base);
             // Same deviating support as in the row below, but left out of the count. At version 0
             // the walk stops at the count, so this projection is never compared; once counted, it
             // makes the answer FALSE.
             c.AddUncounted(with([&](Settings& s) { s.support = Make("WFXLine"); }));
         },
         TRUE},
        {"version 0: the same projection within the count differs", 0,
         [&](KVRProjectionContainer& c) {
             c.Add(base);
             c.Add(base);
             c.Add(with([&](Settings& s) { s.support = Make("WFXLine"); }));
         },
         FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KVRProjectionContainer built(container_, c.version);
        // Must be set before the builder runs, since the direction helpers work on this pointer.
        // The container lives for one pass only, so the pointer is renewed in each.
        current = &built;
        c.build(built);
        const auto children = KVRPlatformTest::Children(built.Container());
        // Stops the test here, because taking the front of an empty list is undefined.
        ASSERT_FALSE(children.empty());
        // Neither TRUE nor FALSE, so the check has to write its answer in every row.
        unsigned char consistent = 7;
        EXPECT_EQ(
            KVRIWFXMultiSelAccess_var(children.front())
                ->CheckMultiSelConsistency(const_cast<KVRISpecObject_var&>(built.Container()), consistent),
            S_OK);
        EXPECT_EQ(consistent, c.consistent);
    }

    // A list whose first feature within the count is no projection.
    KVRProjectionContainer other(container_, 3);
    other.AddOther("WFXPoint");
    const auto reference = other.Add(base);
    unsigned char consistent = TRUE;
    KVRISpecObject_var handle = other.Container();
    EXPECT_EQ(KVRIWFXMultiSelAccess_var(reference)->CheckMultiSelConsistency(handle, consistent), S_OK);
    EXPECT_EQ(consistent, FALSE);
}

} // namespace

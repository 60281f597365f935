// Curve smoothing, intersection and projection through their feature interfaces: the packed
// extremity conditions, the thresholds' two activities, the coupled intersect and extension modes,
// and the projection's rules between solution type and extrapolation, normal and direction,
// smoothing type and deviation.

#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXPrivateIntersect.h"
#include "KVRIWFXProject.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::ActivityWrites;
using KVRPlatformTest::Integer;
using KVRPlatformTest::PlantActivity;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Builds a loose parameter for the threshold and deviation tests: the literal is created in the
// given container with the wanted magnitude, then reached through its parameter interface. It
// belongs to no attribute until a test plants it or hands it to a setter.
KVRIKpvParm_var Literal(const kvr::Container_var& container, kvr::Magnitude magnitude, double value,
                        bool enabled = true)
{
    const KVRIKpvParm_var p(
        KVRISpecObject_var(kvr::MakeLiteral(container.get(), magnitude, value, "T").get()));
    // Set explicitly in both directions, so a test's starting activity does not depend on the
    // state a new literal comes up in.
    p->SetEnabled(enabled ? KVRKpv::True : KVRKpv::False);
    return p;
}

// --- curve smoothing ---

class CurveSmoothTest : public KVRFeatureFixture<KVRIWFXCurveSmooth> {
protected:
    CurveSmoothTest() : KVRFeatureFixture("WFXCurveSmooth") {}
};

// The attribute holds (first + 1) * 10 + (second + 1). The shift by one lets -1 be stored as digit
// 0, so 31 splits into 3 and 1 and reads as conditions 2 and 0. Changing one condition rebuilds
// the number around the other, which is why every row checks both getters after a single setter
// call.
TEST_F(CurveSmoothTest, ExtremityConditionsPackedInTwoDigits)
{
    enum Setter { First, Second };
    // `stored` is the attribute before the call, empty for an attribute without a value; `c1` and
    // `c2` are what both getters answer afterwards. `written` is separate from `result` because
    // success does not imply a write: setting the condition already held returns S_OK and leaves
    // the attribute alone.
    struct Case {
        std::optional<int> stored;
        Setter setter;
        int condition;
        HRESULT result;
        bool written;
        int c1, c2;
    };
    // The second condition has to fit one digit. Over a stored 31, a second condition of 9 would
    // give 30 + 10 = 40, which reads back as 3 and -1 and so corrupts both, hence the refusal. The
    // first condition has no digit above it to carry into. Below -1 both are refused.
    const Case cases[] = {
        {std::nullopt, Second, 0, S_OK, true, 2, 0}, // 33 -> 31
        {31, First, 0, S_OK, true, 0, 0},            // 31 -> 11
        {11, First, 0, S_OK, false, 0, 0},           // unchanged: nothing written
        {33, Second, 2, S_OK, false, 2, 2},
        {31, Second, -1, S_OK, true, 2, -1}, // 30
        {31, First, -1, S_OK, true, -1, 0},  // 1
        {31, First, 9, S_OK, true, 9, 0},    // 101: the first condition has room
        {31, Second, 9, E_INVALIDARG, false, 2, 0},
        {31, Second, -2, E_INVALIDARG, false, 2, 0},
        {31, First, -2, E_INVALIDARG, false, 2, 0},
        {40, Second, 1, S_OK, true, 3, 1}, // reads 3 and -1 before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.stored ? *c.stored : 33) << " setter " << c.setter + 1 << " with " << c.condition);
        // All rows share one feature, so each must plant or clear its own start value, or it would
        // begin from the previous row's result. An attribute without a value has to behave as if
        // it held 33, both conditions 2.
        if (c.stored)
            PlantInteger(feature_, "ExtremityCondition", *c.stored);
        else
            KVRPlatformTest::PlantUnvalued(feature_, "ExtremityCondition");
        // A refused write shows any write attempted where none is due.
        KVRPlatformTest::SetRefuseWrites(feature_, "ExtremityCondition", !c.written);
        const HRESULT hr = c.setter == First ? interface_->SetExtremityCondition1(c.condition)
                                             : interface_->SetExtremityCondition2(c.condition);
        // Lifted straight after the setter, so that the refusal covers that one call and does not
        // carry over into the next row.
        KVRPlatformTest::SetRefuseWrites(feature_, "ExtremityCondition", false);
        EXPECT_EQ(hr, c.result);
        int c1 = 0, c2 = 0;
        EXPECT_EQ(interface_->GetExtremityCondition1(c1), S_OK);
        EXPECT_EQ(interface_->GetExtremityCondition2(c2), S_OK);
        EXPECT_EQ(c1, c.c1);
        EXPECT_EQ(c2, c.c2);
    }
    PlantInteger(feature_, "ExtremityCondition", 40);
    int c1 = 0, c2 = 0;
    interface_->GetExtremityCondition1(c1);
    interface_->GetExtremityCondition2(c2);
    EXPECT_EQ(std::pair(c1, c2), std::pair(3, -1));
    // In C++ the remainder takes the sign of the dividend: -7 % 10 is -7, and taking off the shift
    // gives -8. The getter passes on what is stored without applying the setter's range.
    PlantInteger(feature_, "ExtremityCondition", -7);
    interface_->GetExtremityCondition2(c2);
    EXPECT_EQ(c2, -8);
}

// Getters must overwrite their output with its default even though they then fail, and setters
// must report the failure. Outputs are primed with something other than the default, so one left
// untouched cannot pass for one that was reset.
TEST_F(CurveSmoothTest, WithoutAccessEveryMethodFailsAfterItsDefault)
{
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    int c = 7;
    EXPECT_EQ(interface_->GetExtremityCondition1(c), E_FAIL);
    EXPECT_EQ(c, 2);
    // Primed again because both conditions default to 2: the value left by the first getter would
    // hide a second getter that writes nothing.
    c = 7;
    EXPECT_EQ(interface_->GetExtremityCondition2(c), E_FAIL);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(interface_->GetCorrectionMode(c), E_FAIL);
    EXPECT_EQ(c, 0);
    unsigned char b = TRUE;
    EXPECT_EQ(interface_->GetCurvatureThresholdActivity(b), E_FAIL);
    EXPECT_EQ(b, FALSE);
    b = TRUE;
    EXPECT_EQ(interface_->GetTopoSimplifActivity(b), E_FAIL);
    EXPECT_EQ(b, FALSE);
    // Handles and lists follow the same rule as scalars: a caller reusing a filled one gets it
    // back empty on failure, not with its earlier content.
    KVRISpecObject_var curve = Make("WFXLine");
    EXPECT_EQ(interface_->GetCurveToSmooth(curve), E_FAIL);
    EXPECT_FALSE(curve);
    KVRListValKVRISpecObject_var list;
    list.Append(Make("WFXPoint"));
    EXPECT_EQ(interface_->GetFixedVertices(list), E_FAIL);
    EXPECT_EQ(list.Size(), 0);
    double v = 5;
    EXPECT_EQ(interface_->GetMaximumDeviationValue(v), E_FAIL);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(interface_->SetExtremityCondition1(0), E_FAIL);
    EXPECT_EQ(interface_->SetMaximumDeviationActivity(TRUE), E_FAIL);
    EXPECT_EQ(interface_->SetCorrectionMode(4), E_FAIL);
    EXPECT_EQ(interface_->SetFixedEdges(list), E_FAIL);
}

// The curvature threshold and the maximum deviation share one activity rule.
struct Threshold {
    const char* attr;
    kvr::Magnitude magnitude;
    // Pointers to members let one test body drive either threshold; a row must name methods that
    // all work on `attr`, since the tests plant and read that attribute directly.
    HRESULT (KVRIWFXCurveSmooth::*setActivity)(unsigned char);
    HRESULT (KVRIWFXCurveSmooth::*getActivity)(unsigned char&);
    HRESULT (KVRIWFXCurveSmooth::*setParameter)(KVRIKpvParm_var);
    HRESULT (KVRIWFXCurveSmooth::*getValue)(double&);
    HRESULT (KVRIWFXCurveSmooth::*setValue)(double);
};
const Threshold kThresholds[] = {
    {"CurvatureThreshold", kvr::Magnitude::Real, &KVRIWFXCurveSmooth::SetCurvatureThresholdActivity,
     &KVRIWFXCurveSmooth::GetCurvatureThresholdActivity, &KVRIWFXCurveSmooth::SetCurvatureThreshold,
     &KVRIWFXCurveSmooth::GetCurvatureThresholdValue, &KVRIWFXCurveSmooth::SetCurvatureThresholdValue},
    {"MaximumDeviation", kvr::Magnitude::Length, &KVRIWFXCurveSmooth::SetMaximumDeviationActivity,
     &KVRIWFXCurveSmooth::GetMaximumDeviationActivity, &KVRIWFXCurveSmooth::SetMaximumDeviation,
     &KVRIWFXCurveSmooth::GetMaximumDeviationValue, &KVRIWFXCurveSmooth::SetMaximumDeviationValue},
};

// Activity lives both in the attribute's activity flag and in the parameter's enabled state. The
// getter follows the parameter: with no parameter it answers FALSE even when the flag is 1, and
// with an enabled parameter it answers TRUE even when the flag is 0.
TEST_F(CurveSmoothTest, ThresholdActivityKeptInTwoPlaces)
{
    enum Parm { Absent, Enabled, Disabled };
    struct Case {
        Parm parm;
        int flag;
        bool on;
        int flagAfter;
        bool enabledAfter;
        bool updateFlag;
    };
    // Switching on writes the flag only if the parameter is absent or disabled, so an enabled
    // parameter with flag 0 keeps flag 0. Switching off leaves the flag at 0 in every row, but
    // requests an update only when it really disables an enabled parameter. Enabling a disabled
    // one requests none.
    const Case cases[] = {
        {Absent, 0, true, 1, false, false},    {Absent, 1, true, 1, false, false},
        {Absent, 0, false, 0, false, false},   {Absent, 1, false, 0, false, false},
        {Enabled, 0, true, 0, true, false},    {Enabled, 1, true, 1, true, false},
        {Enabled, 0, false, 0, false, true},   {Enabled, 1, false, 0, false, true},
        {Disabled, 0, true, 1, true, false},   {Disabled, 1, true, 1, true, false},
        {Disabled, 0, false, 0, false, false}, {Disabled, 1, false, 0, false, false},
    };
    for (const Threshold& t : kThresholds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << t.attr << " parameter " << c.parm << " flag " << c.flag << " on " << c.on);
            const auto f = Make("WFXCurveSmooth");
            const KVRIWFXCurveSmooth_var smooth(f);
            KVRIKpvParm_var p;
            if (c.parm != Absent) {
                p = Literal(container_, t.magnitude, 1.0, c.parm == Enabled);
                PlantObject(f, t.attr, p);
            }
            PlantActivity(f, t.attr, c.flag);
            // Creating and planting may leave entries of their own; from here the journal covers
            // just the setter and the getter that follows.
            KVRPlatformTest::ClearJournal();
            // The outer parentheses are required, because a call binds tighter than the member
            // pointer operator.
            EXPECT_EQ(((*smooth).*t.setActivity)(c.on ? TRUE : FALSE), S_OK);
            EXPECT_EQ(Activity(f, t.attr), c.flagAfter);
            if (p) {
                EXPECT_EQ(p->IsEnabled() == KVRKpv::True, c.enabledAfter);
            }
            // Neither TRUE nor FALSE, so the getter has to write an answer to pass.
            unsigned char active = 7;
            EXPECT_EQ(((*smooth).*t.getActivity)(active), S_OK);
            EXPECT_EQ(active, c.enabledAfter ? TRUE : FALSE);
            EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::SetUpdateFlag"), c.updateFlag ? 1 : 0);
        }
}

TEST_F(CurveSmoothTest, ParameterSetterAppliesTheNewActivityToTheStoredOneFirst)
{
    for (const Threshold& t : kThresholds) {
        SCOPED_TRACE(t.attr);
        const auto f = Make("WFXCurveSmooth");
        const KVRIWFXCurveSmooth_var smooth(f);
        const auto old = Literal(container_, t.magnitude, 1.0, true);
        PlantObject(f, t.attr, old);
        PlantActivity(f, t.attr, 1);
        // The stored parameter is on and the new one off, which makes the order visible. Were the
        // new one stored first, the switch-off would land on it and `old` would stay enabled. Code
        // that still holds the replaced parameter must therefore expect its state to change.
        const auto next = Literal(container_, t.magnitude, 2.0, false);
        EXPECT_EQ(((*smooth).*t.setParameter)(next), S_OK);
        EXPECT_EQ(old->IsEnabled(), KVRKpv::False) << "the stored parameter switched off";
        EXPECT_EQ(Activity(f, t.attr), 0);
        EXPECT_TRUE(KVRPlatformTest::Object(f, t.attr) == KVRISpecObject_var(next));
        EXPECT_EQ(next->IsEnabled(), KVRKpv::False) << "the new one is stored as it comes";
    }
}

// A value is reached through the attribute, then its literal, then the literal's stored value. If
// the attribute is empty or the stored value is not available, the getter returns E_FAIL and 0.0.
TEST_F(CurveSmoothTest, ValueGettersNeedAParameterWithItsStoredValue)
{
    for (const Threshold& t : kThresholds) {
        SCOPED_TRACE(t.attr);
        const auto f = Make("WFXCurveSmooth");
        const KVRIWFXCurveSmooth_var smooth(f);
        double v = 5;
        EXPECT_EQ(((*smooth).*t.getValue)(v), E_FAIL);
        EXPECT_EQ(v, 0.0);
        // With no parameter present the value setter creates one itself; the magnitude check below
        // confirms it gets the threshold's own kind.
        EXPECT_EQ(((*smooth).*t.setValue)(4.5), S_OK);
        EXPECT_EQ(((*smooth).*t.getValue)(v), S_OK);
        EXPECT_EQ(v, 4.5);
        const auto* magnitude = kvr::LiteralMagnitude(KVRPlatformTest::Object(f, t.attr).get());
        ASSERT_NE(magnitude, nullptr);
        EXPECT_EQ(*magnitude, t.magnitude);
        // The attribute still has its literal here, so the failure must come from the literal's
        // side. `v` holds 4.5 from the previous read, which makes the reset to 0.0 visible.
        kvr::SetLiteralWithoutParmAsStored(KVRPlatformTest::Object(f, t.attr).get(), true);
        EXPECT_EQ(((*smooth).*t.getValue)(v), E_FAIL);
        EXPECT_EQ(v, 0.0);
    }
    // Tangency is checked apart from the table because its parameter is an angle and just its
    // value setter is exercised here.
    EXPECT_EQ(interface_->SetTangencyThresholdValue(10.0), S_OK);
    EXPECT_EQ(*kvr::LiteralMagnitude(KVRPlatformTest::Object(feature_, "TangencyThreshold").get()),
              kvr::Magnitude::Angle);
    KVRPlatformTest::SetRefuseWrites(feature_, "TangencyThreshold", true);
    EXPECT_TRUE(FAILED(interface_->SetTangencyThresholdValue(11.0))) << "the store's refusal";
}

TEST_F(CurveSmoothTest, FixedListsAndScalars)
{
    const auto v1 = Make("WFXPoint"), v2 = Make("WFXPoint"), e1 = Make("WFXLine");
    EXPECT_EQ(interface_->AddFixedVertex(v1), S_OK);
    EXPECT_EQ(interface_->AddFixedVertex(v2), S_OK);
    KVRListValKVRISpecObject_var edges;
    edges.Append(e1);
    EXPECT_EQ(interface_->SetFixedEdges(edges), S_OK);
    KVRListValKVRISpecObject_var out;
    // A leftover entry of the wrong kind, to prove that the getter replaces the list instead of
    // appending to it.
    out.Append(e1);
    EXPECT_EQ(interface_->GetFixedVertices(out), S_OK);
    ASSERT_EQ(out.Size(), 2) << "emptied first";
    // These lists are indexed from 1.
    EXPECT_TRUE(out[1] == v1 && out[2] == v2);
    EXPECT_EQ(interface_->RemoveAllFixedVertices(), S_OK);
    EXPECT_EQ(interface_->GetFixedVertices(out), S_OK);
    EXPECT_EQ(out.Size(), 0);
    // Clearing the vertices must leave the edges alone: they are two separate attributes.
    EXPECT_EQ(interface_->GetFixedEdges(out), S_OK);
    EXPECT_EQ(out.Size(), 1);
    // Attribute access still works here but the set behind the lists does not. The list methods
    // have to notice that as well, and the getter still empties the caller's list although an edge
    // is stored.
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->GetFixedEdges(out), E_FAIL);
    EXPECT_EQ(out.Size(), 0);
    EXPECT_EQ(interface_->AddFixedEdge(e1), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    // An unvalued mode is a success with default 0, whereas a missing parameter handle, checked
    // next, is a failure.
    int mode = 7;
    EXPECT_EQ(interface_->GetCorrectionMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    KVRIKpvParm_var none;
    EXPECT_EQ(interface_->GetTangencyThreshold(none), E_FAIL);
}

// --- intersection ---

class IntersectTest : public KVRFeatureFixture<KVRIWFXIntersect> {
protected:
    IntersectTest() : KVRFeatureFixture("WFXIntersect") {}
    // Reads both modes through the public getters. The results are not checked, but 7 is a value
    // no test expects, so a getter that leaves its output alone shows up in the comparison.
    std::pair<unsigned char, int> Modes()
    {
        unsigned char intersect = 7;
        int extend = 7;
        interface_->GetIntIntersectMode(intersect);
        interface_->GetIntExtendMode(extend);
        return {intersect, extend};
    }
};

// The coupling runs both ways but not evenly: intersect on forces extension 3, and an extension
// mode of 2 switches intersect off. Neither extension 3 nor intersect off touches the partner, so
// (FALSE, 3) is a legal pair, and the order of calls decides the outcome.
TEST_F(IntersectTest, IntersectAndExtendModesMoveTogether)
{
    using Modes_t = std::pair<unsigned char, int>;
    EXPECT_EQ(interface_->SetIntIntersectMode(TRUE), S_OK);
    EXPECT_EQ(Modes(), Modes_t(TRUE, 3));
    EXPECT_EQ(interface_->SetIntExtendMode(3), S_OK);
    EXPECT_EQ(Modes(), Modes_t(TRUE, 3)) << "3 leaves the intersect mode";
    EXPECT_EQ(interface_->SetIntExtendMode(2), S_OK);
    EXPECT_EQ(Modes(), Modes_t(FALSE, 2));
    EXPECT_EQ(interface_->SetIntExtendMode(3), S_OK);
    EXPECT_EQ(Modes(), Modes_t(FALSE, 3));
    EXPECT_EQ(interface_->SetIntIntersectMode(FALSE), S_OK);
    EXPECT_EQ(Modes(), Modes_t(FALSE, 3)) << "switching off leaves the extension mode";

    // The partner write comes before the access: an unresolvable key fails after it and puts the
    // partner back.
    const auto f = Make("WFXIntersect");
    const KVRIWFXIntersect_var other(f);
    KVRPlatformTest::SetKeyUnresolvable("WFXIntersect", "IntIntersectMode", true);
    EXPECT_EQ(other->SetIntIntersectMode(TRUE), E_FAIL);
    // Put back means without a value, as on the new feature, and not a stored default.
    EXPECT_EQ(KVRPlatformTest::StateOf(f, "IntExtendMode"), KVRPlatformTest::State::Unvalued);
}

TEST_F(IntersectTest, GettersKeepOrDefaultAndAlwaysSucceed)
{
    const auto held = Make("WFXPoint");
    KVRISpecObject_var input = held;
    EXPECT_EQ(interface_->GetToIntersect1(input), S_OK);
    EXPECT_TRUE(input == held) << "unvalued: the handle keeps its feature";
    // Both start as TRUE, yet with nothing stored the solid flag comes out TRUE while the
    // extrapolation flag is overwritten with FALSE.
    unsigned char solid = TRUE, extrapolate = TRUE;
    EXPECT_EQ(interface_->GetIntersectSolid(solid), S_OK);
    EXPECT_EQ(solid, TRUE);
    EXPECT_EQ(interface_->GetIntExtrapolateMode(extrapolate), S_OK);
    EXPECT_EQ(extrapolate, FALSE);
    EXPECT_EQ(interface_->SetSolutionPoint(2), S_OK);
    EXPECT_EQ(Integer(feature_, "strWFXIntersectSolutionPoint"), 2);
    // A solution point of 2 is stored by now, but without access the getter answers 0 and still
    // S_OK. Callers cannot tell that from a real 0; just the setters report the lost access.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    int point = 7;
    EXPECT_EQ(interface_->GetSolutionPoint(point), S_OK);
    EXPECT_EQ(point, 0);
    EXPECT_EQ(interface_->SetIntersectSolid(TRUE), E_FAIL);
    // The private interface is queried from the same feature and keeps the same contract: its
    // getter succeeds with a default, its setter fails without access.
    const KVRIWFXPrivateIntersect_var priv(feature_);
    ASSERT_TRUE(priv);
    unsigned char behavior = TRUE;
    EXPECT_EQ(priv->GetIntHzqaBehavior(behavior), S_OK);
    EXPECT_EQ(behavior, FALSE);
    EXPECT_EQ(priv->SetIntHzqaBehavior(TRUE), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(priv->SetIntHzqaBehavior(TRUE), S_OK);
    EXPECT_EQ(priv->GetIntHzqaBehavior(behavior), S_OK);
    EXPECT_EQ(behavior, TRUE);
}

// --- projection ---

class ProjectTest : public KVRFeatureFixture<KVRIWFXProject> {
protected:
    ProjectTest() : KVRFeatureFixture("WFXProject") {}
};

// The two attributes exclude each other in part: solution type 1 resets the extrapolation mode to
// 0, and mode 3 is refused while type 2 is stored. Mode 0 goes through even with type 1 stored.
TEST_F(ProjectTest, SolutionTypeAgainstExtrapolation)
{
    int v = 7;
    EXPECT_EQ(interface_->GetExtrapolateMode(v), E_FAIL) << "unvalued";
    EXPECT_EQ(v, 0);
    unsigned char normal = 7;
    EXPECT_EQ(interface_->GetNormal(normal), S_OK);
    EXPECT_EQ(normal, 7) << "unvalued: the caller's value";

    PlantInteger(feature_, "ExtrapolateMode", 2);
    EXPECT_EQ(interface_->SetSolutionType(2), S_OK);
    EXPECT_EQ(Integer(feature_, "ExtrapolateMode"), 2) << "only type 1 resets it";
    int mode = 3;
    EXPECT_EQ(interface_->SetExtrapolateMode(mode), E_FAIL) << "refused while a solution type is set";
    EXPECT_EQ(Integer(feature_, "ExtrapolateMode"), 2);
    EXPECT_EQ(interface_->SetSolutionType(1), S_OK);
    EXPECT_EQ(Integer(feature_, "ExtrapolateMode"), 0);
    EXPECT_EQ(Integer(feature_, "SolutionType"), 1);
    mode = 0;
    // Planted behind the setter's back: the mode is already 0 from the type change, so without
    // this the next check would pass even if nothing were written.
    PlantInteger(feature_, "ExtrapolateMode", 4);
    EXPECT_EQ(interface_->SetExtrapolateMode(mode), S_OK);
    EXPECT_EQ(Integer(feature_, "ExtrapolateMode"), 0);
    EXPECT_EQ(interface_->GetExtrapolateMode(v), S_OK);
}

// Turning the normal off hands the projection back to its direction, so the direction's flag goes
// to 1, provided a direction is there. Turning it on leaves the flag as it is.
TEST_F(ProjectTest, NormalAndDirectionActivity)
{
    // The flag primed at 0, so that a switch-on shows.
    struct Case {
        const char* what;
        bool direction;
        unsigned char normal;
        int writesAfter;
        int flagAfter;
    };
    const Case cases[] = {
        {"off with a direction", true, FALSE, 1, 1},
        {"on with a direction", true, TRUE, 0, 0},
        {"off without a direction", false, FALSE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = Make("WFXProject");
        const KVRIWFXProject_var project(f);
        if (c.direction) PlantObject(f, "Direction", Make("WFXDirection"));
        PlantActivity(f, "Direction", 0);
        // Counted as a difference taken after planting, so that whatever the setup adds does not
        // matter.
        const int before = ActivityWrites(f, "Direction");
        EXPECT_EQ(project->SetNormal(c.normal), S_OK);
        EXPECT_EQ(ActivityWrites(f, "Direction") - before, c.writesAfter);
        EXPECT_EQ(Activity(f, "Direction"), c.flagAfter);
        // The normal itself is stored in all rows, whether or not the direction's flag was
        // written.
        EXPECT_EQ(StateOf(f, "Normal"), State::Valued);
    }
    // Written every time: a refused write of the stored value shows the attempt.
    PlantBoolean(feature_, "Normal", false);
    KVRPlatformTest::SetRefuseWrites(feature_, "Normal", true);
    EXPECT_TRUE(FAILED(interface_->SetNormal(FALSE)));
    KVRPlatformTest::SetRefuseWrites(feature_, "Normal", false);
    PlantObject(feature_, "Direction", Make("WFXDirection"));
    PlantActivity(feature_, "Direction", 1);
    const int before = ActivityWrites(feature_, "Direction");
    EXPECT_EQ(interface_->SetNormal(FALSE), S_OK);
    EXPECT_EQ(ActivityWrites(feature_, "Direction") - before, 1) << "written even when already 1";

    // The key is made resolvable again before access is taken away, so each of the two failures is
    // seen by itself.
    KVRPlatformTest::SetKeyUnresolvable("WFXProject", "Normal", true);
    EXPECT_EQ(interface_->SetNormal(TRUE), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXProject", "Normal", false);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetNormal(TRUE), E_FAIL);
}

// Type 1 sets the deviation's flag to 1 when a deviation is present. The other rows expect no
// write at all, so type 0 does not switch an active deviation off.
TEST_F(ProjectTest, SmoothingTypeActivatesTheDeviation)
{
    struct Case {
        const char* what;
        bool deviation;
        int type;
        int flagAfter;
        int writes;
    };
    const Case cases[] = {
        {"type 1 with a deviation", true, 1, 1, 1},
        {"type 0 with a deviation", true, 0, 0, 0},
        {"type 1 without a deviation", false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = Make("WFXProject");
        const KVRIWFXProject_var project(f);
        if (c.deviation) PlantObject(f, "TMDeviation", Literal(container_, kvr::Magnitude::Length, 0.1));
        PlantActivity(f, "TMDeviation", 0);
        const int before = ActivityWrites(f, "TMDeviation");
        EXPECT_EQ(project->SetTMSmoothingType(c.type), S_OK);
        EXPECT_EQ(Integer(f, "TMSmoothingType"), c.type);
        EXPECT_EQ(Activity(f, "TMDeviation"), c.flagAfter);
        EXPECT_EQ(ActivityWrites(f, "TMDeviation") - before, c.writes);
    }
    // The deviation setters never touch the flag; the value store's refusal is reported.
    PlantActivity(feature_, "TMDeviation", 0);
    // Baseline for both deviation setters together; the count is compared once, after the value
    // setter and the parameter setter have run.
    const int before = ActivityWrites(feature_, "TMDeviation");
    EXPECT_EQ(interface_->SetTMDeviationValue(0.25), S_OK);
    double value = 0;
    EXPECT_EQ(interface_->GetTMDeviationValue(value), S_OK);
    EXPECT_EQ(value, 0.25);
    auto p = Literal(container_, kvr::Magnitude::Length, 0.5);
    EXPECT_EQ(interface_->SetTMDeviation(p), S_OK);
    EXPECT_EQ(ActivityWrites(feature_, "TMDeviation"), before);
    KVRPlatformTest::SetRefuseWrites(feature_, "TMDeviation", true);
    // Emptied so that the value setter has no existing parameter to fall back on.
    KVRPlatformTest::PlantUnvalued(feature_, "TMDeviation");
    EXPECT_TRUE(FAILED(interface_->SetTMDeviationValue(0.75)));
}

} // namespace

// The conic: its input check on a plane z = 0 with the factory's tolerance 0.001 (each input
// error reached by the smallest input that triggers it, in the order of the tests, with its
// parameter; the case codes), the geometric tests on their own, and the accessors.

#include "KVRError.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXConic.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// A constraint: its point (none: a constraint without a point) and its tangent.
struct Cst {
    // Leaving this empty still creates the constraint, which is a different input from having no
    // constraint at all.
    std::optional<KVRMathPoint> at;
    std::optional<KVRMathVector> tangent;
};

// Describes a conic before it is built. An empty optional makes Build skip the matching setter, so
// the attribute stays unvalued.
struct Inputs {
    bool support = true;
    std::optional<Cst> start, end;
    // Index 0 holds Element1; With and Build convert between this index and the element number.
    std::array<std::optional<Cst>, 3> elements;
    std::optional<KVRMathPoint> meeting;
    std::optional<double> parm;
};

const KVRMathPoint kA{0, 0, 0};
const KVRMathPoint kB{100, 0, 0};
// Lies 30 off the chord from kA to kB, so it is neither aligned with the end points nor off the
// support plane.
const KVRMathPoint kPassing{50, 30, 0};
// The worked example's minimum: tolerance / distance from the chord's midpoint to (50, 50, 0).
const double kMinimum = 0.001 / 50.0;

// The builders write through `interface_`, which starts on the fixture's own conic. Tests that
// need several conics point it at a new one before calling Build.
class ConicTest : public KVRFeatureFixture<KVRIWFXConic> {
protected:
    ConicTest() : KVRFeatureFixture("WFXConic") {}
    void TearDown() override
    {
        // The last returned error outlives a single call, so it is cleared here to keep one test's
        // error from reaching the next.
        kvr::ClearLastReturnedError();
        KVRFeatureFixture::TearDown();
    }

    KVRISpecObject_var Point(const KVRMathPoint& at, const std::string& name)
    {
        const KVRISpecObject_var point = Make("WFXPoint", name);
        // The geometry is scripted instead of computed, so the checks see exactly these
        // coordinates. A point made without this step has no geometry.
        KVRPlatformTest::ScriptFirstGeometry(point, 0, KVRPlatformTest::MakePoint(container_, at));
        return point;
    }
    KVRIWFXCurveCst_var Constraint(const Cst& c, const std::string& name)
    {
        const KVRIWFXCurveCst_var cst(Make("WFXCurvePt", name + ".Cst"));
        // A constraint without a point keeps its Pt unset, which the check treats as a missing
        // input.
        if (c.at) cst->SetPt(Point(*c.at, name));
        if (c.tangent) {
            const KVRIWFXDirection_var direction(Make("WFXDirection"));
            // The components are passed on as given, without being normalised.
            direction->SetComponents(c.tangent->GetX(), c.tangent->GetY(), c.tangent->GetZ());
            cst->SetTgtDir(direction);
        }
        return cst;
    }
    void Build(const Inputs& in)
    {
        if (in.support) {
            const KVRISpecObject_var plane = Make("WFXPlane", "Support");
            KVRPlatformTest::ScriptFirstGeometry(plane, 2,
                                                 KVRPlatformTest::MakePlane(container_, KVRMathPlane()));
            interface_->SetSupport(plane);
        }
        if (in.start) interface_->SetStartCst(Constraint(*in.start, "Start"));
        if (in.end) interface_->SetEndCst(Constraint(*in.end, "End"));
        // Element numbers start at 1. The point takes the plain name, such as E1, and the
        // constraint gets E1.Cst, so an expected parameter of E1 names the point.
        for (int i = 0; i < 3; ++i)
            if (in.elements[i])
                interface_->SetElement(Constraint(*in.elements[i], "E" + std::to_string(i + 1)), i + 1);
        if (in.meeting) interface_->SetPointTgtInt(Point(*in.meeting, "Meeting"));
        if (in.parm) interface_->SetConicParmValue(*in.parm);
    }
};

// The start and end points, with tangents when given.
Inputs Ends(std::optional<KVRMathVector> startTangent = {}, std::optional<KVRMathVector> endTangent = {})
{
    Inputs in;
    in.start = Cst{kA, startTangent};
    in.end = Cst{kB, endTangent};
    return in;
}
// Takes the inputs by value and returns the changed copy, so calls can be nested without altering
// a shared base. `element` must be from 1 to 3, since it indexes the array without a check.
Inputs With(Inputs in, int element, Cst c)
{
    in.elements[element - 1] = c;
    return in;
}
Inputs WithMeeting(Inputs in, KVRMathPoint at)
{
    in.meeting = at;
    return in;
}
Inputs WithParm(Inputs in, double value)
{
    in.parm = value;
    return in;
}

// End tangents that meet at (50, 50, 0) the right way, and their reversals.
const KVRMathVector kTowards{1, 1, 0}, kAway{-1, -1, 0}, kOnwards{1, -1, 0}, kBack{-1, 1, 0};

struct CheckCase {
    const char* what;
    Inputs in;
    // Expected result of CheckInputs. It can be a failure without an input error, as when the
    // support or an end point is missing.
    HRESULT hr;
    const char* id; // null: no input error
    const char* parameter;
    // Rows that fail expect 7; rows that succeed expect a code from 0 to 6 that tells which
    // combination of inputs was recognised.
    int caseCode;
};

// The rows fit a count in which a point, a tangent and the parameter are worth one each, and a
// meeting point two, with five as the limit. Both ends, three elements and the parameter make 2 +
// 3 + 1 = 6 and are refused; both ends, a passing point and the meeting point make 2 + 1 + 2 = 5
// and give case 2.
TEST_F(ConicTest, TheCheckReportsTheFirstFaultOrTheCase)
{
    // The remaining inputs are those of case 4, so the missing support is the only cause of the
    // failure.
    Inputs noSupport = With(Ends(), 1, {kPassing, {}});
    noSupport.support = false;
    Inputs noStart = Ends(), noEnd = Ends();
    // The two variants cover both ways to lack an end point: here the constraint exists without a
    // point, and for the end there is no constraint.
    noStart.start = Cst{};
    noEnd.end.reset();
    // `endOff` is copied before the start is moved, so each of the two has a single point off the
    // plane.
    Inputs startOff = With(Ends(), 1, {kPassing, {}}), endOff = startOff;
    startOff.start = Cst{KVRMathPoint(0, 0, 1), {}};
    endOff.end = Cst{KVRMathPoint(100, 0, 1), {}};

    // With the meeting point at (50, 50, 0) the minimum m is 0.001 / 50 = 0.00002. So 0.00001 is
    // below m, and 0.99999 is above 1 - m = 0.99998; m itself is accepted. The tangents (1, 2, 0)
    // and (2, -1, 0) meet at (20, 40, 0), which is also 50 from the chord's midpoint, so they
    // share that minimum.
    const std::vector<CheckCase> cases = {
        {"no support", noSupport, E_FAIL, nullptr, nullptr, 7},
        {"no start point", noStart, E_FAIL, nullptr, nullptr, 7},
        {"no end constraint", noEnd, E_FAIL, nullptr, nullptr, 7},
        {"start off the plane", startOff, E_FAIL, "WFXMODELINPUT_ERR_3500", nullptr, 7},
        {"end off the plane", endOff, E_FAIL, "WFXMODELINPUT_ERR_3600", nullptr, 7},
        // Before the count: too few conditions would also fault.
        {"intermediate off the plane", With(Ends(), 1, {KVRMathPoint(50, 30, 5), {}}), E_FAIL,
         "WFXMODELINPUT_ERR_3700", "E1", 7},
        {"intermediate aligned", With(Ends(), 1, {KVRMathPoint(50, 0, 0), {}}), E_FAIL,
         "WFXMODELINPUT_ERR_3300", "E1", 7},
        {"the lower-numbered faulty point",
         With(With(Ends(), 1, {KVRMathPoint(50, 0, 0), {}}), 2, {KVRMathPoint(50, 30, 5), {}}), E_FAIL,
         "WFXMODELINPUT_ERR_3300", "E1", 7},
        {"start and end only, even with both tangents", Ends(kTowards, kOnwards), E_FAIL,
         "WFXMODELINPUT_ERR_3100", nullptr, 7},
        {"start and end only, with a meeting point", WithMeeting(Ends(), {50, 50, 0}), E_FAIL,
         "WFXMODELINPUT_ERR_3100", nullptr, 7},
        {"six conditions from points and parameter",
         WithParm(With(With(With(Ends(), 1, {kPassing, {}}), 2, {KVRMathPoint(40, 30, 0), {}}), 3,
                       {KVRMathPoint(60, 30, 0), {}}),
                  0.5),
         E_FAIL, "WFXMODELINPUT_ERR_2900", nullptr, 7},
        {"meeting point off the plane", WithMeeting(With(Ends(), 1, {kPassing, {}}), {50, 50, 3}), E_FAIL,
         "WFXMODELINPUT_ERR_3400", nullptr, 7},
        {"meeting point aligned, before the parameter", WithParm(WithMeeting(Ends(), {50, 0, 0}), 0.00001),
         E_FAIL, "WFXMODELINPUT_ERR_4000", nullptr, 7},
        {"six conditions with the end tangents",
         With(With(Ends(kTowards, kOnwards), 1, {kPassing, {}}), 2, {KVRMathPoint(40, 30, 0), {}}), E_FAIL,
         "WFXMODELINPUT_ERR_2900", nullptr, 7},
        {"parameter without end tangents", WithParm(Ends(), 0.5), E_FAIL, "WFXMODELINPUT_ERR_2600", nullptr,
         7},
        {"parameter with the end tangent only", WithParm(Ends({}, kOnwards), 0.5), E_FAIL,
         "WFXMODELINPUT_ERR_2700", nullptr, 7},
        {"parameter with the start tangent only", WithParm(Ends(kTowards), 0.5), E_FAIL,
         "WFXMODELINPUT_ERR_2800", nullptr, 7},
        {"no minimum parameter", WithParm(WithMeeting(Ends(), {0, 0, 0}), 0.5), E_FAIL,
         "WFXMODELINPUT_ERR_4000", nullptr, 7},
        {"parameter below m", WithParm(WithMeeting(Ends(), {50, 50, 0}), 0.00001), E_FAIL,
         "WFXMODELINPUT_ERR_4100", "2.0000000e-05", 7},
        {"parameter above 1 - m", WithParm(WithMeeting(Ends(), {50, 50, 0}), 0.99999), E_FAIL,
         "WFXMODELINPUT_ERR_4200", "0.99998000", 7},
        {"parallel tangents with the parameter",
         WithParm(Ends(KVRMathVector(0, 1, 0), KVRMathVector(0, 1, 0)), 0.5), E_FAIL,
         "WFXMODELINPUT_ERR_3200", nullptr, 7},
        {"start tangent away", With(Ends(kAway, kOnwards), 1, {kPassing, {}}), E_FAIL,
         "WFXMODELINPUT_ERR_4300", nullptr, 7},
        {"end tangent towards", With(Ends(kTowards, kBack), 1, {kPassing, {}}), E_FAIL,
         "WFXMODELINPUT_ERR_4500", nullptr, 7},
        {"both reversed", With(Ends(kAway, kBack), 1, {kPassing, {}}), E_FAIL, "WFXMODELINPUT_ERR_4600",
         nullptr, 7},
        {"parallel, the end tangent along the start one",
         With(Ends(KVRMathVector(0, 1, 0), KVRMathVector(0, 1, 0)), 1, {kPassing, {}}), E_FAIL,
         "WFXMODELINPUT_ERR_4500", nullptr, 7},
        // The end tangents count before an intermediate one.
        {"an intermediate tangent after both end tangents",
         With(Ends(kTowards, kOnwards), 1, {kPassing, KVRMathVector(1, 0, 0)}), E_FAIL,
         "WFXMODELINPUT_ERR_2900", nullptr, 7},
        {"the second of two intermediate tangents",
         With(With(Ends(), 1, {kPassing, KVRMathVector(1, 0, 0)}), 2,
              {KVRMathPoint(40, 30, 0), KVRMathVector(1, 0, 0)}),
         E_FAIL, "WFXMODELINPUT_ERR_2900", nullptr, 7},

        {"case 0", With(Ends(kTowards, kOnwards), 1, {kPassing, {}}), S_OK, nullptr, nullptr, 0},
        {"case 0, a tangent on Element3 is not looked at",
         With(With(Ends(kTowards, kOnwards), 1, {kPassing, {}}), 3, {{}, KVRMathVector(1, 0, 0)}), S_OK,
         nullptr, nullptr, 0},
        {"case 0, parallel tangents and the passing point on the start tangent's side",
         With(Ends(KVRMathVector(0, 1, 0), KVRMathVector(0, -1, 0)), 1, {kPassing, {}}), S_OK, nullptr,
         nullptr, 0},
        {"case 1", WithParm(Ends(kTowards, kOnwards), 0.5), S_OK, nullptr, nullptr, 1},
        {"case 1, asymmetric tangents at the minimum",
         WithParm(Ends(KVRMathVector(1, 2, 0), KVRMathVector(2, -1, 0)), kMinimum), S_OK, nullptr, nullptr,
         1},
        {"case 2", WithMeeting(With(Ends(), 1, {kPassing, {}}), {50, 50, 0}), S_OK, nullptr, nullptr, 2},
        {"case 3", WithParm(WithMeeting(Ends(), {50, 50, 0}), 0.5), S_OK, nullptr, nullptr, 3},
        {"case 3, the parameter equal to m", WithParm(WithMeeting(Ends(), {50, 50, 0}), kMinimum), S_OK,
         nullptr, nullptr, 3},
        {"case 4", With(Ends(), 1, {kPassing, {}}), S_OK, nullptr, nullptr, 4},
        {"case 5", With(Ends(), 1, {kPassing, KVRMathVector(1, 0, 0)}), S_OK, nullptr, nullptr, 5},
        {"case 6", With(Ends(kTowards), 1, {kPassing, KVRMathVector(1, 0, 0)}), S_OK, nullptr, nullptr, 6},
        {"case 5, the first of two intermediate tangents",
         With(With(Ends(), 1, {kPassing, KVRMathVector(1, 0, 0)}), 2, {KVRMathPoint(40, 30, 0), {}}), S_OK,
         nullptr, nullptr, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An error left by the previous row would make a row without an expected error fail.
        kvr::ClearLastReturnedError();
        // Each row gets a new conic because Build only adds inputs; those of an earlier row would
        // still be counted.
        const KVRISpecObject_var conic = Make("WFXConic");
        interface_ = KVRIWFXConic_var(conic);
        Build(c.in);
        // -1 is not a case code, so the check has to set the output itself, on failures too.
        int caseCode = -1;
        EXPECT_EQ(interface_->CheckInputs(caseCode), c.hr);
        EXPECT_EQ(caseCode, c.caseCode);
        KVRError* err = kvr::LastReturnedError();
        if (!c.id) {
            EXPECT_EQ(err, nullptr);
            continue;
        }
        // A fatal check, because the lines below read through the pointer.
        ASSERT_NE(err, nullptr);
        EXPECT_EQ(err->GetMsgId(), c.id);
        EXPECT_EQ(err->GetMsgCatalog(), "KVRPylInputError");
        EXPECT_TRUE(err->IsAKindOf("KVRPylInputError"));
        // An error without a parameter must have an empty list. The numeric limits are compared as
        // text with eight significant digits, for example 0.99998000.
        EXPECT_EQ(err->GetNLSDiagnosticParams(),
                  c.parameter ? std::vector<std::string>{c.parameter} : std::vector<std::string>{});
        const auto& returns = KVRPlatformTest::Journal();
        ASSERT_FALSE(returns.empty());
        // Being the last entry, the GetReturn call shows that nothing else was journalled after
        // the error was handed back. Its third argument only has to be positive, so the exact
        // number may change.
        const auto& last = returns.back();
        EXPECT_EQ(last.service, "KVRError::GetReturn");
        EXPECT_EQ(last.args.at(0), "2");
        EXPECT_EQ(last.args.at(1), "KVRWFXConicExt.cpp");
        EXPECT_GT(std::stoi(last.args.at(2)), 0);
    }
}

TEST_F(ConicTest, WithoutAGeometricFactoryTheToleranceIs0001)
{
    // The inputs repeat the table's row for a parameter below m. The same reported limit, 0.001 /
    // 50, shows that the fallback tolerance equals the factory's.
    KVRPlatformTest::SetNoGeoFactory(true);
    Build(WithParm(WithMeeting(Ends(), {50, 50, 0}), 0.00001));
    int caseCode = -1;
    EXPECT_EQ(interface_->CheckInputs(caseCode), E_FAIL);
    ASSERT_NE(kvr::LastReturnedError(), nullptr);
    EXPECT_EQ(kvr::LastReturnedError()->GetNLSDiagnosticParams(), std::vector<std::string>{"2.0000000e-05"});
}

TEST_F(ConicTest, TheRangeAndOrientationTestsReadTheMeetingPointOnTheStartTangent)
{
    Build(Ends());
    KVRISpecObject_var start, end;
    interface_->GetConstraintPoint(1, start);
    // Constraint points are numbered from 1 for the start to 5 for the end.
    interface_->GetConstraintPoint(5, end);
    // The tangents meet at (20, 40, 0); read at the other line's parameter the start tangent would
    // give (-40, -80, 0), another minimum and a start tangent pointing away.
    const double ta[3] = {1, 2, 0}, tb[3] = {2, -1, 0};
    const double value = 0.5;
    double minimum = 0;
    // 9 is none of the expected statuses, so a call that leaves the output alone is noticed.
    int status = 9;
    EXPECT_EQ(interface_->CheckConicParmRange(nullptr, ta, tb, start, end, &value, minimum, status), S_OK);
    EXPECT_EQ(status, 0);
    // (20, 40, 0) is 30 across and 40 up from the midpoint (50, 0, 0), a distance of 50, hence the
    // same minimum as in the table.
    EXPECT_EQ(minimum, kMinimum);
    EXPECT_EQ(interface_->CheckTangentOrientations(nullptr, ta, tb, start, end, nullptr, nullptr, status),
              S_OK);
    // The start tangent (1, 2, 0) leads from (0, 0, 0) to the meeting point, and the end tangent
    // (2, -1, 0) leads on from there to (100, 0, 0), so both point the right way.
    EXPECT_EQ(status, 0);

    // Parallel tangents: the minimum is measured from the start point itself.
    const double up[3] = {0, 1, 0};
    EXPECT_EQ(interface_->CheckConicParmRange(nullptr, up, up, start, end, &value, minimum, status), S_OK);
    // The start point is 50 from the chord's midpoint, so the parallel case happens to give the
    // same number as the meeting point did.
    EXPECT_EQ(minimum, kMinimum);
    EXPECT_EQ(interface_->CheckTangentOrientations(nullptr, up, up, start, end, nullptr, nullptr, status),
              S_OK);
    EXPECT_EQ(status, 10) << "no passing point to judge by";

    const double zero[3] = {0, 0, 0};
    // A marker that differs from any minimum computed here, to show that the failing call leaves
    // the output alone.
    minimum = 7;
    EXPECT_EQ(interface_->CheckConicParmRange(nullptr, zero, tb, start, end, &value, minimum, status),
              E_FAIL);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(minimum, 7) << "no minimum of a zero tangent";
}

TEST_F(ConicTest, PointPositionWithoutTheAlignmentPoints)
{
    Build(Ends());
    KVRISpecObject_var support, start, end;
    interface_->GetSupport(support);
    interface_->GetConstraintPoint(1, start);
    interface_->GetConstraintPoint(5, end);
    // The point lies on the chord between the end points, so it is on the plane and only the
    // alignment test can object to it.
    const KVRISpecObject_var aligned = Point({50, 0, 0}, "Aligned");
    int status = 9;
    EXPECT_EQ(interface_->CheckPointPosition(aligned, support, status, start, nullptr), S_OK);
    EXPECT_EQ(status, 0) << "a missing P3 skips the alignment test";
    EXPECT_EQ(interface_->CheckPointPosition(aligned, support, status, start, end), S_OK);
    // Status 2 means aligned and status 1, further down, means off the plane. Both come with S_OK,
    // so a caller has to read the status as well as the result.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(interface_->CheckPointPosition(Point({1, 1, 0.5}, "Off"), support, status, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(interface_->CheckPointPosition(Make("WFXPoint"), support, status, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(status, -1) << "no geometry";
    // A plane without scripted geometry fails in the same way as a point without one.
    EXPECT_EQ(interface_->CheckPointPosition(aligned, Make("WFXPlane"), status, nullptr, nullptr), E_FAIL);
}

TEST_F(ConicTest, ARaisingGeometryPassesTheCheckButNotTheOrientationTest)
{
    // These are the inputs of case 0, which pass when no geometry raises.
    Build(With(Ends(kTowards, kOnwards), 1, {kPassing, {}}));
    KVRISpecObject_var start, end;
    interface_->GetConstraintPoint(1, start);
    interface_->GetConstraintPoint(5, end);
    KVRPlatformTest::SetFirstGeometryThrows(end, true);
    int caseCode = -1;
    EXPECT_THROW(interface_->CheckInputs(caseCode), KVRError::ThrowSmartPtr);
    // The code already held the failure value when the exception left the check, so a caller that
    // catches it does not see a valid case.
    EXPECT_EQ(caseCode, 7);
    int status = 9;
    EXPECT_THROW(interface_->CheckPointPosition(end, start, status, nullptr, nullptr),
                 KVRError::ThrowSmartPtr);

    const double ta[3] = {1, 1, 0}, tb[3] = {1, -1, 0};
    status = 9;
    // The start point is fetched first and succeeds, then the end raises. The exception is caught
    // and the result of the earlier fetch is returned, so S_OK comes with status -1 and only the
    // status shows the failure.
    EXPECT_EQ(interface_->CheckTangentOrientations(nullptr, ta, tb, start, end, nullptr, nullptr, status),
              S_OK)
        << "the start's fetch was the latest result";
    EXPECT_EQ(status, -1);
    KVRPlatformTest::SetFirstGeometryThrows(end, false);
    KVRPlatformTest::SetFirstGeometryThrows(start, true);
    // Now the first fetch raises, so no earlier success is there to return and the result stays
    // E_FAIL.
    EXPECT_EQ(interface_->CheckTangentOrientations(nullptr, ta, tb, start, end, nullptr, nullptr, status),
              E_FAIL)
        << "raised before any fetch answered";
    KVRPlatformTest::SetFirstGeometryThrows(start, false);
}

TEST_F(ConicTest, ConstraintsByNumberAndTheTangentPointRank)
{
    const KVRIWFXCurveCst_var kept(Make("WFXCurvePt"));
    KVRIWFXCurveCst_var out = kept;
    // 0 and 4 are the numbers just outside the valid range of 1 to 3.
    for (const int index : {0, 4}) {
        EXPECT_EQ(interface_->GetElement(out, index), E_FAIL);
        EXPECT_TRUE(out == kept);
        EXPECT_EQ(interface_->SetElement(kept, index), E_FAIL);
    }
    // The refused SetElement calls must not fall back to writing a neighbouring element.
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Element1"), KVRPlatformTest::State::Unvalued);

    KVRISpecObject_var point = Make("WFXPoint");
    // 6 is one past the end's number. Unlike GetElement, this getter clears its output when it
    // refuses the number.
    EXPECT_EQ(interface_->GetConstraintPoint(6, point), E_FAIL);
    EXPECT_FALSE(point);
    interface_->SetStartCst(Constraint({}, "Empty"));
    // The output is given a point again, so a null afterwards proves that the successful call
    // cleared it.
    point = Make("WFXPoint");
    EXPECT_EQ(interface_->GetConstraintPoint(1, point), S_OK);
    EXPECT_FALSE(point) << "a constraint without a point";

    KVRIWFXDirection_var direction;
    int invert = 9;
    EXPECT_EQ(interface_->GetConstraintTangent(1, direction, invert), S_OK);
    EXPECT_EQ(invert, 0) << "no flag stored";
    const KVRIWFXDirection_var d(Make("WFXDirection"));
    d->SetComponents(1, 2, 3);
    double v[3] = {0, 0, 0};
    // Only the flag -1 reverses the direction; 0, which is read when no flag is stored, keeps it
    // just as 1 does. The third component is therefore 3, 3 and -3.
    for (const auto& [flag, sense] : {std::pair{0, 1.0}, {1, 1.0}, {-1, -1.0}}) {
        EXPECT_EQ(interface_->GetTangentVector(d, flag, v), S_OK);
        EXPECT_EQ(v[2], 3.0 * sense) << flag;
    }
    v[0] = 7;
    EXPECT_EQ(interface_->GetTangentVector(nullptr, 1, v), E_FAIL);
    EXPECT_EQ(v[0], 7);

    int rank = 9;
    // The first argument 4 is refused and the rank is reset from 9 to 0, while 5 is accepted in
    // the rows below.
    EXPECT_EQ(interface_->GetTangentPointRank(4, rank), E_FAIL);
    EXPECT_EQ(rank, 0);
    const KVRMathVector t{1, 0, 0};
    const struct {
        const char* what;
        Inputs in;
        int rank;
    } ranks[] = {
        {"Element1 and Element2", With(With(Ends(), 1, {kPassing, t}), 2, {kPassing, t}), 3},
        {"Element3 only", With(Ends(), 3, {kPassing, t}), 0},
        {"start and end", Ends(t, t), 1},
        {"end and Element1", With(Ends({}, t), 1, {kPassing, t}), 4},
    };
    for (const auto& r : ranks) {
        SCOPED_TRACE(r.what);
        // Only `interface_` moves to the new conic; `feature_` still refers to the fixture's own
        // one and does not show what Build writes here.
        interface_ = KVRIWFXConic_var(Make("WFXConic"));
        Build(r.in);
        EXPECT_EQ(interface_->GetTangentPointRank(5, rank), S_OK);
        EXPECT_EQ(rank, r.rank);
    }
}

// A tangent direction whose own reads raise stays inside the accessors that read it.
TEST_F(ConicTest, ARaisingTangentDirectionStaysInside)
{
    const KVRISpecObject_var raising = Make("WFXDirection");
    const KVRIWFXDirection_var d(raising);
    // The components are set before the access starts to raise, since a later write would meet the
    // exception itself.
    d->SetComponents(1, 0, 0);
    KVRPlatformTest::SetAttrAccessThrows(raising, true);
    double v[3] = {7, 7, 7};
    // The exception is turned into a failure result and does not reach the caller.
    EXPECT_EQ(interface_->GetTangentVector(d, 1, v), E_FAIL);

    Build(Ends());
    const KVRIWFXCurveCst_var start(KVRPlatformTest::Object(feature_, "StartCst"));
    ASSERT_TRUE(start);
    // The constraint itself stays readable; only the direction it refers to raises when the rank
    // looks at the tangent.
    start->SetTgtDir(d);
    int rank = 9;
    EXPECT_EQ(interface_->GetTangentPointRank(5, rank), E_FAIL);
    // The rank is reset before the failure, so the caller does not keep the old 9.
    EXPECT_EQ(rank, 0);
}

TEST_F(ConicTest, AccessorsAndTheirRefusals)
{
    // Starts at the value that is not the default, so the 1 has to come from the getter.
    int defParabol = 0;
    EXPECT_EQ(interface_->GetDefParabol(defParabol), S_OK);
    EXPECT_EQ(defParabol, 1) << "never written";
    EXPECT_EQ(interface_->SetDefParabol(0), S_OK);
    EXPECT_EQ(interface_->GetDefParabol(defParabol), S_OK);
    EXPECT_EQ(defParabol, 0);

    const KVRISpecObject_var kept = Make("WFXPoint");
    // An unset support or meeting point gives S_OK and leaves the output as it was, in contrast to
    // GetConstraintPoint, which clears it.
    KVRISpecObject_var support = kept, meeting = kept;
    EXPECT_EQ(interface_->GetSupport(support), S_OK);
    EXPECT_EQ(interface_->GetPointTgtInt(meeting), S_OK);
    EXPECT_TRUE(support == kept);
    EXPECT_TRUE(meeting == kept);

    // The value store creates the literal and updates it after.
    double value = 7;
    // Reading before a parameter exists is not an error.
    EXPECT_EQ(interface_->GetConicParmValue(value), S_OK);
    EXPECT_EQ(interface_->SetConicParmValue(0.25), S_OK);
    KVRIKpvParm_var parm;
    EXPECT_EQ(interface_->GetConicParm(parm), S_OK);
    ASSERT_TRUE(parm);
    EXPECT_EQ(interface_->SetConicParmValue(0.75), S_OK);
    EXPECT_EQ(interface_->GetConicParmValue(value), S_OK);
    EXPECT_EQ(value, 0.75);

    // The literal exists by now, so this refusal meets an update and not the creation of the
    // parameter.
    KVRPlatformTest::SetRefuseWrites(feature_, "ConicParm", true);
    EXPECT_EQ(interface_->SetConicParmValue(0.5), E_FAIL) << "the store's result";
    KVRPlatformTest::SetRefuseWrites(feature_, "ConicParm", false);

    // Without attribute access the setters fail, while the getters still return S_OK. The flag
    // falls back to 1 although 0 is stored, and the parameter's value is left at 7 although 0.75
    // is stored.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetConicParmValue(0.5), E_FAIL);
    EXPECT_EQ(interface_->SetDefParabol(1), E_FAIL) << "no access";
    EXPECT_EQ(interface_->GetDefParabol(defParabol), S_OK);
    EXPECT_EQ(defParabol, 1);
    value = 7;
    EXPECT_EQ(interface_->GetConicParmValue(value), S_OK);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(interface_->SetSupport(kept), E_FAIL);
    // Access is restored first, so the failures below come from the missing attribute set alone.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetConicParmValue(0.5), E_FAIL) << "no attribute set";
    EXPECT_EQ(interface_->SetStartCst(nullptr), E_FAIL);
}

} // namespace

// The three body motions, asked of a tool path's sub-feature through the dictionary and read back
// through what the modeller's motion recorded: the constructor that ran and what it was given.

#include "KVRIWFXBodyMotion.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXToolPath.h"
#include "KVRLiteral.h"
#include "KVRMathConstants.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Constructor = KVRBodyMotion::Constructor;

// Gives a tool path a list of axis systems, a curve or a set of points, then asks its body motion
// sub-feature to fill a KVRBodyMotion and checks which constructor ran and with what arguments.
// The helpers are used in order: NewToolPath, then PointMotion, AddPoint and AddCorner for a point
// motion, then Built, which returns the record. They share feature_, toolPath_ and points_, which
// NewToolPath resets together. ExpectBalancedConfigurations closes several tests by comparing
// acquired with released configurations.
class BodyMotionTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        NewToolPath();
    }
    void TearDown() override
    {
        // Both handles are dropped before the base teardown, or the tool path would still be held
        // while it runs.
        toolPath_ = nullptr;
        feature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    // A fresh tool path; a level of -1 leaves it without an applicative level.
    void NewToolPath(int level = -1)
    {
        feature_ = Make("WFXToolPath");
        toolPath_ = KVRIWFXToolPath_var(feature_);
        if (level >= 0) KVRPlatformTest::AttachApplicativeLevel(feature_, level);
        // The count belongs to the tool path just replaced; kept, it would give the first AddPoint
        // a wrong position.
        points_ = 0;
    }
    KVRIWFXBodyMotion_var Motion()
    {
        // Fetched again on each call, so a test gets the sub-feature its tool path has at that
        // moment.
        KVRISpecObject_var bodyMotion;
        toolPath_->GetBodyMotion(bodyMotion);
        return KVRIWFXBodyMotion_var(bodyMotion);
    }
    KVRISpecObject_var AxisSystem(const KVRMathAxis& axis)
    {
        const KVRISpecObject_var system = Make("WFXPoint");
        // The attached axis system is what makes this point usable as an axis; a plain WFXLine
        // entry has none and is skipped or refused.
        KVRPlatformTest::AttachAxisSystem(system, axis);
        return system;
    }
    KVRIWFXPrivateFactory_var Factory()
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature_));
    }
    // A point motion of type `type` on base `base`.
    void PointMotion(int type, const KVRMathAxis& base = {})
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on.
        ASSERT_EQ(toolPath_->SetMotionType(type), S_OK);
        ASSERT_EQ(toolPath_->SetMotionAxis(AxisSystem(base)), S_OK);
    }
    void AddPoint(double a, double b, double x, double y, double z)
    {
        const KVRIWFXPrivateFactory_var f = Factory();
        // The position passed is never below 1: the first three points are inserted at 1, 1 and 2.
        // Angles are given in degrees, so a B of 90 is recorded as pi / 2.
        ASSERT_EQ(
            toolPath_->InsertMotionParameters(std::max(points_, 1), f->CreateAngleLiteral(a, "A"),
                                              f->CreateAngleLiteral(b, "B"), f->CreateLengthLiteral(x, "X"),
                                              f->CreateLengthLiteral(y, "Y"), f->CreateLengthLiteral(z, "Z")),
            S_OK);
        ++points_;
    }
    // Returns the result for the test to assert on, since a fatal assertion can stand only in a
    // function that returns void.
    HRESULT AddCorner(int position, double first)
    {
        const KVRIWFXPrivateFactory_var f = Factory();
        std::array<KVRIKpvParm_var, 12> c;
        // Each of the twelve values is different: a first of 100 gives 100 to 111, so a value that
        // lands in the wrong list is recognised.
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = f->CreateLengthLiteral(first + static_cast<double>(i), "C");
        return toolPath_->SetCorner(position, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                    c[10], c[11]);
    }
    KVRBodyMotion::Record Built(HRESULT expected = S_OK)
    {
        // A new motion for each call, so a refused build is seen as Constructor::None and not as
        // the record of an earlier one.
        KVRBodyMotion motion;
        EXPECT_EQ(Motion()->GetBodyMotion(motion), expected);
        return motion.Recorded();
    }
    void ExpectBalancedConfigurations()
    {
        // Without this check, a test in which no configuration was ever acquired would pass with 0
        // equal to 0.
        EXPECT_GT(KVRPlatformTest::ConfigurationAcquires(), 0);
        EXPECT_EQ(KVRPlatformTest::ConfigurationAcquires(), KVRPlatformTest::ConfigurationReleases());
    }

    KVRISpecObject_var feature_;
    KVRIWFXToolPath_var toolPath_;
    int points_ = 0;
};

// Serves both as a base away from the origin and as a preset that a refused GetStartAxis must
// leave as it is.
const KVRMathAxis kAway(KVRMathPoint(5, 5, 5), KVRMathI, KVRMathJ, KVRMathK);

void ExpectPoint(const KVRMathPoint& actual, const KVRMathPoint& expected)
{
    // A tolerance is needed because turned positions go through sines and cosines.
    EXPECT_TRUE(actual.IsEqual(expected, 1e-9))
        << "(" << actual.GetX() << ", " << actual.GetY() << ", " << actual.GetZ() << ")";
}

TEST_F(BodyMotionTest, AxesThroughTheListedAxisSystems)
{
    // The three differ in origin and in directions, so a swapped order or a mixed-up axis shows.
    const KVRMathAxis r1(KVRMathPoint(1, 0, 0), KVRMathI, KVRMathJ, KVRMathK),
        r2(KVRMathPoint(2, 0, 0), KVRMathJ, KVRMathK, KVRMathI),
        r3(KVRMathPoint(3, 0, 0), KVRMathK, KVRMathI, KVRMathJ);
    // Position 0 adds at the end: the axes come back in the order given here. The line takes the
    // second place in the list, so r2 is its third entry but the second axis handed over.
    for (const KVRISpecObject_var& entry : {AxisSystem(r1), Make("WFXLine"), AxisSystem(r2), AxisSystem(r3)})
        ASSERT_EQ(toolPath_->SetAxisSystem(entry, 0), S_OK);
    EXPECT_STREQ(Motion()->IsA(), "KVRWFXBodyMotionAxesExt");

    const KVRBodyMotion::Record built = Built();
    EXPECT_EQ(built.constructor, Constructor::Axes);
    ASSERT_EQ(built.axes.Size(), 3) << "the line is passed over";
    EXPECT_EQ(built.axes[1], r1);
    EXPECT_EQ(built.axes[2], r2);
    EXPECT_EQ(built.axes[3], r3);
    EXPECT_TRUE(built.factory == KVRPlatformTest::GeoFactory(container_));
    EXPECT_NE(built.configuration, nullptr);
    ExpectBalancedConfigurations();

    KVRMathAxis start;
    EXPECT_EQ(Motion()->GetStartAxis(start), S_OK);
    EXPECT_EQ(start, r1);
}

TEST_F(BodyMotionTest, AxesRefusals)
{
    // A first entry that is not an axis system refuses the start axis, though later ones are.
    ASSERT_EQ(toolPath_->SetAxisSystem(Make("WFXLine"), 0), S_OK);
    KVRMathAxis start(kAway);
    EXPECT_EQ(Motion()->GetStartAxis(start), E_FAIL);
    EXPECT_EQ(start, kAway) << "untouched";
    EXPECT_EQ(Built(E_FAIL).constructor, Constructor::None) << "no axis system at all";
    ASSERT_EQ(toolPath_->SetAxisSystem(AxisSystem({}), 0), S_OK);
    // The start axis looks at the first entry only, which is still the line, while the build skips
    // it and goes through with the one axis system behind it.
    EXPECT_EQ(Motion()->GetStartAxis(start), E_FAIL);
    EXPECT_EQ(Built().axes.Size(), 1);

    ASSERT_EQ(toolPath_->RemoveAxisSystem(0), S_OK);
    EXPECT_EQ(Built(E_FAIL).constructor, Constructor::None) << "an empty list";
    EXPECT_EQ(Motion()->GetStartAxis(start), E_FAIL);
    // The count covers the refused builds too: whatever they acquired must have been released.
    ExpectBalancedConfigurations();
}

TEST_F(BodyMotionTest, CurveAlongItsFirstBody)
{
    const KVRISpecObject_var curve = Make("WFXLine");
    ASSERT_EQ(toolPath_->SetMotionCurve(curve), S_OK);
    EXPECT_EQ(Built(E_FAIL).constructor, Constructor::None) << "a curve without a body";

    const KVRBody_var body = KVRPlatformTest::MakeBody(container_);
    // The body is given after the curve was set, and the next build finds it, so it is looked up
    // at build time and not when the curve is stored.
    KVRPlatformTest::ScriptFirstBody(curve, body);
    const KVRBodyMotion::Record built = Built();
    EXPECT_EQ(built.constructor, Constructor::Body);
    EXPECT_TRUE(built.body == body);
    KVRMathAxis start(kAway);
    // A curve motion has no start axis to give, even when its build succeeds.
    EXPECT_EQ(Motion()->GetStartAxis(start), E_FAIL);
    EXPECT_EQ(start, kAway);
    ExpectBalancedConfigurations();
}

// A body motion whose tool path reports another motion type, or that has no tool path, refuses.
TEST_F(BodyMotionTest, MotionTypeMismatchAndNoOwner)
{
    // The motion type the tool path is set up with, and the one then planted over it.
    struct Case {
        int enter;
        int planted;
    };
    // Type 4 is the list of axis systems, 5 the curve and 1 a point motion. Each is given all it
    // needs to build, so the wrong type is the only ground for refusal.
    for (const Case c : {Case{4, 1}, Case{5, 4}, Case{1, 4}}) {
        SCOPED_TRACE(c.enter);
        NewToolPath();
        if (c.enter == 4) {
            ASSERT_EQ(toolPath_->SetAxisSystem(AxisSystem({}), 0), S_OK);
        }
        if (c.enter == 5) {
            const KVRISpecObject_var curve = Make("WFXLine");
            KVRPlatformTest::ScriptFirstBody(curve, KVRPlatformTest::MakeBody(container_));
            ASSERT_EQ(toolPath_->SetMotionCurve(curve), S_OK);
        }
        if (c.enter == 1) {
            PointMotion(1);
            AddPoint(0, 0, 1, 2, 3);
        }
        const KVRIWFXBodyMotion_var motion = Motion();
        // Planting writes the integer directly, after the motion was fetched, so the sub-feature
        // in hand is still the one of the entered type.
        KVRPlatformTest::PlantInteger(feature_, "MotionType", c.planted);
        KVRBodyMotion built;
        KVRMathAxis start(kAway);
        EXPECT_EQ(motion->GetBodyMotion(built), E_FAIL);
        EXPECT_EQ(motion->GetStartAxis(start), E_FAIL);
        EXPECT_EQ(built.Recorded().constructor, Constructor::None);
        EXPECT_EQ(start, kAway);
    }
    for (const char* lateType : {"WFXBodyMotionAxes", "WFXBodyMotionCurve", "WFXBodyMotionParameters1"}) {
        KVRBodyMotion built;
        // Made on its own, the sub-feature belongs to no tool path, so there is no motion type to
        // compare with.
        EXPECT_EQ(KVRIWFXBodyMotion_var(Make(lateType))->GetBodyMotion(built), E_FAIL) << lateType;
    }
}

// Base at the absolute axes, A = 0, B = 90, X = 10: turned first, the origin lies along the turned
// first direction; moved first, along the unturned one.
TEST_F(BodyMotionTest, StartAxisByLevel)
{
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        NewToolPath(level);
        PointMotion(1);
        AddPoint(0, 90, 10, 0, 0);
        KVRMathAxis start;
        ASSERT_EQ(Motion()->GetStartAxis(start), S_OK);
        EXPECT_TRUE(start.GetFirstDirection().IsEqual(KVRMathVector(0, 0, -1), 1e-12));
        EXPECT_TRUE(start.GetSecondDirection().IsEqual(KVRMathJ, 1e-12));
        EXPECT_TRUE(start.GetThirdDirection().IsEqual(KVRMathI, 1e-12));
        ExpectPoint(start.GetOrigin(), level == 2 ? KVRMathPoint(0, 0, -10) : KVRMathPoint(10, 0, 0));
    }

    NewToolPath();
    PointMotion(1);
    KVRMathAxis start(kAway);
    EXPECT_EQ(Motion()->GetStartAxis(start), E_FAIL) << "fewer than five parameters";
    EXPECT_EQ(start, kAway);
}

// A base away from the origin: level 0 hands absolute positions, levels 1 and 2 positions in the
// base, level 3 the offsets as they are.
TEST_F(BodyMotionTest, PositionsByLevel)
{
    struct Case {
        int level;
        KVRMathPoint position;
        Constructor constructor;
    };
    const std::vector<Case> cases = {
        {0, {18, 7, 5}, Constructor::Points},
        {1, {13, 2, 0}, Constructor::Points},
        {2, {3, 2, -10}, Constructor::Points},
        {3, {10, 2, 3}, Constructor::CornersFactoryFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        NewToolPath(c.level);
        PointMotion(1, kAway);
        AddPoint(0, 90, 10, 2, 3);
        const KVRBodyMotion::Record built = Built();
        EXPECT_EQ(built.constructor, c.constructor);
        ASSERT_EQ(built.positions.Size(), 1);
        ExpectPoint(built.positions[1], c.position);
        EXPECT_EQ(built.base, kAway);
        ASSERT_EQ(built.a.Size(), 1);
        EXPECT_DOUBLE_EQ(built.b[1], std::numbers::pi / 2) << "radians";
        EXPECT_EQ(built.c.Size(), c.level < 3 ? 1 : 0);
        EXPECT_EQ(built.flag, FALSE);
    }
    ExpectBalancedConfigurations();
}

TEST_F(BodyMotionTest, DegreeFollowsTheMotionType)
{
    // The degree is 2 * type - 1. No level is attached here, and the build takes the same
    // constructor as at levels 0 to 2.
    for (const auto& [type, degree] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 5}}) {
        NewToolPath();
        PointMotion(type);
        AddPoint(0, 0, 1, 0, 0);
        AddPoint(0, 0, 2, 0, 0);
        const KVRBodyMotion::Record built = Built();
        EXPECT_EQ(built.constructor, Constructor::Points);
        EXPECT_EQ(built.degree, degree) << type;
        EXPECT_EQ(built.positions.Size(), 2);
    }
}

// At level 3: no corner, or corners whose first value has the reference type (or no reference
// type is known), choose by motion type; a different type always takes the degree constructor.
TEST_F(BodyMotionTest, ConstructorChoiceAtLevel3)
{
    // How the reference type compares with the corner values, which AddCorner creates as lengths:
    // unknown, the same, or an angle's.
    enum class Reference { None, Same, Other };
    struct Case {
        int type;
        bool corner;
        Reference reference;
        Constructor expected;
    };
    // With a corner and the same or no reference type, types 2 and 3 are refused, while type 1
    // still builds. With a different reference type, type 3 builds too, and type 1 moves to the
    // constructor that takes a degree.
    const std::vector<Case> cases = {
        {1, false, Reference::Same, Constructor::CornersFactoryFirst},
        {2, false, Reference::Same, Constructor::CornersWithDegree},
        {3, false, Reference::Same, Constructor::CornersWithDegree},
        {1, true, Reference::Same, Constructor::CornersFactoryFirst},
        {2, true, Reference::Same, Constructor::None},
        {3, true, Reference::Same, Constructor::None},
        {2, true, Reference::None, Constructor::None},
        {1, true, Reference::Other, Constructor::CornersWithDegree},
        {3, true, Reference::Other, Constructor::CornersWithDegree},
    };
    const KVRIKpvParm_var length = Factory()->CreateLengthLiteral(1, "L"),
                          angle = Factory()->CreateAngleLiteral(1, "A");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.corner ? " with corner" : ""));
        NewToolPath(3);
        PointMotion(c.type);
        for (int i = 0; i < 3; ++i)
            AddPoint(0, 0, i, 0, 0);
        if (c.corner) {
            ASSERT_EQ(AddCorner(2, 100), S_OK);
        }
        // Set in every round, since the setting is not tied to a feature and the previous case's
        // choice would otherwise remain.
        KVRPlatformTest::SetReferenceParmType(c.reference == Reference::None   ? nullptr
                                              : c.reference == Reference::Same ? length->GetParmType()
                                                                               : angle->GetParmType());
        const KVRBodyMotion::Record built = Built(c.expected == Constructor::None ? E_FAIL : S_OK);
        EXPECT_EQ(built.constructor, c.expected);
        if (c.expected == Constructor::None) continue;
        // CornersFactoryFirst is given no degree, so the record keeps 0; with a degree, type 3
        // gives 5.
        EXPECT_EQ(built.degree, c.expected == Constructor::CornersWithDegree ? 2 * c.type - 1 : 0);
        for (std::size_t r = 0; r < built.corners.size(); ++r) {
            const KVRRawColldouble& list = built.corners[r];
            ASSERT_EQ(list.Size(), 3);
            EXPECT_EQ(list[1], 0.0);
            // Only the second point has a corner. List r holds its value number r, so r = 3
            // expects 103, and the points on either side fill their places with 0.
            EXPECT_EQ(list[2], c.corner ? 100.0 + static_cast<double>(r) : 0.0);
            EXPECT_EQ(list[3], 0.0);
        }
    }
    ExpectBalancedConfigurations();
}

// Corner values go out only with one flag per position; a missing value is 0.0, never the
// previous point's.
TEST_F(BodyMotionTest, ShortFlagsAndUnreadableValues)
{
    NewToolPath(3);
    PointMotion(1);
    // All three points have the same A, so a second value carried over from the first point would
    // read as 30 degrees instead of 0.
    AddPoint(30, 0, 1, 0, 0);
    AddPoint(30, 0, 2, 0, 0);
    AddPoint(30, 0, 3, 0, 0);
    ASSERT_EQ(AddCorner(2, 100), S_OK);

    KVRISpecObject_var bodyMotion;
    toolPath_->GetBodyMotion(bodyMotion);
    // Only the second A is made unreadable. The list must still have three entries, or the values
    // after it would move to the wrong point.
    kvr::SetLiteralWithoutParmAsStored(KVRPlatformTest::Object(bodyMotion, "AParams", 2).get(), true);
    const KVRBodyMotion::Record built = Built();
    ASSERT_EQ(built.a.Size(), 3);
    EXPECT_DOUBLE_EQ(built.a[1], 30 * KVRDegreeToRadian);
    EXPECT_EQ(built.a[2], 0.0) << "an unreadable A reads 0";

    const KVRISpecAttrAccess_var access(bodyMotion);
    const KVRISpecAttrKey_var flags = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("CornerDef"));
    // Two flags for three points, written straight to the sub-feature's attribute. The build still
    // succeeds, but every corner list goes out empty, including the values of the flagged second
    // point.
    KVRRawCollint shorter;
    shorter.Append(0);
    shorter.Append(1);
    ASSERT_EQ(access->SetIntegerList(flags.get(), &shorter), S_OK);
    // The record is a temporary; the loop keeps it alive because its range is bound to a member of
    // it.
    for (const KVRRawColldouble& list : Built().corners)
        EXPECT_EQ(list.Size(), 0);
}

TEST_F(BodyMotionTest, FactoryAndConfiguration)
{
    PointMotion(1);
    AddPoint(0, 0, 1, 0, 0);
    KVRPlatformTest::SetNoGeoFactory(true);
    EXPECT_EQ(Built(E_FAIL).constructor, Constructor::None);
    // Restored before the next part, so that the configuration is the only thing absent there.
    KVRPlatformTest::SetNoGeoFactory(false);

    KVRPlatformTest::SetNoConfiguration(true);
    // A missing configuration does not stop the build, unlike a missing geometry factory.
    const KVRBodyMotion::Record built = Built();
    EXPECT_EQ(built.constructor, Constructor::Points);
    EXPECT_EQ(built.configuration, nullptr) << "passed as null";
    KVRPlatformTest::SetNoConfiguration(false);
    EXPECT_NE(Built().configuration, nullptr);
    // The build that got no configuration must not release one either, or the two counts would
    // differ.
    ExpectBalancedConfigurations();
}

} // namespace

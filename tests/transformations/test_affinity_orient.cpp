// The affinity's ratios and axis system, and the orient's by-name attributes.

#include "KVRBody.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXAffinity.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXOrient.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests two transformations through the interface the fixture fetches from its feature: the
// affinity's ratios and axis system, and the orient's sign, element, direction and reference
// point. A test either writes through the interface and looks at the stored attributes with
// KVRPlatformTest, or plants raw attributes and reads them through the interface. Platform
// switches such as SetAttrSetThrows hold until they are turned off, so the order of steps inside a
// test matters.
class AffinityTest : public KVRFeatureFixture<KVRIWFXAffinity> {
protected:
    AffinityTest() : KVRFeatureFixture("WFXAffinity") {}
    // A reference, not a second handle: whatever the fixture puts in interface_ is seen here, and
    // there is nothing more to release.
    KVRIWFXAffinity_var& affinity_ = interface_;
};

TEST_F(AffinityTest, RatioValuesRoundTripThroughNewParameters)
{
    ASSERT_TRUE(affinity_);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(affinity_->GetRatioValues(x, y, z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{1.0, 1.0, 1.0})) << "no ratios read as 1";
    EXPECT_EQ(affinity_->SetRatioValues(2.0, 3.0, 4.0), S_OK);
    EXPECT_EQ(affinity_->GetRatioValues(x, y, z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{2.0, 3.0, 4.0}));
    // The three ratios are entries of one list attribute, in the order x, y, z.
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Ratio"), 3);

    // Setting again replaces the list instead of growing it.
    affinity_->SetRatioValues(5.0, 6.0, 7.0);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Ratio"), 3);
    affinity_->GetRatioValues(x, y, z);
    EXPECT_EQ(z, 7.0);
}

TEST_F(AffinityTest, RatiosByParameterAndMissingPositions)
{
    KVRIWFXPrivateFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_);
    KVRIKpvParm_var a = factory->CreateRealLiteral(0.5, "a"), b = factory->CreateRealLiteral(2.0, "b");
    // The same parameter may stand at two positions: b serves as both the y and the z ratio.
    EXPECT_EQ(affinity_->SetRatios(a, b, b), S_OK);
    KVRIKpvParm_var x, y, z;
    EXPECT_EQ(affinity_->GetRatios(x, y, z), S_OK);
    // Handles are compared, not values: the parameter that was set must come back, not another one
    // that also holds 0.5.
    EXPECT_TRUE(x == a);
    EXPECT_TRUE(z == b);

    // Only two parameters: the third position is not read, and all three values read 1.
    KVRPlatformTest::PlantEmptyList(feature_, "Ratio");
    KVRPlatformTest::PlantObject(feature_, "Ratio", a);
    KVRPlatformTest::PlantObject(feature_, "Ratio", b);
    KVRIKpvParm_var kept = b;
    x = y = nullptr;
    z = kept;
    EXPECT_EQ(affinity_->GetRatios(x, y, z), S_OK) << "position 3 is read, as a null entry";
    double vx = 0, vy = 0, vz = 0;
    affinity_->GetRatioValues(vx, vy, vz);
    // One missing ratio makes all three read 1, so the stored 0.5 and 2.0 are not handed out as a
    // partial answer.
    EXPECT_EQ((std::vector<double>{vx, vy, vz}), (std::vector<double>{1.0, 1.0, 1.0}));
}

TEST_F(AffinityTest, WithoutAccessRatiosKeepTheCallersHandles)
{
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    KVRIKpvParm_var x, y, z;
    KVRIWFXPrivateFactory_var factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_);
    const KVRIKpvParm_var mine = factory->CreateRealLiteral(9.0, "mine");
    // Only x starts non-null, so a failing GetRatios that cleared its outputs would show in the
    // check of x.
    x = mine;
    EXPECT_EQ(affinity_->GetRatios(x, y, z), E_FAIL);
    EXPECT_TRUE(x == mine);
    EXPECT_EQ(affinity_->SetRatioValues(1, 2, 3), E_FAIL) << "nothing written";
    EXPECT_EQ(affinity_->SetRatios(mine, mine, mine), E_FAIL);
    EXPECT_EQ(affinity_->SetAxisOrigin(Make("WFXPoint")), E_FAIL);
    KVRISpecObject_var origin = Make("WFXPoint");
    // Unlike GetRatios, this reports S_OK without access, so the result alone does not tell that
    // an origin was read.
    EXPECT_EQ(affinity_->GetAxisOrigin(origin), S_OK);
    EXPECT_TRUE(origin) << "keeps the caller's handle";
}

// An element given only by its body's direction.
KVRISpecObject_var DirectionFeature(const KVRPlatformTest::Container_var& container,
                                    const KVRMathVector& direction)
{
    KVRISpecObject_var element = KVRPlatformTest::CreateFeature(container, "WFXLine");
    // The direction is put on the body alone, so the affinity can get it only by going through the
    // element's first body.
    KVRBody_var body = KVRPlatformTest::MakeBody(container);
    KVRPlatformTest::ScriptDirection(body, KVRMathDirection(direction));
    KVRPlatformTest::ScriptFirstBody(element, body);
    return element;
}

KVRISpecObject_var PlaneFeature(const KVRPlatformTest::Container_var& container, const KVRMathPlane& plane)
{
    KVRISpecObject_var element = KVRPlatformTest::CreateFeature(container, "WFXPlane");
    KVRBody_var body = KVRPlatformTest::MakeBody(container);
    KVRPlatformTest::ScriptGeometry(body, 2, KVRPlatformTest::MakePlane(container, plane, KVRSurLimits{}));
    KVRPlatformTest::ScriptFirstBody(element, body);
    return element;
}

TEST_F(AffinityTest, AxisFromThePlaneAndTheFirstDirection)
{
    using V = KVRMathVector;
    // The plane's own directions are a quarter turn away from the absolute ones, so falling back
    // on the plane gives a different result from falling back on the absolute axes.
    const KVRMathPlane xy(KVRMathPoint(0, 0, 0), V(0, 1, 0), V(-1, 0, 0)); // normal (0, 0, 1)
    // The third direction is the plane's normal, or absolute Z without a plane. The first is the
    // given direction with its part along the third removed, then scaled to length 1: (1, 0, 1)
    // gives (1, 0, 0), and (2, 0, 0) gives (1, 0, 0). The second completes the right-handed
    // system. A direction along the third has nothing left after the removal, which is why the
    // last two cases need a fallback.
    const struct {
        bool plane;
        V direction;
        V first, second, third;
    } cases[] = {
        {false, V(1, 0, 1), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
        {true, V(2, 0, 0), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
        {true, V(0, 0, 1), V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1)}, // along the normal: the plane's own
        {false, V(0, 0, 1), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)}, // no plane to fall back on: absolute
    };
    for (const auto& c : cases) {
        // Each case gets its own affinity, since a plane set in one round would still be there in
        // the next.
        KVRISpecObject_var f = Make("WFXAffinity");
        KVRIWFXAffinity_var affinity(f);
        if (c.plane) affinity->SetAxisPlane(PlaneFeature(container_, xy));
        affinity->SetAxisFirstDirection(DirectionFeature(container_, c.direction));
        KVRMathAxis axis;
        EXPECT_EQ(affinity->GetAffinityAxis(axis), S_OK);
        EXPECT_TRUE(axis.GetFirstDirection().IsEqual(c.first, 1e-12));
        EXPECT_TRUE(axis.GetSecondDirection().IsEqual(c.second, 1e-12));
        EXPECT_TRUE(axis.GetThirdDirection().IsEqual(c.third, 1e-12));
    }
}

TEST_F(AffinityTest, AbsoluteAxisWithoutInputs)
{
    // The axis starts with a different origin and three different directions, so equality with
    // KVRMathOIJK proves that the call replaces all of it.
    KVRMathAxis axis(KVRMathPoint(5, 5, 5), KVRMathVector(0, 1, 0), KVRMathVector(1, 0, 0),
                     KVRMathVector(0, 0, -1));
    EXPECT_EQ(affinity_->GetAffinityAxis(axis), S_OK);
    EXPECT_EQ(axis, KVRMathOIJK);
}

// Runs on a WFXOrient feature; orient_ is another name for the fixture's interface_, as affinity_
// is above.
class OrientTest : public KVRFeatureFixture<KVRIWFXOrient> {
protected:
    OrientTest() : KVRFeatureFixture("WFXOrient") {}
    KVRIWFXOrient_var& orient_ = interface_;
};

TEST_F(OrientTest, OrientationReadsOnlyMinusOneAsInverted)
{
    ASSERT_TRUE(orient_);
    // The stored integer is compared with -1, not tested for being negative: -7 reads as +1, and
    // so do 0 and 5.
    const struct {
        int stored;
        int sign;
    } cases[] = {{0, 1}, {5, 1}, {1, 1}, {-1, -1}, {-7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        KVRPlatformTest::PlantInteger(feature_, "Orientation", c.stored);
        // 0 is neither of the two possible answers, so a call that left the output alone would be
        // noticed.
        int sign = 0;
        EXPECT_EQ(orient_->GetOrientation(sign), S_OK);
        EXPECT_EQ(sign, c.sign);
    }
    KVRPlatformTest::PlantUnvalued(feature_, "Orientation");
    int sign = 0;
    EXPECT_EQ(orient_->GetOrientation(sign), S_OK);
    EXPECT_EQ(sign, 1);
}

TEST_F(OrientTest, SetOrientationWritesOnlyAChangeOfSign)
{
    KVRPlatformTest::PlantInteger(feature_, "Orientation", 0);
    // Tracing starts after the planting, so that the planted value does not count as a write.
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(orient_->SetOrientation(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0) << "0 reads as +1 already";
    EXPECT_EQ(orient_->SetOrientation(-1), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Orientation"), -1);
    // The stored -1 differs in sign from 3, so the setter writes, and it stores 3 as given instead
    // of reducing it to 1.
    EXPECT_EQ(orient_->SetOrientation(3), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Orientation"), 3) << "any integer is written";

    // The setter reads the current sign before it decides to write, so a failing read ends the
    // call.
    KVRPlatformTest::SetToolKitNameAbsent("Orientation", true);
    EXPECT_EQ(orient_->SetOrientation(-1), E_FAIL) << "an unreadable sign refuses";
}

TEST_F(OrientTest, ByNameFeaturesAndRefPoint)
{
    KVRISpecObject_var element = Make("WFXLine"), point = Make("WFXPoint");
    KVRIWFXDirection_var direction(Make("WFXDirection"));
    EXPECT_EQ(orient_->SetToOrient(element), S_OK);
    EXPECT_EQ(orient_->SetRefDir(direction), S_OK);
    EXPECT_EQ(orient_->SetRefPoint(point), S_OK);
    KVRISpecObject_var read;
    orient_->GetToOrient(read);
    EXPECT_TRUE(read == element);
    KVRIWFXDirection_var dir;
    orient_->GetRefDir(dir);
    EXPECT_TRUE(dir == direction);
    orient_->GetRefPoint(read);
    EXPECT_TRUE(read == point);

    // A null handle is a valid argument: it unsets the attribute and reports success.
    EXPECT_EQ(orient_->SetRefPoint(KVRISpecObject_var()), S_OK);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "RefPoint"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(orient_->GetRefPoint(read), E_FAIL) << "an unvalued feature reads as a failure by name";
    // The handle still held the point from the earlier read, so the failing getter must have
    // cleared it.
    EXPECT_FALSE(read);

    // The key found by name is released also when the attribute set raises (the fixture's leak
    // check counts it), and the error stays inside.
    KVRPlatformTest::SetAttrSetThrows(feature_, true);
    // Counted after every object the test needs exists, so a difference can come only from the
    // refused call.
    const long live = KVRPlatformTest::LiveObjects();
    EXPECT_EQ(orient_->SetRefPoint(point), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), live);
    // Turned off first, or the next E_FAIL could come from the raised error instead of the missed
    // key.
    KVRPlatformTest::SetAttrSetThrows(feature_, false);

    KVRPlatformTest::SetFindKeyMisses(feature_, "RefPoint");
    EXPECT_EQ(orient_->SetRefPoint(point), E_FAIL);
}

TEST_F(OrientTest, AnElementOfSeveralDomainsDropsTheReferencePoint)
{
    for (int domains : {1, 2}) {
        SCOPED_TRACE(domains);
        // Planted before SetToOrient, because that call is the one that unsets it, and planted
        // again for each round.
        KVRPlatformTest::PlantObject(feature_, "RefPoint", Make("WFXPoint"));
        KVRISpecObject_var element = Make("WFXLine");
        std::vector<KVRDomain_var> parts;
        for (int i = 0; i < domains; ++i)
            parts.push_back(KVRPlatformTest::MakeDomain(1, {}));
        // The body must be in place before SetToOrient, which looks at its domains during the
        // call: one keeps the reference point, two unset it.
        KVRPlatformTest::ScriptBodyFromSpec(element, KVRPlatformTest::MakeBody(container_, parts));
        EXPECT_EQ(orient_->SetToOrient(element), S_OK);
        EXPECT_TRUE(KVRPlatformTest::Object(feature_, "ToOrient") == element);
        EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "RefPoint"),
                  domains > 1 ? KVRPlatformTest::State::Unvalued : KVRPlatformTest::State::Valued);
    }
}

} // namespace

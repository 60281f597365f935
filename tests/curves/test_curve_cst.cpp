// The curve constraint point: the tangent read with its inversion flag, the flag reset by a new
// tangent and negated by the invert, the getters that keep the caller's value, and the refusals.

#include "KVRIKpvParm.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Fixture for a curve point whose tangent "TgtDir" works together with the integer flag
// "InvertDirection". Direction builds tangents with known components, and FlagWrites tells whether
// a call wrote the flag.
class CurveCstTest : public KVRFeatureFixture<KVRIWFXCurveCst> {
protected:
    CurveCstTest() : KVRFeatureFixture("WFXCurvePt") {}

    KVRIWFXDirection_var Direction(double x, double y, double z)
    {
        // Each call makes a new feature, so two directions with equal components are still
        // different objects.
        const KVRIWFXDirection_var direction(Make("WFXDirection"));
        direction->SetComponents(x, y, z);
        return direction;
    }
    int FlagWrites() const
    {
        int writes = 0;
        // Only writes whose first argument names the flag are counted. SetTgtDir stores the
        // tangent as well, so a count of all store writes could not show that the flag was left
        // alone.
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.args.at(0) == "InvertDirection") ++writes;
        return writes;
    }
};

TEST_F(CurveCstTest, TangentComponentsFollowOnlyAnInversionOfMinusOne)
{
    double x = 7, y = 8, z = 9;
    // A missing tangent is no error: the call answers S_OK and the sum stays 7 + 8 + 9 = 24.
    EXPECT_EQ(interface_->GetTangentComponents(x, y, z), S_OK);
    EXPECT_EQ(x + y + z, 24.0) << "no tangent: the caller's values stay";

    KVRPlatformTest::PlantObject(feature_, "TgtDir", Direction(1.0, 2.0, 0.0));
    // The flag is a switch, not a factor. For the tangent (1, 2, 0), a flag of -1 gives (-1, -2,
    // 0), while 5, 1 and an unvalued flag all give (1, 2, 0).
    const struct {
        std::optional<int> flag;
        double sense;
    } cases[] = {{{}, 1.0}, {1, 1.0}, {-1, -1.0}, {5, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag ? *c.flag : 0);
        // The flag planted by the case before is taken away first, so that a case without a flag
        // really has none.
        KVRPlatformTest::PlantUnvalued(feature_, "InvertDirection");
        if (c.flag) KVRPlatformTest::PlantInteger(feature_, "InvertDirection", *c.flag);
        EXPECT_EQ(interface_->GetTangentComponents(x, y, z), S_OK);
        EXPECT_EQ(x, c.sense);
        EXPECT_EQ(y, 2.0 * c.sense);
        // A negated zero compares equal to 0.0, so this line holds for the inverted case too.
        EXPECT_EQ(z, 0.0);
    }

    // The stored direction itself is never inverted.
    KVRIWFXDirection_var stored;
    EXPECT_EQ(interface_->GetTgtDir(stored), S_OK);
    stored->GetComponents(x, y, z);
    // Had the round with -1 inverted the stored direction in place, that change would show here.
    EXPECT_EQ(x, 1.0);

    // A tangent whose own reads raise gives nothing, and its error stays inside.
    KVRPlatformTest::SetAttrAccessThrows(KVRISpecObject_var(stored), true);
    // The argument gets a value of its own again, so the 7 found after the failure shows that
    // nothing was assigned.
    x = 7;
    EXPECT_EQ(interface_->GetTangentComponents(x, y, z), E_FAIL);
    EXPECT_EQ(x, 7.0);
    // Now the stored object no longer even yields its direction interface. That counts as having
    // no tangent, so the result turns from E_FAIL to S_OK and the values stay.
    KVRPlatformTest::SetQueryFault(KVRISpecObject_var(stored), IID_KVRIWFXDirection, kvr::QueryFault::Throw);
    EXPECT_EQ(interface_->GetTangentComponents(x, y, z), S_OK) << "no direction to be had";
    EXPECT_EQ(x, 7.0);
}

TEST_F(CurveCstTest, ANewTangentIsNeverInverted)
{
    // The flag starts inverted, so the 1 expected after SetTgtDir can only come from the reset.
    KVRPlatformTest::PlantInteger(feature_, "InvertDirection", -1);
    const KVRIWFXDirection_var direction = Direction(0.0, 0.0, 1.0);
    EXPECT_EQ(interface_->SetTgtDir(direction), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InvertDirection"), 1);
    EXPECT_TRUE(KVRPlatformTest::Object(feature_, "TgtDir") == direction);

    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->SetTgtDir(direction), S_OK);
    // The call above already set the flag to 1, so setting the same tangent again has nothing to
    // reset.
    EXPECT_EQ(FlagWrites(), 0) << "a flag already 1 is not written";
    KVRPlatformTest::TraceStore(false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetTgtDir(direction), E_FAIL);
}

TEST_F(CurveCstTest, InvertingNegatesWhatIsStored)
{
    int flag = 0;
    // Starting from unvalued, taken as 1, three inversions give -1, 1 and -1.
    for (const int expected : {-1, 1, -1}) {
        EXPECT_EQ(interface_->InvertDirection(), S_OK);
        EXPECT_EQ(interface_->GetInvertDirection(flag), S_OK);
        EXPECT_EQ(flag, expected) << "an unvalued flag counts as 1";
    }
    KVRPlatformTest::PlantInteger(feature_, "InvertDirection", 3);
    EXPECT_EQ(interface_->InvertDirection(), S_OK);
    // The stored number is negated as it is: 3 becomes -3, not -1.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "InvertDirection"), -3);

    KVRPlatformTest::SetRefuseWrites(feature_, "InvertDirection", true);
    EXPECT_EQ(interface_->InvertDirection(), E_FAIL);
    EXPECT_EQ(interface_->SetInvertDirection(1), E_FAIL) << "the store's refusal";
    KVRPlatformTest::SetRefuseWrites(feature_, "InvertDirection", false);

    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    // The two refused calls must have left -3 in place. Setting it again therefore finds an equal
    // value and writes nothing.
    EXPECT_EQ(interface_->SetInvertDirection(-3), S_OK);
    EXPECT_EQ(FlagWrites(), 0) << "the stored value again writes nothing";
    KVRPlatformTest::TraceStore(false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->InvertDirection(), E_FAIL);
    EXPECT_EQ(interface_->SetInvertDirection(1), E_FAIL) << "no access";
}

TEST_F(CurveCstTest, GettersKeepOrClearAsTheirAttributeSays)
{
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_);
    const KVRIKpvParm_var kept = factory->CreateLengthLiteral(1.0, "Kept");
    const KVRISpecObject_var keptPoint = Make("WFXPoint");
    // The feature is fresh, so whatever these variables hold after the calls is either the
    // caller's own value or a reset one. Point, norm, radius and flag are kept.
    KVRISpecObject_var point = keptPoint;
    KVRIKpvParm_var norm = kept, radius = kept;
    int flag = 42;
    EXPECT_EQ(interface_->GetPt(point), S_OK);
    EXPECT_EQ(interface_->GetTgtNorme(norm), S_OK);
    EXPECT_EQ(interface_->GetRadiusVal(radius), S_OK);
    EXPECT_EQ(interface_->GetInvertDirection(flag), S_OK);
    EXPECT_TRUE(point == keptPoint);
    EXPECT_TRUE(norm == kept);
    EXPECT_TRUE(radius == kept);
    EXPECT_EQ(flag, 42);

    // Both start filled, so the nulls below show a reset, unlike the parameters above.
    KVRIWFXDirection_var tangent = Direction(1, 0, 0), curvature = Direction(0, 1, 0);
    EXPECT_EQ(interface_->GetTgtDir(tangent), S_OK);
    EXPECT_EQ(interface_->GetRadiusDir(curvature), S_OK);
    EXPECT_FALSE(tangent) << "directions clear";
    EXPECT_FALSE(curvature);

    // The setters store what they are given and give the store's verdict.
    const KVRIWFXDirection_var direction = Direction(0, 0, 1);
    EXPECT_EQ(interface_->SetRadiusDir(direction), S_OK);
    EXPECT_EQ(interface_->SetRadiusVal(kept), S_OK);
    EXPECT_EQ(interface_->SetTgtNorme(kept), S_OK);
    EXPECT_EQ(interface_->SetPt(keptPoint), S_OK);
    EXPECT_EQ(interface_->GetRadiusDir(curvature), S_OK);
    EXPECT_TRUE(curvature == direction);
    KVRPlatformTest::SetRefuseWrites(feature_, "Pt", true);
    EXPECT_EQ(interface_->SetPt(nullptr), E_FAIL);
    // The refusal above concerned one attribute; this one covers setting attributes on the whole
    // feature, so another setter fails as well.
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetTgtNorme(nullptr), E_FAIL);
}

} // namespace

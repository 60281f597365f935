// What the mid-surface relies on in the platform: start-up instances made in a feature's container,
// and the range a literal has of its own.

#include "KVRIParmRange.h"
#include "KVRIWFXFactory.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestSurfaces.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

namespace {

using Utilities = KVRPylFactoryUtilities;

class MidSurfacePlatformTest : public KVRPlatformFixture {};

TEST_F(MidSurfacePlatformTest, StartUpInstancesAreNewOwnerlessAndJournaled)
{
    const KVRBaseUnknown_var container(container_.get());
    const KVRISpecObject_var pair = Utilities::InstanciateWFXStartUp("WFXMidSurfaceFacePair", container);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->GetLateTypeName().str(), "WFXMidSurfaceFacePair");
    EXPECT_EQ(KVRBaseUnknown_var::Adopt(pair->GetFeatureContainer()), container);
    // Living in a container does not give the instance an owner; the two are separate relations.
    EXPECT_FALSE(KVRPlatformTest::Owner(pair));
    // The assertion guards the access to entry 0 below.
    ASSERT_EQ(KVRPlatformTest::Journal().size(), 1u);
    EXPECT_EQ(KVRPlatformTest::Journal()[0].service, "KVRPylFactoryUtilities::InstanciateWFXStartUp");
    EXPECT_EQ(KVRPlatformTest::Journal()[0].args, std::vector<std::string>{"WFXMidSurfaceFacePair"});

    // Refusals come back as null and not as an exception, so callers have to test the result
    // before using it.
    EXPECT_FALSE(Utilities::InstanciateWFXStartUp("NoSuchLateType", container));
    EXPECT_FALSE(Utilities::InstanciateWFXStartUp("WFXMidSurfaceFacePair", nullptr));
    EXPECT_FALSE(Utilities::InstanciateWFXStartUp("WFXMidSurfaceFacePair", KVRBaseUnknown_var(pair)))
        << "a feature is not a container";
    // The switch is set on the container, and the same arguments that worked at the start now give
    // null.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "InstanciateWFXStartUp", true));
    EXPECT_FALSE(Utilities::InstanciateWFXStartUp("WFXMidSurfaceFacePair", container));
    // One successful call and four refused ones: refusals are journaled too.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRPylFactoryUtilities::InstanciateWFXStartUp"), 5);
}

// A literal answers a range of its own, the same one on every ask, until another is applied; the
// switch takes both away until ResetFaults.
TEST_F(MidSurfacePlatformTest, ALiteralHasARangeOfItsOwn)
{
    const KVRIKpvParm_var literal =
        Utilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateRealLiteral(0.5, "R");
    // A literal has no applied range to start with. Once its own range is asked for and given
    // bounds, the record can be read through the same function.
    EXPECT_EQ(KVRPlatformTest::AppliedRange(literal), nullptr);
    const KVRIParmRange_var own = literal->GetRange();
    ASSERT_TRUE(own);
    EXPECT_EQ(literal->GetRange(), own);
    // The arguments are the lower bound and its kind, then the upper bound and its kind. The final
    // 0 is what highKind reads back below.
    EXPECT_EQ(own->SetBounds(0.0, 1, 1.0, 0), S_OK);
    EXPECT_EQ(own->SetIncrement(0.1), S_OK);
    const kvr::RangeRecord* record = KVRPlatformTest::AppliedRange(literal);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->bounded && record->stepped);
    EXPECT_EQ(record->highKind, 0);
    EXPECT_EQ(record->step, 0.1);

    const KVRIParmRange_var applied = kvr::MakeParmRange();
    EXPECT_EQ(literal->ApplyRange(applied), S_OK);
    // The applied range takes the place of the literal's own one in later answers.
    EXPECT_EQ(literal->GetRange(), applied);

    KVRPlatformTest::SetGetRangeGivesNull(true);
    EXPECT_FALSE(literal->GetRange());
    KVRPlatformTest::ResetFaults();
    // The switch hid the range without dropping it: after the reset the literal answers the
    // applied range again, not its own earlier one.
    EXPECT_EQ(literal->GetRange(), applied);
}

} // namespace

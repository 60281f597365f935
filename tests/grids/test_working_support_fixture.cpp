// The working-support fixture builds what it says through the store alone.

#include "KVRWorkingSupportFixture.h"

#include "KVRIYwPlane.h"
#include "KVRInterfaceEvents.h"

namespace {

using namespace KVRPlatformTest;

class WorkingSupportFixtureTest : public KVRWorkingSupportFixture {};

TEST_F(WorkingSupportFixtureTest, AGridUnderAPlaneSupportWithItsStepsRangesAndSet)
{
    MakeWorkingSupport();
    ASSERT_TRUE(support_);
    EXPECT_TRUE(KVRIYwPlane_var(support_));
    EXPECT_EQ(KVRIdentity(Object(workingSupport_, "Support").get()), KVRIdentity(support_.get()));
    MakeGrid();
    ASSERT_TRUE(grid_);
    EXPECT_TRUE(CartesianGrid());
    EXPECT_EQ(KVRIdentity(Object(workingSupport_, "GridIn").get()), KVRIdentity(grid_.get()));
    PlantSteps();
    PlantRanges();
    EXPECT_EQ(Count(grid_, "Steps"), 4);
    EXPECT_EQ(Count(grid_, "Ranges"), 2);
    EXPECT_EQ(KVRIdentity(factory_->GetWorkingSupportSet(0).get()), KVRIdentity(set_.get()));
    EXPECT_TRUE(KVRInterfaceEvents_var(set_));
    EXPECT_TRUE(WorkingSupport());
    EXPECT_TRUE(Set());
}

TEST_F(WorkingSupportFixtureTest, TheSupportVariantsAndAnOwnerlessGrid)
{
    MakeWorkingSupport(Support::None);
    EXPECT_EQ(StateOf(workingSupport_, "Support"), State::Unvalued);
    MakeWorkingSupport(Support::NonPlanar, "Other");
    ASSERT_TRUE(support_);
    EXPECT_FALSE(KVRIYwPlane_var(support_));
    KVRMathPoint centre;
    EXPECT_EQ(
        KVRPylUtilitiesBody::EstimateFirstCellCenter(KVRPylUtilitiesBody::GetBodyFromSpec(support_), centre),
        S_OK);
    EXPECT_EQ(centre, KVRMathPoint(1.0, 2.0, 3.0));
    PlantReferencePoint(KVRMathPoint(4.0, 5.0, 6.0));
    EXPECT_TRUE(Object(workingSupport_, "RefPoint"));
    MakeGrid(false);
    EXPECT_FALSE(Owner(grid_));
}

} // namespace

// When a centre-and-radius circle gets its default directions, under the module flag that
// "YPF_BRQ_CIRCLE_CTR_RAD" sets at load: unset, whenever the support is set; set, when a first
// direction is wanted and none can be read. The flag is read once, so each state runs in a process of
// its own; the module's objects are linked in, so their rows are registered before main.
// Argument: the flag the environment is expected to have set (0 or 1).

#include "KVRIWFXCircleCtrRad.h"
#include "KVRIWFXFactory.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestCircles.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRWFXModuleState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int g_expectedSwitch = -1;

bool Lazy() { return KVRWFXModuleState::circleCtrRadSwitch != 0; }

int ServiceCalls()
{
    return KVRPlatformTest::JournalCount("KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection");
}

std::vector<double> Components(const KVRIWFXDirection_var& direction)
{
    double x = 0.0, y = 0.0, z = 0.0;
    if (!direction || FAILED(direction->GetComponents(x, y, z))) return {};
    return {x, y, z};
}

TEST(CtrRadSwitch, TheFlagIsWhatTheEnvironmentSet)
{
    EXPECT_EQ(static_cast<int>(KVRWFXModuleState::circleCtrRadSwitch), g_expectedSwitch);
}

class CtrRadDirections : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        circle_ = Make("WFXCircle", "Circle.1");
        typeObject_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(circle_)->CreateCircleTypeObject(0);
        KVRPlatformTest::PlantObject(circle_, "TypeObject", typeObject_);
        ctrRad_ = KVRIWFXCircleCtrRad_var(circle_);
        ASSERT_TRUE(ctrRad_);
        support_ = Make("WFXPlane", "Plane.1");
        KVRPlatformTest::SetCircleDefaultDirection(container_, 0.0, 0.0, 1.0);
    }
    void TearDown() override
    {
        support_ = nullptr;
        ctrRad_ = nullptr;
        typeObject_ = nullptr;
        circle_ = nullptr;
        KVRPlatformFixture::TearDown();
    }
    KVRPlatformTest::State FirstDirectionState() const
    {
        return KVRPlatformTest::StateOf(typeObject_, "FirstDirection");
    }

    KVRISpecObject_var circle_, typeObject_, support_;
    KVRIWFXCircleCtrRad_var ctrRad_;
};

// --- switch unset: eager ---

TEST_F(CtrRadDirections, EagerEverySupportRefreshesTheDefaults)
{
    if (Lazy()) GTEST_SKIP() << "the switch is set";
    EXPECT_EQ(ctrRad_->SetSupport(support_), S_OK);
    EXPECT_EQ(ServiceCalls(), 1);
    KVRIWFXDirection_var first;
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), S_OK);
    EXPECT_EQ(Components(first), (std::vector<double>{0.0, 0.0, 1.0}));
    EXPECT_EQ(ServiceCalls(), 1) << "reading asks nothing of the service";

    KVRPlatformTest::SetCircleDefaultDirection(container_, 0.0, 1.0, 0.0);
    EXPECT_EQ(ctrRad_->SetSupport(support_), S_OK) << "the same support again";
    EXPECT_EQ(ServiceCalls(), 2);
    ctrRad_->GetFirstDirection(first);
    EXPECT_EQ(Components(first), (std::vector<double>{0.0, 1.0, 0.0}))
        << "a caller's direction is replaced too";
}

TEST_F(CtrRadDirections, EagerServiceRunsAlsoWhenTheSupportIsNotStored)
{
    if (Lazy()) GTEST_SKIP() << "the switch is set";
    KVRPlatformTest::SetRefuseWrites(typeObject_, "Support", true);
    EXPECT_EQ(ctrRad_->SetSupport(support_), E_FAIL) << "the store's result";
    EXPECT_EQ(ServiceCalls(), 1);
    EXPECT_EQ(FirstDirectionState(), KVRPlatformTest::State::Valued);

    // Without a type object there is nowhere to store either, but the service is still asked.
    const auto bare = Make("WFXCircle");
    EXPECT_EQ(KVRIWFXCircleCtrRad_var(bare)->SetSupport(support_), E_FAIL);
    EXPECT_EQ(ServiceCalls(), 2);
}

TEST_F(CtrRadDirections, EagerReadingNeverDerives)
{
    if (Lazy()) GTEST_SKIP() << "the switch is set";
    const auto kept = Make("WFXDirection");
    KVRIWFXDirection_var first(kept);
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), E_FAIL);
    EXPECT_TRUE(first == kept) << "the caller's handle is left";
    EXPECT_EQ(ServiceCalls(), 0);

    // A stored second direction with a support but no first one to verify it against.
    KVRPlatformTest::PlantObject(typeObject_, "Support", support_);
    ctrRad_->SetSecondDirection(KVRMathDirection(0.0, 1.0, 0.0));
    KVRMathDirection second;
    EXPECT_THROW(ctrRad_->GetSecondDirection(second), KVRError::ThrowSmartPtr);
    EXPECT_EQ(ServiceCalls(), 0);
}

// --- switch set: lazy ---

TEST_F(CtrRadDirections, LazySupportDerivesNothing)
{
    if (!Lazy()) GTEST_SKIP() << "the switch is unset";
    EXPECT_EQ(ctrRad_->SetSupport(support_), S_OK);
    EXPECT_EQ(ServiceCalls(), 0);
    EXPECT_EQ(FirstDirectionState(), KVRPlatformTest::State::Unvalued);
}

TEST_F(CtrRadDirections, LazyFirstDirectionIsDerivedWhenFirstWanted)
{
    if (!Lazy()) GTEST_SKIP() << "the switch is unset";
    KVRIWFXDirection_var first;
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), S_OK);
    EXPECT_EQ(ServiceCalls(), 1);
    EXPECT_EQ(Components(first), (std::vector<double>{0.0, 0.0, 1.0})) << "answered from what it stored";

    first = nullptr;
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), S_OK);
    EXPECT_EQ(ServiceCalls(), 1) << "once stored, read";
    EXPECT_TRUE(first);
}

TEST_F(CtrRadDirections, LazyServiceThatStoresNothingLeavesTheReadFailing)
{
    if (!Lazy()) GTEST_SKIP() << "the switch is unset";
    KVRPlatformTest::SetCircleDirectionStoresNothing(container_, true);
    KVRIWFXDirection_var first;
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), E_FAIL);
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), E_FAIL);
    EXPECT_EQ(ServiceCalls(), 2) << "asked again on every failed read";
    EXPECT_FALSE(first);

    // A stored feature that is no direction counts as none: the service is asked, the handle cleared.
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", support_);
    first = KVRIWFXDirection_var(Make("WFXDirection"));
    EXPECT_EQ(ctrRad_->GetFirstDirection(first), E_FAIL);
    EXPECT_EQ(ServiceCalls(), 3);
    EXPECT_FALSE(first);
}

TEST_F(CtrRadDirections, LazySecondDirectionCheckDerivesTheFirstOne)
{
    if (!Lazy()) GTEST_SKIP() << "the switch is unset";
    KVRPlatformTest::PlantObject(typeObject_, "Support", support_);
    ctrRad_->SetSecondDirection(KVRMathDirection(0.0, 1.0, 0.0));
    KVRMathDirection second;
    EXPECT_EQ(ctrRad_->GetSecondDirection(second), S_OK) << "no error: the first direction is derived";
    EXPECT_EQ(ServiceCalls(), 1);
    EXPECT_EQ(second, KVRMathDirection(0.0, 1.0, 0.0)) << "perpendicular to (0, 0, 1): kept";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <expected switch: 0 or 1>\n", argv[0]);
        return 2;
    }
    g_expectedSwitch = std::atoi(argv[1]);
    return RUN_ALL_TESTS();
}

// What sweep features rely on in the platform: the sweep type objects the private factory makes by
// kind code, the conic sweep's extended guides, and the store switch that refuses an attribute's writes from
// a given one on.

#include "KVRIWFXFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SweepPlatformTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        sweep_ = Make("WFXSweep", "Sweep.1");
        factory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(sweep_);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use factory_
        // without checking it again.
        ASSERT_TRUE(factory_);
    }
    void TearDown() override
    {
        // Both handles are released before the base shuts down, the factory ahead of the sweep it
        // was obtained from.
        factory_ = nullptr;
        sweep_ = nullptr;
        KVRPlatformFixture::TearDown();
    }
    KVRISpecObject_var sweep_;
    KVRIWFXPrivateFactory_var factory_;
};

TEST_F(SweepPlatformTest, SweepTypeObjectsFollowTheKindCodes)
{
    // Codes 0 to 3 each have a type. The neighbours 4 and -1 test both ends of the range and must
    // give a null handle, not some default type.
    const std::vector<std::pair<int, const char*>> kinds = {{0, "WFXSweepUnspec"}, {1, "WFXSweepSegment"},
                                                            {2, "WFXSweepCircle"}, {3, "WFXSweepConic"},
                                                            {4, nullptr},          {-1, nullptr}};
    for (const auto& [code, lateType] : kinds) {
        SCOPED_TRACE(code);
        const KVRISpecObject_var made = factory_->CreateSweepTypeObject(code);
        if (!lateType) {
            EXPECT_FALSE(made);
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLateTypeName().str(), lateType);
        EXPECT_FALSE(KVRPlatformTest::Owner(made)) << "ownerless until stored";
    }
    // All six calls are counted, including the two that returned nothing, so the journal records
    // requests and not objects made.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateSweepTypeObject"), 6);
    // Code 2 gave a circle type in the loop above, so the null that follows comes from the switch.
    // The call is still recorded, which brings the count to 7.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateSweepTypeObject", true));
    EXPECT_FALSE(factory_->CreateSweepTypeObject(2));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateSweepTypeObject"), 7);
}

// A conic sweep's extended guide is ownerless until its guide list holds it; the curves that list
// holds beside it stay their own.
TEST_F(SweepPlatformTest, ExtendedGuidesAreAggregatedByTheGuideListButCurvesAreNot)
{
    // Code 3 gives the conic type, the one whose Guide list is written below.
    const KVRISpecObject_var typeObject = factory_->CreateSweepTypeObject(3);
    ASSERT_TRUE(typeObject);
    KVRPlatformTest::PlantObject(sweep_, "TypeObject", typeObject);
    const KVRISpecObject_var guide = factory_->CreateSweepConicExtendedGuide();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->GetLateTypeName().str(), "WFXSweepConicExtendedGuide");
    EXPECT_FALSE(KVRPlatformTest::Owner(guide));
    const auto curve = Make("WFXLine");
    const KVRISpecAttrSet_var set(typeObject);
    KVRISpecAttrKey* key = KVRKeySetKVRMixedForm::GetCatalogKey(
        &KVRKeySetKVRMixedForm::_keyWFXSweepConicGuide, "KVRMixedForm", "WFXSweepConic", "Guide",
        KVRISpecAttrAccess_var(typeObject).get());
    // Index 0 appends, so the list ends up holding the curve and then the guide. The two go in by
    // the same call, and their ownership differs because of what they are.
    ASSERT_EQ(set->SetSpecObject(key, curve, 0), S_OK);
    ASSERT_EQ(set->SetSpecObject(key, guide, 0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Owner(guide), typeObject);
    EXPECT_FALSE(KVRPlatformTest::Owner(curve)) << "an input is never captured";
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateSweepConicExtendedGuide"), 1);
    // From here the creator returns null, yet the journal still goes from 1 to 2.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateSweepConicExtendedGuide", true));
    EXPECT_FALSE(factory_->CreateSweepConicExtendedGuide());
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateSweepConicExtendedGuide"), 2);
}

TEST_F(SweepPlatformTest, WritesAreRefusedFromTheNthOnButRemovalsPass)
{
    const KVRISpecAttrAccess_var access(sweep_);
    KVRISpecAttrKey* key = KVRKeySetKVRMixedForm::GetCatalogKey(
        &KVRKeySetKVRMixedForm::_keyWFXSweepCutPoints, "KVRMixedForm", "WFXSweep", "CutPoints", access.get());
    const auto p = Make("WFXPoint"), q = Make("WFXPoint");
    // The switch counts writes to this attribute of this sweep: the first passes, and the second
    // and later ones fail.
    KVRPlatformTest::SetRefuseWritesFrom(sweep_, "CutPoints", 2);
    EXPECT_EQ(access->SetSpecObject(key, p.get(), 0), S_OK);
    EXPECT_EQ(access->SetSpecObject(key, q.get(), 0), E_FAIL);
    // This would replace entry 1 and not append, and it is refused all the same, so p is still the
    // one entry.
    EXPECT_EQ(access->SetSpecObject(key, q.get(), 1), E_FAIL) << "and every later one";
    EXPECT_EQ(KVRPlatformTest::Count(sweep_, "CutPoints"), 1);
    // Runs while the switch is still on and empties the list, so code that undoes a partly
    // finished series of writes can be tested against refused writes.
    EXPECT_EQ(KVRISpecAttrSet_var(sweep_)->RemoveValueAt(key, 1), S_OK);
    KVRPlatformTest::SetRefuseWritesFrom(sweep_, "CutPoints", 0);
    EXPECT_EQ(access->SetSpecObject(key, q.get(), 0), S_OK) << "0 lifts the switch";
}

} // namespace

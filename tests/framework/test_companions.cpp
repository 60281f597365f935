// The notices a feature's notifier gets, the filing of companion features and the filling of an
// intersection feature, on features of the loaded module.

#include "KVRIWFXFactory.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCurves.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylIntersection.h"
#include "KVRPylNotifier.h"

#include <gtest/gtest.h>

namespace {

// The owner is the feature that notices go to, and the other three serve as elements. Their names
// matter, because the tests compare them within event and element strings.
class KVRCompanions : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        owner_ = Make("WFXPoint", "Owner");
        a_ = Make("WFXPoint", "A");
        b_ = Make("WFXPoint", "B");
        c_ = Make("WFXPoint", "C");
    }
    void TearDown() override
    {
        owner_ = a_ = b_ = c_ = nullptr;
        KVRModuleFixture::TearDown();
    }
    KVRIWFXFactory_var Factory() const { return KVRWFXGetCurrentFactory(KVRBaseUnknown_var(owner_)); }
    // Lists what was journaled for the owner alone, so notices sent to another feature do not show
    // up here.
    std::vector<std::string> Told() const { return KVREventsOn(owner_.get()); }
    // A missing feature becomes "-", so Elements always gives two words and an empty slot can be
    // told from a filled one.
    static std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "-"; }
    static std::string Elements(const KVRIWFXIntersect_var& inter)
    {
        const KVRISpecObject_var f(inter);
        return NameOf(KVRPlatformTest::Object(f, "ToIntersect1")) + " " +
               NameOf(KVRPlatformTest::Object(f, "ToIntersect2"));
    }

    KVRISpecObject_var owner_, a_, b_, c_;
};

// The owner has no notifier at first, so nothing is sent or journaled. With one attached, sent is
// true even when the notifier answers E_FAIL, and that answer is passed on in result.
TEST_F(KVRCompanions, AReplacementIsToldOnlyToAFeatureThatAnswersANotifierAndGivesItsAnswer)
{
    KVRPlatformTest::ClearJournal();
    const KVRPylNotifier::Told silent =
        KVRPylNotifier::Replace(owner_.get(), KVRBaseUnknown_var(a_), nullptr);
    EXPECT_FALSE(silent.sent);
    EXPECT_TRUE(Told().empty());

    for (const HRESULT answer : {S_OK, E_FAIL}) {
        // A new feature for each answer, so the notifier attached for S_OK plays no part in the
        // E_FAIL pass.
        const KVRISpecObject_var feature = Make("WFXPoint");
        KVRPlatformTest::AttachNotifier(feature, answer);
        KVRPlatformTest::ClearJournal();
        const KVRPylNotifier::Told told =
            KVRPylNotifier::Replace(feature.get(), KVRBaseUnknown_var(a_), KVRBaseUnknown_var(b_));
        EXPECT_TRUE(told.sent);
        EXPECT_EQ(told.result, answer);
        EXPECT_EQ(KVREventsOn(feature.get()), std::vector<std::string>{"NotifyReplace A B"});
    }
}

// FileCompanion runs the given filing exactly once and returns its result. On success the
// companion is kept and NotifyCreate goes to the owner; on failure the companion is deleted and no
// notice is sent.
TEST_F(KVRCompanions, ACompanionIsAnnouncedOnceFiledAndRemovedUnannouncedWhenItCannotBe)
{
    KVRPlatformTest::AttachNotifier(owner_);
    struct Row {
        HRESULT filed;
        bool kept;
        std::vector<std::string> told;
    };
    const Row rows[] = {{S_OK, true, {"NotifyCreate X"}}, {E_FAIL, false, {}}};
    for (const Row& row : rows) {
        const KVRISpecObject_var made = Make("WFXPoint", "X");
        // Cleared after the companion is made, so the events compared below come from the filing
        // alone.
        KVRPlatformTest::ClearJournal();
        int files = 0;
        const HRESULT hr = KVRPylNotifier::FileCompanion(owner_.get(), made, [&] {
            ++files;
            return row.filed;
        });
        EXPECT_EQ(hr, row.filed);
        EXPECT_EQ(files, 1);
        EXPECT_EQ(KVRPlatformTest::IsDeleted(made), !row.kept);
        EXPECT_EQ(Told(), row.told);
    }
    // Nothing made: the filing still runs (an owner may clear its slot), nobody is told.
    KVRPlatformTest::ClearJournal();
    int files = 0;
    // The comma expression counts the run and then yields S_OK as the filing's result.
    EXPECT_EQ(KVRPylNotifier::FileCompanion(owner_.get(), nullptr, [&] { return ++files, S_OK; }), S_OK);
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(Told().empty());
}

// Fill offers B for the first element and C for the second, and each is used only where that slot
// is empty. With A already in second place, only B goes in and the result is "B A"; with both set
// it changes nothing and still returns true.
TEST_F(KVRCompanions, FillingAnIntersectionSetsOnlyTheElementsItLacks)
{
    struct Row {
        KVRISpecObject_var first, second;
        const char* filled;
    };
    const Row rows[] = {
        {nullptr, nullptr, "B C"},
        {a_, nullptr, "A C"},
        {nullptr, a_, "B A"},
        {a_, b_, "A B"},
    };
    for (const Row& row : rows) {
        const KVRIWFXIntersect_var inter = Factory()->CreateIntersect(row.first, row.second, FALSE, 0);
        ASSERT_TRUE(inter);
        EXPECT_TRUE(KVRPylIntersection::Fill(KVRBaseUnknown_var(inter), b_, c_));
        EXPECT_EQ(Elements(inter), row.filled);
    }
    // A point is no intersection and null is no feature, so both are refused, and the point must
    // not gain an element on the way.
    EXPECT_FALSE(KVRPylIntersection::Fill(KVRBaseUnknown_var(a_), b_, c_));
    EXPECT_FALSE(KVRPylIntersection::Fill(nullptr, b_, c_));
    EXPECT_EQ(KVRPlatformTest::Count(a_, "ToIntersect1"), 0);
}

TEST_F(KVRCompanions, TheFactorysIntersectionIsJournaledOwnedByWhereItIsFiledAndCanBeSwitchedToNone)
{
    const KVRIWFXFactory_var factory = Factory();
    ASSERT_TRUE(factory);
    KVRPlatformTest::ClearJournal();
    const KVRIWFXIntersect_var inter = factory->CreateIntersect(a_, b_, FALSE, 0);
    ASSERT_TRUE(inter);
    EXPECT_EQ(Elements(inter), "A B");
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXFactory::CreateIntersect"), 1);
    // Filed under an aggregating attribute, it becomes its owner's child.
    const KVRISpecObject_var split = Make("WFXSplit");
    const KVRISpecAttrAccess_var access(split);
    const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Intersections"));
    ASSERT_EQ(access->SetSpecObject(key.get(), KVRISpecObject_var(inter).get()), S_OK);
    // Storing it in the split's attribute is what gives the intersection its owner; no separate
    // call sets one.
    EXPECT_EQ(KVRPlatformTest::Owner(KVRISpecObject_var(inter)), split);

    // The intersection made above is still alive, so the check is that this number does not
    // change, not that it is zero.
    const int before = KVRPlatformTest::LiveFeatures(container_, "WFXIntersect");
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateIntersect", true));
    // The factory was obtained before the creator was switched off on the container, and still has
    // to obey the switch.
    EXPECT_FALSE(factory->CreateIntersect(a_, b_, FALSE, 0));
    EXPECT_EQ(KVRPlatformTest::LiveFeatures(container_, "WFXIntersect"), before);
}

} // namespace

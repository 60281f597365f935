// The intersection feature of the trim's first two elements: made, filed and announced when asked
// for, filled and made again by the list edits, deleted when switched off or when its elements go.

#include "KVRTrimFixture.h"

#include "KVRIWFXFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the trim through interface_ and checks the outcome on the feature itself: the object
// filed under "Intersections", its two elements, the stored flag and the journal of factory calls.
// The tests switch the computation on, edit the list in its list form or piece form, then check
// whether the same intersection feature survived, was replaced or was deleted.
class TrimIntersectionTest : public KVRTrimFixture {
protected:
    KVRISpecObject_var Intersection() const { return KVRPlatformTest::Object(feature_, "Intersections"); }
    // "A B": the two elements of the intersection feature ("-" for none, "~" without a feature).
    std::string Elements() const
    {
        const KVRISpecObject_var i = Intersection();
        if (!i) return "~";
        const auto name = [&](const char* attr) {
            const KVRISpecObject_var e = KVRPlatformTest::Object(i, attr);
            return e ? e->GetFeatureName().str() : std::string("-");
        };
        return name("ToIntersect1") + " " + name("ToIntersect2");
    }
    // Counts the calls journalled since the last ClearJournal, while Live counts the features now
    // in the container. Together they tell a feature made again from one left behind.
    int Made() const { return KVRPlatformTest::JournalCount("KVRIWFXFactory::CreateIntersect"); }
    int Live() const { return KVRPlatformTest::LiveFeatures(container_, "WFXIntersect"); }
    unsigned char Flag()
    {
        // 2 is neither TRUE nor FALSE, so a getter that leaves its argument unwritten fails either
        // comparison.
        unsigned char on = 2;
        interface_->GetIntersectionsComputation(on);
        return on;
    }
};

TEST_F(TrimIntersectionTest, MadeOnceFiledAndAnnounced)
{
    List("AB");
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(Created(), 1);
    EXPECT_EQ(Elements(), "A B");
    EXPECT_EQ(Flag(), TRUE);
    KVRISpecObject_var read;
    EXPECT_EQ(interface_->GetIntersection(read), S_OK);
    EXPECT_EQ(read, Intersection());
    // Switching on again must find the feature already filed: no second creation, still one live.
    EXPECT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(Live(), 1);

    // Held before switching off, since the attribute is null afterwards and the deleted object
    // could no longer be reached through it.
    const KVRISpecObject_var made = Intersection();
    EXPECT_EQ(interface_->SetIntersectionsComputation(FALSE), S_OK);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(made));
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Intersections"), KVRPlatformTest::State::ValuedNull);
    EXPECT_EQ(Flag(), FALSE);
}

TEST_F(TrimIntersectionTest, ListEditsKeepItInStep)
{
    List("A");
    ASSERT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
    EXPECT_EQ(Elements(), "A -");
    List("B"); // the refresh fills what it lacks
    EXPECT_EQ(Elements(), "A B");
    List("C");
    EXPECT_EQ(interface_->SetElem1(E('D')), S_OK);
    EXPECT_EQ(Elements(), "D B");
    EXPECT_EQ(Trimmed(), "D B C");

    const KVRISpecObject_var kept = Intersection();
    // Position 3 (C) is not one of the two intersected elements, so the feature must stay the same
    // object.
    EXPECT_EQ(interface_->RemoveTrimmed(3), S_OK);
    EXPECT_EQ(Intersection(), kept);
    // Puts C back, so that removing D from "D B C" still leaves two elements, B and C, for the new
    // feature.
    List("C");
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->RemoveTrimmed(1), S_OK);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(kept));
    EXPECT_EQ(Made(), 1);
    EXPECT_EQ(Elements(), "B C");
    EXPECT_EQ(Live(), 1);
    // An element already set is not replaced by the refresh.
    EXPECT_EQ(interface_->SetTrimmed(E('E'), 2), S_OK);
    // The list now starts B, E, yet the feature keeps C.
    EXPECT_EQ(Elements(), "B C");
}

TEST_F(TrimIntersectionTest, ThePieceFormDeletesWithoutMakingAgain)
{
    Pieces("ABC");
    ASSERT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
    EXPECT_EQ(Elements(), "A B");
    const KVRISpecObject_var made = Intersection();
    KVRPlatformTest::ClearJournal();
    // B and C remain and could be intersected, but no new feature is made here, unlike in the list
    // form.
    EXPECT_EQ(interface_->RemoveTrimmed(1), S_OK);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(made));
    EXPECT_EQ(Made(), 0);
    EXPECT_EQ(Live(), 0);
    // The flag holds what was asked for, not whether a feature exists.
    EXPECT_EQ(Flag(), TRUE);
}

TEST_F(TrimIntersectionTest, WithoutAFactoryOrAFeatureMade)
{
    List("AB");
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXFactory, true);
    EXPECT_EQ(interface_->SetIntersectionsComputation(TRUE), E_FAIL);
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXFactory, false);
    // The failure comes before either attribute is written; a factory that makes none leaves a
    // written null instead.
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Intersections"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "IntersectionsComputation"),
              KVRPlatformTest::State::Unvalued);

    // A factory that makes none: "Intersections" null, nothing announced, the flag still written, and
    // the next refresh tries again.
    kvr::SetCreatorMakesNone(container_.get(), "CreateIntersect", true);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
    kvr::SetCreatorMakesNone(container_.get(), "CreateIntersect", false);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Intersections"), KVRPlatformTest::State::ValuedNull);
    EXPECT_EQ(Created(), 0);
    EXPECT_EQ(Flag(), TRUE);
    // The store turns "A B" into "C B", and its refresh makes the feature from the edited list.
    EXPECT_EQ(interface_->SetTrimmed(E('C'), 1), S_OK);
    EXPECT_EQ(Elements(), "C B");
}

} // namespace

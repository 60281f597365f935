// The fillet's tracks and their activation: attributes of the fillet added on first write, reached
// through a tie, with the replaced track detached or deleted once the new one is stored.

#include "KVRFilletFixture.h"
#include "KVRIWFXFilletTrack.h"

#include <string>

namespace {

using KVRPlatformTest::AttrCodes;
using KVRPlatformTest::DynamicCodes;
using KVRPlatformTest::IsDeleted;
using KVRPlatformTest::Object;
using KVRPlatformTest::Owner;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Keeps one fillet and its track interface for the whole test. Tests write through `track_` and
// check attributes, owners and deletion on the features themselves.
class FilletTrackTest : public KVRFilletFixture {
protected:
    void SetUp() override
    {
        KVRFilletFixture::SetUp();
        fillet_ = Fillet(kBiTangent);
        track_ = KVRIWFXFilletTrack_var(fillet_);
        ASSERT_TRUE(track_);
    }
    void TearDown() override
    {
        // The interface goes before the fillet it was obtained from, and both before the base
        // tears down.
        track_ = nullptr;
        fillet_ = nullptr;
        KVRFilletFixture::TearDown();
    }
    // Starts from a null handle. The getter leaves its output alone when there is no track, so
    // null here means none is stored.
    KVRISpecObject_var Track1()
    {
        KVRISpecObject_var read;
        EXPECT_EQ(track_->GetTrack1(read), S_OK);
        return read;
    }

    KVRISpecObject_var fillet_;
    KVRIWFXFilletTrack_var track_;
};

TEST_F(FilletTrackTest, EveryFilletAnswersOneTieWhateverItsKind)
{
    // `track_` still holds the first tie, so a second request must give the same pointer.
    const KVRIWFXFilletTrack_var again(fillet_);
    EXPECT_EQ(again.get(), track_.get()) << "one tie while it lives";
    EXPECT_TRUE(KVRIWFXFilletTrack_var(Fillet(kTriTangent, "Tri")));
    // This fillet has no type object, which the tracks do not need: they are kept on the fillet
    // itself.
    EXPECT_TRUE(KVRIWFXFilletTrack_var(Make("WFXFillet", "Bare")));
}

TEST_F(FilletTrackTest, TheFirstWriteAddsTheAttributeAndAggregatesTheTrack)
{
    const KVRISpecObject_var keep = Make("WFXLine", "Caller");
    KVRISpecObject_var read = keep;
    EXPECT_EQ(track_->GetTrack1(read), S_OK);
    EXPECT_EQ(read, keep) << "no track: the caller's handle stays";
    // Reading must not add the attribute; only a write does.
    EXPECT_EQ(DynamicCodes(fillet_, "track1"), std::nullopt);

    const KVRISpecObject_var t = Make("WFXLine", "T");
    EXPECT_EQ(track_->SetTrack1(t), S_OK);
    EXPECT_EQ(DynamicCodes(fillet_, "track1"), (AttrCodes{23, 2}));
    EXPECT_EQ(Track1(), t);
    EXPECT_EQ(Owner(t), fillet_);
    EXPECT_EQ(DynamicCodes(fillet_, "track2"), std::nullopt) << "track2 untouched";
    EXPECT_EQ(StateOf(TypeObject(fillet_), "Element1"), State::Unvalued) << "nothing on the type object";

    const KVRISpecObject_var u = Make("WFXLine", "U");
    EXPECT_EQ(track_->SetTrack2(u), S_OK);
    EXPECT_EQ(Track1(), t) << "track1 untouched";
    KVRISpecObject_var second;
    EXPECT_EQ(track_->GetTrack2(second), S_OK);
    EXPECT_EQ(second, u);
}

TEST_F(FilletTrackTest, AReplacedTrackIsDetachedWhenAggregatedAndDeletedOtherwise)
{
    const KVRISpecObject_var mine = Make("WFXLine", "Mine"), theirs = Make("WFXLine", "Theirs");
    const KVRISpecObject_var loose = Make("WFXLine", "Loose"), next = Make("WFXLine", "Next");
    const KVRISpecObject_var other = Make("WFXPoint", "Other");

    ASSERT_EQ(track_->SetTrack1(mine), S_OK);
    // Storing the current track again must not count as a replacement, or the track just stored
    // would be dropped as the old one.
    EXPECT_EQ(track_->SetTrack1(mine), S_OK) << "the same track again";
    EXPECT_EQ(Owner(mine), fillet_) << "nothing dropped, still aggregated";
    EXPECT_FALSE(IsDeleted(mine));

    ASSERT_EQ(track_->SetTrack1(theirs), S_OK);
    // No owner and not deleted: the replaced track lives on as a feature of its own.
    EXPECT_FALSE(Owner(mine)) << "detached from the fillet";
    EXPECT_FALSE(IsDeleted(mine));
    // Moves the stored track under another feature while track1 still refers to it, so on
    // replacement its owner is not the fillet.
    ASSERT_EQ(theirs->AddComponent("", other.get(), ""), S_OK);
    ASSERT_EQ(track_->SetTrack1(loose), S_OK);
    EXPECT_FALSE(Owner(theirs)) << "detached from the feature that held it";
    EXPECT_FALSE(IsDeleted(theirs));

    // A track no feature aggregates goes to the bin.
    KVRPlatformTest::PlantObject(fillet_, "track1", next);
    // Planted without SetTrack1, `next` is the stored value yet has no owner. This is the case
    // where a replaced track is deleted and not detached.
    ASSERT_FALSE(Owner(next));
    ASSERT_EQ(track_->SetTrack1(loose), S_OK);
    EXPECT_TRUE(IsDeleted(next));
    EXPECT_EQ(Owner(loose), fillet_);
}

TEST_F(FilletTrackTest, ANullTrackUnsetsTheValueAndDropsTheOldOne)
{
    const KVRISpecObject_var t = Make("WFXLine", "T");
    ASSERT_EQ(track_->SetTrack1(t), S_OK);
    EXPECT_EQ(track_->SetTrack1(nullptr), S_OK);
    // Null takes the value away, unlike SetElement1 on a type object, which stores a null. The
    // getter then again leaves the caller's handle as it was.
    EXPECT_EQ(StateOf(fillet_, "track1"), State::Unvalued);
    EXPECT_FALSE(Owner(t));
    EXPECT_EQ(DynamicCodes(fillet_, "track1"), (AttrCodes{23, 2})) << "the attribute stays";
    const KVRISpecObject_var keep = Make("WFXLine", "Caller");
    KVRISpecObject_var read = keep;
    EXPECT_EQ(track_->GetTrack1(read), S_OK);
    EXPECT_EQ(read, keep);
}

// The old track is dropped only once the new value is stored.
TEST_F(FilletTrackTest, AWriteThatCannotBeMadeKeepsTheOldTrackInPlace)
{
    const KVRISpecObject_var old = Make("WFXLine", "Old"), t = Make("WFXLine", "T");
    ASSERT_EQ(track_->SetTrack1(old), S_OK);

    KVRPlatformTest::SetRefuseWrites(fillet_, "track1", true);
    EXPECT_EQ(track_->SetTrack1(t), E_FAIL);
    // Unsetting is a write as well, so the refusal stops it and the old track is kept.
    EXPECT_EQ(track_->SetTrack1(nullptr), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(fillet_, "track1", false);
    EXPECT_EQ(Object(fillet_, "track1"), old);
    EXPECT_EQ(Owner(old), fillet_);
    EXPECT_FALSE(Owner(t)) << "a track not stored is not aggregated";

    KVRPlatformTest::SetNoAttrAccess(fillet_, true);
    EXPECT_EQ(track_->SetTrack1(t), E_FAIL);
    EXPECT_EQ(track_->SetTrackActivation(TRUE), E_FAIL);
    // Without access the getter still returns S_OK and leaves the handle alone, though a track is
    // stored.
    KVRISpecObject_var read = t;
    EXPECT_EQ(track_->GetTrack1(read), S_OK);
    EXPECT_EQ(read, t);
    // Starts as TRUE to show that the activation getter does write its output, FALSE, where the
    // track getter leaves its own.
    unsigned char active = TRUE;
    EXPECT_EQ(track_->GetTrackActivation(active), S_OK);
    EXPECT_EQ(active, FALSE);
    KVRPlatformTest::SetNoAttrAccess(fillet_, false);
    EXPECT_EQ(Owner(old), fillet_) << "nothing dropped without access";

    // track2 has not been written in this test, so the setter would have to add the attribute
    // first. It must fail before it aggregates `t`.
    KVRPlatformTest::SetFindKeyMisses(fillet_, "track2");
    EXPECT_EQ(track_->SetTrack2(t), E_FAIL) << "an attribute that can be neither found nor added";
    EXPECT_FALSE(Owner(t));
}

TEST_F(FilletTrackTest, TheActivationIsWrittenEveryTime)
{
    unsigned char active = TRUE;
    EXPECT_EQ(track_->GetTrackActivation(active), S_OK);
    EXPECT_EQ(active, FALSE) << "a fresh fillet";
    EXPECT_EQ(track_->SetTrackActivation(TRUE), S_OK);
    EXPECT_EQ(DynamicCodes(fillet_, "trackActivation"), (AttrCodes{8, 1}));
    // The same value is written a second time and journaled, unlike the integers of the type
    // object, which skip an equal value.
    EXPECT_EQ(WritesOn(fillet_, [&] { EXPECT_EQ(track_->SetTrackActivation(TRUE), S_OK); }),
              std::vector<std::string>{"trackActivation set"});
    EXPECT_EQ(track_->GetTrackActivation(active), S_OK);
    EXPECT_EQ(active, TRUE);
    KVRPlatformTest::SetRefuseWrites(fillet_, "trackActivation", true);
    EXPECT_EQ(track_->SetTrackActivation(FALSE), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(fillet_, "trackActivation", false);
    EXPECT_EQ(track_->GetTrackActivation(active), S_OK);
    EXPECT_EQ(active, TRUE);
}

} // namespace

// The profile positioning's inputs, reached through the dictionary: the element state machine of
// points and directions against the bits of Mode, the owner found at each call with the length and
// angle positions it reaches, profile forwarding, the list, swap and initial-direction rules.

#include "KVRPositioningFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

class PositioningTest : public KVRPositioningFixture {};

// --- the element state machine ---

// How one element kind is set, read and stored.
struct Kind {
    const char* name;
    const char* list;
    // Set in Mode while the list's one entry belongs to index 2, so that index 1 reads nothing
    // although the list is not empty.
    int swapBit;
    // Set in Mode while the one entry answers for both indexes. The state table below has no row
    // that combines it with the swap bit.
    int sharedBit;
    std::function<HRESULT(KVRIWFXPositionTransfo*, const KVRISpecObject_var&, int)> set;
    std::function<HRESULT(KVRIWFXPositionTransfo*, KVRISpecObject_var&, int)> get;
};

// Named tells the kinds apart by the address of this object, so it has to be passed by reference;
// a copy of it would be given the directions.
const Kind kPoints{
    "points",
    "PointPosi",
    8,
    32,
    [](KVRIWFXPositionTransfo* p, const KVRISpecObject_var& e, int i) { return p->SetPointPosi(e, i); },
    [](KVRIWFXPositionTransfo* p, KVRISpecObject_var& o, int i) { return p->GetPointPosi(o, i); }};
const Kind kDirections{"directions",
                       "DirectionPosi",
                       16,
                       64,
                       [](KVRIWFXPositionTransfo* p, const KVRISpecObject_var& e, int i) {
                           // The runner handles plain features, while this setter takes the
                           // direction interface. The table's '-' rows pass through the same
                           // conversion and must still act as a null direction.
                           return p->SetDirectionPosi(KVRIWFXDirection_var(e), i);
                       },
                       [](KVRIWFXPositionTransfo* p, KVRISpecObject_var& o, int i) {
                           // The getter fills an interface handle, which is turned back into a
                           // feature so that Run can compare both kinds by identity.
                           KVRIWFXDirection_var d;
                           const HRESULT hr = p->GetDirectionPosi(d, i);
                           o = KVRISpecObject_var(d);
                           return hr;
                       }};

// The arrangement without its number: BitOf turns Swap into 8 for points and 16 for directions,
// and Shared into 32 and 64, so one table serves both kinds.
enum class Bits { None, Swap, Shared };

// Elements are named: 'a' and 'b' listed before the call, 'x' new, '-' none (null when set).
struct Transition {
    // The entries are planted in this order: "ab" puts a at entry 1, which is index 1, and b at
    // entry 2.
    const char* from; // the list before, as element names
    Bits fromBits;
    int index;
    char set;
    // Its length is also the expected entry count. With one entry, the list alone cannot tell
    // which index owns it, hence the bits beside it.
    const char* list;  // the list after
    Bits bits;         // the arrangement bit after
    // The first character is for index 1, the second for index 2. A '-' expects the getter to fail
    // and hand back null.
    const char* reads; // what indexes 1 and 2 then read
};

// The list holds no gap and no duplicate, so a lone second element or a shared one is stored as a
// single entry plus a bit. Take "a" with Swap and set index 1 to x: x goes in front, the list
// becomes "xa", and the bit is cleared because each element now sits at its own index. Setting
// "ab" at index 1 to b drops a and leaves one entry marked Shared.
const Transition kTransitions[] = {
    // Empty
    {"", Bits::None, 1, 'x', "x", Bits::None, "x-"},
    {"", Bits::None, 1, '-', "", Bits::None, "--"},
    {"", Bits::None, 2, 'x', "x", Bits::Swap, "-x"},
    {"", Bits::None, 2, '-', "", Bits::None, "--"},
    // First only
    {"a", Bits::None, 1, 'x', "x", Bits::None, "x-"},
    {"a", Bits::None, 1, 'a', "a", Bits::None, "a-"},
    {"a", Bits::None, 1, '-', "", Bits::None, "--"},
    {"a", Bits::None, 2, 'x', "ax", Bits::None, "ax"},
    {"a", Bits::None, 2, 'a', "a", Bits::Shared, "aa"},
    {"a", Bits::None, 2, '-', "a", Bits::None, "a-"},
    // Second only
    {"a", Bits::Swap, 1, 'x', "xa", Bits::None, "xa"},
    {"a", Bits::Swap, 1, 'a', "a", Bits::Shared, "aa"},
    {"a", Bits::Swap, 1, '-', "a", Bits::Swap, "-a"},
    {"a", Bits::Swap, 2, 'x', "x", Bits::Swap, "-x"},
    {"a", Bits::Swap, 2, 'a', "a", Bits::Swap, "-a"},
    {"a", Bits::Swap, 2, '-', "", Bits::None, "--"},
    // Shared
    {"a", Bits::Shared, 1, 'x', "xa", Bits::None, "xa"},
    {"a", Bits::Shared, 1, 'a', "a", Bits::Shared, "aa"},
    {"a", Bits::Shared, 1, '-', "a", Bits::Swap, "-a"},
    {"a", Bits::Shared, 2, 'x', "ax", Bits::None, "ax"},
    {"a", Bits::Shared, 2, 'a', "a", Bits::Shared, "aa"},
    {"a", Bits::Shared, 2, '-', "a", Bits::None, "a-"},
    // Both
    {"ab", Bits::None, 1, 'x', "xb", Bits::None, "xb"},
    {"ab", Bits::None, 1, 'a', "ab", Bits::None, "ab"},
    {"ab", Bits::None, 1, 'b', "b", Bits::Shared, "bb"},
    {"ab", Bits::None, 1, '-', "b", Bits::Swap, "-b"},
    {"ab", Bits::None, 2, 'x', "ax", Bits::None, "ax"},
    {"ab", Bits::None, 2, 'b', "ab", Bits::None, "ab"},
    {"ab", Bits::None, 2, 'a', "a", Bits::Shared, "aa"},
    {"ab", Bits::None, 2, '-', "a", Bits::None, "a-"},
};

class ElementStateTest : public PositioningTest {
protected:
    void SetUp() override
    {
        PositioningTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            points_.push_back(Make("WFXPoint"));
            // The directions are (1, 0, 0), (1, 1, 0) and (1, 2, 0): all are defined and no two
            // are parallel.
            directions_.push_back(Direction(1, i, 0));
        }
    }
    void TearDown() override
    {
        // The handles are dropped before the base fixture is torn down, in the reverse order of
        // SetUp.
        points_.clear();
        directions_.clear();
        PositioningTest::TearDown();
    }

    // 'a', 'b', 'x' are the kind's three features; anything else is null.
    KVRISpecObject_var Named(const Kind& kind, char name)
    {
        const auto& all = &kind == &kPoints ? points_ : directions_;
        const std::string names = "abx";
        // The place in "abx" is the place in the vector: 'x' is found at 2, while '-' is not found
        // and gives null.
        const auto at = names.find(name);
        return at == std::string::npos ? KVRISpecObject_var() : all[at];
    }
    // None gives 0, which leaves a Mode value unchanged when it is combined with it.
    static int BitOf(const Kind& kind, Bits bits)
    {
        return bits == Bits::Swap ? kind.swapBit : bits == Bits::Shared ? kind.sharedBit : 0;
    }

    // Each row plants its starting state directly instead of reaching it through earlier calls, so
    // one broken transition cannot disturb the next. The stored form and both reads are checked,
    // because the same list means different things under different bits.
    void Run(const Kind& kind)
    {
        // Bits 1 (the mode) and 4 belong to nobody here: every transition keeps them.
        constexpr int kForeign = 1 | 4;
        for (const Transition& t : kTransitions) {
            SCOPED_TRACE(std::string(kind.name) + ": [" + t.from + "] bits " +
                         std::to_string(BitOf(kind, t.fromBits)) + ", index " + std::to_string(t.index) +
                         " set " + t.set);
            // A new feature for each row starts with an empty list, so nothing is left over from
            // the row before.
            KVRISpecObject_var feature = Make("WFXPositionTransfo");
            KVRIWFXPositionTransfo_var positioning(feature);
            for (const char* c = t.from; *c; ++c)
                PlantObject(feature, kind.list, Named(kind, *c));
            // For points that start in Swap this plants 1 | 4 | 8 = 13.
            PlantInteger(feature, "Mode", kForeign | BitOf(kind, t.fromBits));

            // Every row succeeds, even one that sets null where there is no element.
            EXPECT_EQ(kind.set(positioning.get(), Named(kind, t.set), t.index), S_OK);

            const std::string list = t.list;
            // A wrong count stops the run here, since the loop below reads entries by position.
            ASSERT_EQ(Count(feature, kind.list), static_cast<int>(list.size()));
            for (size_t i = 0; i < list.size(); ++i)
                EXPECT_TRUE(Object(feature, kind.list, static_cast<int>(i + 1)) == Named(kind, list[i]))
                    << "entry " << i + 1;
            // Comparing the whole value catches a bit left behind as well as one missing: for
            // shared points given x at index 1, Mode must go from 37 to 5.
            EXPECT_EQ(Integer(feature, "Mode"), kForeign | BitOf(kind, t.bits));
            for (int index = 1; index <= 2; ++index) {
                const char expected = t.reads[index - 1];
                KVRISpecObject_var read;
                EXPECT_EQ(kind.get(positioning.get(), read, index), expected == '-' ? E_FAIL : S_OK)
                    << "reading index " << index;
                // This compares identity, not content. For '-' the expected feature is null, so it
                // also checks that a failed read hands nothing back.
                EXPECT_TRUE(read == Named(kind, expected)) << "reading index " << index;
            }
        }
    }

    // Entries 0, 1 and 2 are the table's 'a', 'b' and 'x'; the directions are laid out the same
    // way.
    std::vector<KVRISpecObject_var> points_;
    std::vector<KVRISpecObject_var> directions_;
};

TEST_F(ElementStateTest, PointsFollowTheirStateTable) { Run(kPoints); }

TEST_F(ElementStateTest, DirectionsFollowTheirStateTable) { Run(kDirections); }

TEST_F(ElementStateTest, RefusedEditsSetNoBitsAndIndexesOutsideOneAndTwoAreRefused)
{
    for (const Kind* kind : {&kPoints, &kDirections}) {
        SCOPED_TRACE(kind->name);
        KVRISpecObject_var feature = Make("WFXPositionTransfo");
        KVRIWFXPositionTransfo_var positioning(feature);
        // No arrangement bit is set at the start. Had the edit below succeeded on the empty list,
        // the points would have ended at 4 | 8 = 12.
        PlantInteger(feature, "Mode", 4);
        // Writes are refused on the list alone and Mode stays writable, so an unchanged Mode shows
        // that the bit depends on the list edit.
        SetRefuseWrites(feature, kind->list, true);
        EXPECT_EQ(kind->set(positioning.get(), Named(*kind, 'x'), 2), E_FAIL);
        EXPECT_EQ(Integer(feature, "Mode"), 4) << "the edit failed, so the swap bit stays clear";
        // The refusal is lifted so that the failures below can come from the index alone.
        SetRefuseWrites(feature, kind->list, false);

        PlantObject(feature, kind->list, Named(*kind, 'a'));
        for (const int index : {0, 3, -1}) {
            EXPECT_EQ(kind->set(positioning.get(), Named(*kind, 'x'), index), E_FAIL) << index;
            // The handle starts non-null, otherwise a getter that left it alone would pass
            // unnoticed.
            KVRISpecObject_var read = Named(*kind, 'b');
            EXPECT_EQ(kind->get(positioning.get(), read, index), E_FAIL) << index;
            EXPECT_FALSE(read) << "cleared on entry";
        }
        // None of the three refused calls added or removed an entry.
        EXPECT_EQ(Count(feature, kind->list), 1);

        // Index 1 is valid here, so both failures come from the missing attribute access.
        SetNoAttrAccess(feature, true);
        EXPECT_EQ(kind->set(positioning.get(), Named(*kind, 'x'), 1), E_FAIL);
        KVRISpecObject_var read;
        EXPECT_EQ(kind->get(positioning.get(), read, 1), E_FAIL);
    }
}

TEST_F(ElementStateTest, ANullEntryLeftByARemovedElementIsNoElement)
{
    PlantObject(feature_, "PointPosi", points_[0]);
    PlantObject(feature_, "PointPosi", points_[1]);
    // The entry of the removed feature stays in the list as null, so the second point keeps
    // position 2 and is not taken for the first.
    Remove(points_[0]);
    KVRISpecObject_var read;
    EXPECT_EQ(positioning_->GetPointPosi(read, 1), E_FAIL);
    EXPECT_EQ(positioning_->GetPointPosi(read, 2), S_OK);
    EXPECT_TRUE(read == points_[1]);
    // Setting index 1 acts at its own position, not on the second point.
    EXPECT_EQ(positioning_->SetPointPosi(points_[2]), S_OK);
    EXPECT_TRUE(Object(feature_, "PointPosi", 1) == points_[2]);
    // The null entry was filled in place: an insertion would have pushed this point to position 3,
    // and a replacement of the first non-null entry would have lost it.
    EXPECT_TRUE(Object(feature_, "PointPosi", 2) == points_[1]);
}

// --- mode ---

TEST_F(PositioningTest, ModeDecodesItsBitsAndSetModeKeepsTheArrangement)
{
    // The mode sits in bits 1 and 2, and bit 1 wins when both are set, so 3 reads as 1. The other
    // bits are ignored: 41 is 32 + 8 + 1 and reads as 1, while 120 is 64 + 32 + 16 + 8 and reads
    // as 0.
    const struct {
        int stored;
        int mode;
    } decoded[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}, {41, 1}, {42, 2}, {120, 0}};
    for (const auto& c : decoded) {
        PlantInteger(feature_, "Mode", c.stored);
        // 9 is no valid mode, so a getter that wrote nothing would show.
        int mode = 9;
        EXPECT_EQ(positioning_->GetMode(mode), S_OK);
        EXPECT_EQ(mode, c.mode) << c.stored;
    }

    PlantInteger(feature_, "Mode", 41);
    // A stored 3 can be read, but the setter accepts just 0 to 2.
    EXPECT_EQ(positioning_->SetMode(3), E_FAIL);
    EXPECT_EQ(positioning_->SetMode(-1), E_FAIL);
    EXPECT_EQ(Integer(feature_, "Mode"), 41);
    EXPECT_EQ(positioning_->SetMode(2), S_OK);
    // From 41 the arrangement bits 8 + 32 = 40 stay, and the new mode makes it 42.
    EXPECT_EQ(Integer(feature_, "Mode"), 42) << "bits 8 and 32 kept, bit 1 dropped";
    PlantInteger(feature_, "Mode", 4 | 16);
    EXPECT_EQ(positioning_->SetMode(0), S_OK);
    // SetMode keeps just the arrangement bits, so 20 becomes 16. The element setters differ here:
    // they carry bit 4 along, as Run checks.
    EXPECT_EQ(Integer(feature_, "Mode"), 16) << "a bit the arrangement does not use is dropped";

    SetRefuseWrites(feature_, "Mode", true);
    EXPECT_EQ(positioning_->SetMode(1), E_FAIL) << "a refused write is a failure";
    // Without attribute access the two sides part: the getter still succeeds and reports mode 0,
    // while the setter fails.
    SetNoAttrAccess(feature_, true);
    int mode = 9;
    EXPECT_EQ(positioning_->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(positioning_->SetMode(1), E_FAIL);
}

// --- the owner ---

enum class OwnerKind { Develop, Sweep, None };

struct OwnerCase {
    OwnerKind owner;
    const char* name;
    int lengths[4]; // position reached by length index 1..4, 0 refused
    // The same for angle indexes 1 and 2. The test plants one angle, so an accepted index reaches
    // position 1.
    int angles[2];
};

// A develop owns length indexes 1 and 2 and angle index 1. A sweep owns lengths 3 and 4 and angle
// 2, moved down to the start of the list, so length index 4 reaches position 2. With no owner both
// ranges are accepted, and indexes 1 and 3 reach the same entry.
const OwnerCase kOwnerCases[] = {
    {OwnerKind::Develop, "develop parent", {1, 2, 0, 0}, {1, 0}},
    {OwnerKind::Sweep, "sweep grandparent", {0, 0, 1, 2}, {0, 1}},
    {OwnerKind::None, "no owner", {1, 2, 1, 2}, {1, 1}},
};

TEST_F(PositioningTest, TheOwnerDecidesWhichPositionsLengthAndAngleIndexesReach)
{
    for (const OwnerCase& c : kOwnerCases) {
        SCOPED_TRACE(c.name);
        KVRISpecObject_var feature = Make("WFXPositionTransfo");
        KVRIWFXPositionTransfo_var positioning(feature);
        if (c.owner == OwnerKind::Develop) UnderDevelop(feature);
        if (c.owner == OwnerKind::Sweep) UnderSweep(feature);
        // Two different lengths let the reads tell position 1 from position 2.
        const KVRIKpvParm_var lengths[] = {Length(1), Length(2)};
        for (const auto& l : lengths)
            PlantObject(feature, "LengthPosi", l);
        const KVRIKpvParm_var angle = Angle(5);
        PlantObject(feature, "AnglePosi", angle);

        // One check serves lengths and angles through the callbacks. The parameter is replaced
        // last, because the read and the value write are tested on the entry that is already in
        // the list.
        auto check = [&](const char* what, int index, int position, const char* list,
                         const std::function<HRESULT(KVRIKpvParm_var&)>& get,
                         const std::function<HRESULT(double)>& setValue,
                         const std::function<HRESULT(const KVRIKpvParm_var&)>& setParameter,
                         const KVRIKpvParm_var& replacement) {
            SCOPED_TRACE(std::string(what) + " index " + std::to_string(index));
            // The position doubles as the verdict: 0 means that the owner refuses the index in all
            // three calls.
            const HRESULT expected = position ? S_OK : E_FAIL;
            // It starts non-null so that a refused read can be seen to clear it.
            KVRIKpvParm_var read = replacement;
            EXPECT_EQ(get(read), expected);
            if (position) {
                EXPECT_TRUE(read == Object(feature, list, position));
                // The value is written into the parameter already listed, and it differs for each
                // index: a sweep's length index 3 puts 43 into the entry at position 1.
                EXPECT_EQ(setValue(40.0 + index), S_OK);
                EXPECT_EQ(KVRIParmAsStored_var(Object(feature, list, position))->GetStoredValue(),
                          40.0 + index);
                // This swaps the entry itself at the same position, so a later index that reaches
                // that position finds the replacement.
                EXPECT_EQ(setParameter(replacement), S_OK);
                EXPECT_TRUE(Object(feature, list, position) == replacement);
            } else {
                EXPECT_FALSE(read);
                EXPECT_EQ(setValue(1.0), E_FAIL);
                EXPECT_EQ(setParameter(replacement), E_FAIL);
            }
        };
        // Length(7) is called again on each pass, as with no owner index 3 lands on the position
        // that index 1 has just filled.
        for (int index = 1; index <= 4; ++index)
            check(
                "length", index, c.lengths[index - 1], "LengthPosi",
                [&](KVRIKpvParm_var& o) { return positioning->GetLengthPosi(o, index); },
                [&](double v) { return positioning->SetLengthPosiValue(v, index); },
                [&](const KVRIKpvParm_var& p) { return positioning->SetLengthPosi(p, index); }, Length(7));
        for (int index = 1; index <= 2; ++index)
            check(
                "angle", index, c.angles[index - 1], "AnglePosi",
                [&](KVRIKpvParm_var& o) { return positioning->GetAnglePosi(o, index); },
                [&](double v) { return positioning->SetAnglePosiValue(v, index); },
                [&](const KVRIKpvParm_var& p) { return positioning->SetAnglePosi(p, index); }, Angle(7));
        // These lie outside 1 to 4 and are refused whatever the owner, even with none.
        for (const int index : {0, 5}) {
            KVRIKpvParm_var read;
            EXPECT_EQ(positioning->GetLengthPosi(read, index), E_FAIL) << index;
            EXPECT_EQ(positioning->SetLengthPosiValue(1.0, index), E_FAIL) << index;
        }
        // Setting an accepted index replaces an entry and does not lengthen the list.
        EXPECT_EQ(Count(feature, "LengthPosi"), 2);
        EXPECT_EQ(Count(feature, "AnglePosi"), 1);
    }
}

TEST_F(PositioningTest, TheProfileIsTheOwnersAndRefusedWithoutOne)
{
    // The profile is handled by identity alone, so plain point features can stand in for one.
    KVRISpecObject_var profile = Make("WFXPoint"), other = Make("WFXPoint");

    KVRISpecObject_var develop = UnderDevelop(feature_);
    PlantObject(develop, "Profile", profile);
    KVRISpecObject_var read;
    EXPECT_EQ(positioning_->GetProfile(read), S_OK);
    EXPECT_TRUE(read == profile);
    EXPECT_EQ(positioning_->SetProfile(other), S_OK);
    EXPECT_TRUE(Object(develop, "Profile") == other);
    // The write goes through the develop's own setter, exactly once, and not straight to its
    // attribute.
    EXPECT_EQ(JournalCount("KVRIWFXDevelop::SetProfile"), 1);

    KVRISpecObject_var underSweep = Make("WFXPositionTransfo");
    KVRIWFXPositionTransfo_var sweepPositioning(underSweep);
    KVRISpecObject_var sweep = UnderSweep(underSweep);
    EXPECT_EQ(sweepPositioning->GetProfile(read), E_FAIL) << "the sweep has no profile yet";
    // The handle still held the develop's profile from above, so null here means that the failed
    // read cleared it.
    EXPECT_FALSE(read);
    EXPECT_EQ(sweepPositioning->SetProfile(profile), S_OK);
    EXPECT_TRUE(SweepProfile(sweep) == profile);
    EXPECT_EQ(sweepPositioning->GetProfile(read), S_OK);
    EXPECT_TRUE(read == profile);
    // The two calls are the failed read and the successful one; setting the profile did not ask
    // for the old one.
    EXPECT_EQ(JournalCount("KVRIWFXSweepUnspec::GetProfile"), 2);

    // A develop grandparent or a sweep parent is no owner.
    KVRISpecObject_var loose = Make("WFXPositionTransfo");
    KVRIWFXPositionTransfo_var loosePositioning(loose);
    // This sweep sits one level too near. It has a profile to give, so a refusal can only come
    // from the level at which it was found.
    KVRISpecObject_var sweepParent = Make(kSweep);
    AttachSweepUnspec(sweepParent, profile);
    ASSERT_EQ(loose->AddComponent("", sweepParent.get(), ""), S_OK);
    // Filled beforehand so that the check after the failed read means something.
    read = profile;
    EXPECT_EQ(loosePositioning->GetProfile(read), E_FAIL);
    EXPECT_FALSE(read);
    EXPECT_EQ(loosePositioning->SetProfile(other), E_FAIL);
    // The refused set must not reach the sweep's profile either.
    EXPECT_TRUE(SweepProfile(sweepParent) == profile);
    EXPECT_EQ(loosePositioning->SetLengthPosi(Length(1), 3), S_OK)
        << "without an owner index 3 reaches position 1";
}

// --- lists ---

TEST_F(PositioningTest, ANullLengthRemovesOnlyTheLastAndTheListFollowsTheParametersActivity)
{
    // The feature has no owner here, so indexes 1 and 2 are simply positions 1 and 2.
    const KVRIKpvParm_var first = Length(1), second = Length(2);
    PlantObject(feature_, "LengthPosi", first);
    PlantObject(feature_, "LengthPosi", second);
    // Taking out the first would move the second down to index 1 and change its meaning, so null
    // is accepted only for the last entry.
    EXPECT_EQ(positioning_->SetLengthPosi(KVRIKpvParm_var(), 1), E_FAIL);
    EXPECT_EQ(Count(feature_, "LengthPosi"), 2);
    EXPECT_EQ(positioning_->SetLengthPosi(KVRIKpvParm_var(), 2), S_OK);
    ASSERT_EQ(Count(feature_, "LengthPosi"), 1);
    EXPECT_TRUE(Object(feature_, "LengthPosi", 1) == first);

    const KVRIKpvParm_var disabled = Length(3);
    // The list takes over the activity of the parameter it is given: a disabled one turns it to 0,
    // and an enabled one turns it back to 1.
    disabled->SetEnabled(FALSE);
    EXPECT_EQ(positioning_->SetLengthPosi(disabled, 1), S_OK);
    EXPECT_EQ(Activity(feature_, "LengthPosi"), 0);
    EXPECT_EQ(positioning_->SetLengthPosi(first, 1), S_OK);
    EXPECT_EQ(Activity(feature_, "LengthPosi"), 1);
    // The activity is already 1 and the appended parameter is enabled, so the count of activity
    // writes must not move.
    const int writes = ActivityWrites(feature_, "LengthPosi");
    EXPECT_EQ(positioning_->AppendLengthPosi(second), S_OK);
    EXPECT_EQ(ActivityWrites(feature_, "LengthPosi"), writes) << "already in force";
    EXPECT_TRUE(Object(feature_, "LengthPosi", 2) == second);

    // A refused write changes nothing, the activity included.
    SetRefuseWrites(feature_, "LengthPosi", true);
    // The disabled parameter would have turned the activity to 0. It stays at 1, so the activity
    // follows the list write only when that write succeeds.
    EXPECT_EQ(positioning_->SetLengthPosi(disabled, 1), E_FAIL);
    EXPECT_EQ(Activity(feature_, "LengthPosi"), 1);
    SetRefuseWrites(feature_, "LengthPosi", false);

    int count = 9;
    EXPECT_EQ(positioning_->GetLengthPosiCount(count), S_OK);
    EXPECT_EQ(count, 2);
    // Emptying the list leaves it readable: the count then succeeds with 0.
    EXPECT_EQ(positioning_->RemoveAllLengthPosi(), S_OK);
    EXPECT_EQ(positioning_->GetLengthPosiCount(count), S_OK);
    EXPECT_EQ(count, 0);

    SetNoAttrAccess(feature_, true);
    count = 9;
    // The count is reset to 0 even though the call fails, so a caller does not keep the old
    // number.
    EXPECT_EQ(positioning_->GetAnglePosiCount(count), E_FAIL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(positioning_->RemoveAllAnglePosi(), E_FAIL);
    EXPECT_EQ(positioning_->AppendAnglePosi(Angle(1)), E_FAIL);
}

TEST_F(PositioningTest, AppendMapsTheNextIndexThroughTheOwner)
{
    UnderSweep(feature_);
    // Append takes the entry count plus one as its index. On an empty list that is 1, which a
    // sweep refuses for lengths and for angles.
    EXPECT_EQ(positioning_->AppendLengthPosi(Length(1)), E_FAIL) << "index 1 is not the sweep's";
    EXPECT_EQ(Count(feature_, "LengthPosi"), 0);
    EXPECT_EQ(positioning_->AppendAnglePosi(Angle(1)), E_FAIL);
    // With two lengths the next index is 3, which the sweep maps to its first length.
    PlantObject(feature_, "LengthPosi", Length(1));
    PlantObject(feature_, "LengthPosi", Length(2));
    const KVRIKpvParm_var third = Length(3);
    // The index 2 + 1 = 3 maps to position 1, so this append replaces the first length and the
    // count stays at 2.
    EXPECT_EQ(positioning_->AppendLengthPosi(third), S_OK);
    EXPECT_EQ(Count(feature_, "LengthPosi"), 2);
    EXPECT_TRUE(Object(feature_, "LengthPosi", 1) == third);

    KVRIKpvParm_var entry;
    KVRISpecObject_var other = Make("WFXPositionTransfo");
    PlantObject(other, "LengthPosi", KVRISpecObject_var(Make("WFXPoint")));
    // Success says that the position exists, not that it holds a parameter, so callers have to
    // test the handle as well.
    EXPECT_EQ(KVRIWFXPositionTransfo_var(other)->GetLengthPosi(entry, 1), S_OK);
    EXPECT_FALSE(entry) << "an entry that is not a parameter reads as null";
    EXPECT_EQ(KVRIWFXPositionTransfo_var(other)->GetLengthPosi(entry, 2), E_FAIL) << "beyond the list";
}

TEST_F(PositioningTest, SwapsAreKeptPerIndex)
{
    int swap = 9;
    // An index beyond the list fails and resets the output to 0, which is also a valid swap value;
    // the result code is what tells them apart.
    EXPECT_EQ(positioning_->GetSwapAxesPosi(swap), E_FAIL);
    EXPECT_EQ(swap, 0);
    // Index 2 on an empty list first needs an entry for index 1, which is filled with 0.
    EXPECT_EQ(positioning_->SetSwapAxesPosi(1, 2), S_OK);
    ASSERT_EQ(Count(feature_, "SwapAxesPosi"), 2);
    EXPECT_EQ(Integer(feature_, "SwapAxesPosi", 1), 0);
    EXPECT_EQ(Integer(feature_, "SwapAxesPosi", 2), 1);
    EXPECT_EQ(positioning_->GetSwapAxesPosi(swap, 2), S_OK);
    EXPECT_EQ(swap, 1);
    // Index 1 is the default, and it reads the 0 that was filled in.
    EXPECT_EQ(positioning_->GetSwapAxesPosi(swap), S_OK);
    EXPECT_EQ(swap, 0);

    // 3 would be the next free entry, but swaps exist for indexes 1 and 2 only.
    for (const int index : {0, 3}) {
        EXPECT_EQ(positioning_->SetSwapAxesPosi(2, index), E_FAIL) << index;
        EXPECT_EQ(Count(feature_, "SwapAxesPosi"), 2) << index;
    }
    EXPECT_EQ(positioning_->GetSwapAxesPosi(swap, 3), E_FAIL);
    EXPECT_EQ(swap, 0);

    // The entry is overwritten in place. Value 3 combines the two inversions 1 and 2.
    EXPECT_EQ(positioning_->SetSwapAxesPosi(3), S_OK);
    EXPECT_EQ(Integer(feature_, "SwapAxesPosi", 1), 3);
    KVRISpecObject_var fresh = Make("WFXPositionTransfo");
    // Index 1 needs no filler, so one entry is stored and nothing is added for index 2.
    EXPECT_EQ(KVRIWFXPositionTransfo_var(fresh)->SetSwapAxesPosi(2), S_OK);
    EXPECT_EQ(Count(fresh, "SwapAxesPosi"), 1);

    SetRefuseWrites(feature_, "SwapAxesPosi", true);
    EXPECT_EQ(positioning_->SetSwapAxesPosi(1, 1), E_FAIL);
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(positioning_->GetSwapAxesPosi(swap, 1), E_FAIL);
    EXPECT_EQ(positioning_->SetSwapAxesPosi(0, 1), E_FAIL);
}

// --- directions and the initial-direction mode ---

TEST_F(PositioningTest, TheInitialDirectionModeFollowsADefinedFirstDirection)
{
    int mode = 9;
    EXPECT_EQ(positioning_->GetInitialDirCompMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(positioning_->SetInitialDirCompMode(2), E_FAIL) << "no direction of index 1";
    // The refused call leaves the attribute without a value; it does not store a 0.
    EXPECT_EQ(StateOf(feature_, "InitialDirCompMode"), State::Unvalued);

    // All components are zero, so the direction is listed but undefined. Reading the mode asks for
    // a defined direction, while setting it asks just for an entry.
    PlantObject(feature_, "DirectionPosi", Direction(0, 0, 0));
    EXPECT_EQ(positioning_->GetInitialDirCompMode(mode), S_OK);
    EXPECT_EQ(mode, 0) << "an undefined direction derives nothing";
    EXPECT_EQ(positioning_->SetInitialDirCompMode(2), S_OK) << "an undefined direction is enough";
    EXPECT_EQ(Integer(feature_, "InitialDirCompMode"), 2);
    EXPECT_EQ(positioning_->SetInitialDirCompMode(7), S_OK) << "no range check";
    EXPECT_EQ(Integer(feature_, "InitialDirCompMode"), 7);

    KVRISpecObject_var defined = Make("WFXPositionTransfo");
    KVRIWFXPositionTransfo_var withDirection(defined);
    PlantObject(defined, "DirectionPosi", Direction(1, 0, 0));
    // With a defined first direction a stored 0 is reported as 2, while a stored 1 is reported as
    // it is.
    PlantInteger(defined, "InitialDirCompMode", 0);
    EXPECT_EQ(withDirection->GetInitialDirCompMode(mode), S_OK);
    EXPECT_EQ(mode, 2);
    // The setter compares with the reported mode, not the stored one. The derived 2 already
    // matches, so the stored 0 stays.
    EXPECT_EQ(withDirection->SetInitialDirCompMode(2), S_OK);
    EXPECT_EQ(Integer(defined, "InitialDirCompMode"), 0) << "already 2 as reported: nothing written";
    // 1 differs from the reported 2, so this one is written.
    EXPECT_EQ(withDirection->SetInitialDirCompMode(1), S_OK);
    EXPECT_EQ(Integer(defined, "InitialDirCompMode"), 1);

    SetNoAttrAccess(defined, true);
    EXPECT_EQ(withDirection->GetInitialDirCompMode(mode), S_OK);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(withDirection->SetInitialDirCompMode(1), E_FAIL);
    // The getter has just reported 0, yet asking for 0 is no shortcut here: the match counts only
    // when the attribute could be read.
    EXPECT_EQ(withDirection->SetInitialDirCompMode(0), E_FAIL)
        << "nothing read is nothing known to be stored";
}

TEST_F(PositioningTest, ADefinedDirectionPutsTheListInForceAndAFirstOneTheInitialMode)
{
    // The list starts out of force, so that a change to 1 can be seen.
    PlantActivity(feature_, "DirectionPosi", 0);
    EXPECT_EQ(positioning_->SetDirectionPosi(KVRIWFXDirection_var(Direction(0, 0, 0))), S_OK);
    EXPECT_EQ(Activity(feature_, "DirectionPosi"), 0) << "undefined";
    EXPECT_EQ(StateOf(feature_, "InitialDirCompMode"), State::Unvalued);

    // A defined direction at either index puts the list in force, but the initial mode is left to
    // index 1.
    EXPECT_EQ(positioning_->SetDirectionPosi(KVRIWFXDirection_var(Direction(0, 1, 0)), 2), S_OK);
    EXPECT_EQ(Activity(feature_, "DirectionPosi"), 1);
    EXPECT_EQ(StateOf(feature_, "InitialDirCompMode"), State::Unvalued) << "only index 1 sets the mode";

    // The stored mode 1 reports as 1, so the defined first direction writes 2.
    PlantInteger(feature_, "InitialDirCompMode", 1);
    // A stored 0 would already be reported as 2 and nothing would be written, which is why the
    // test plants 1.
    EXPECT_EQ(positioning_->SetDirectionPosi(KVRIWFXDirection_var(Direction(1, 0, 0))), S_OK);
    EXPECT_EQ(Integer(feature_, "InitialDirCompMode"), 2);
    SetRefuseWrites(feature_, "InitialDirCompMode", true);
    // Back to 1, so that the next call has to write the mode and runs into the refusal.
    PlantInteger(feature_, "InitialDirCompMode", 1);
    EXPECT_EQ(positioning_->SetDirectionPosi(KVRIWFXDirection_var(Direction(0, 0, 1))), E_FAIL)
        << "the mode's refused write is the result";
}

// --- the update flag of a develop's second point ---

TEST_F(PositioningTest, ADevelopsInputsGoOutOfDateOnlyWhenTheSecondPointChanges)
{
    KVRISpecObject_var inputs = Make("WFXSweepUnspecPosInputs");
    PlantObject(feature_, "PositioningInputs", inputs);
    UnderDevelop(feature_);
    KVRISpecObject_var p = Make("WFXPoint"), q = Make("WFXPoint");
    // This counts over the whole journal, so the expected numbers below are running totals.
    auto flags = [] { return JournalCount("KVRISpecObject::SetUpdateFlag"); };

    EXPECT_EQ(positioning_->SetPointPosi(p, 2), S_OK);
    // This must hold before the loop, which would check nothing if no such call had been recorded.
    ASSERT_EQ(flags(), 1);
    for (const auto& e : Journal())
        if (e.service == "KVRISpecObject::SetUpdateFlag") {
            // The flag is set on the inputs feature, not on the positioning or on the develop.
            EXPECT_EQ(e.subject, KVRIdentity(inputs.get()));
            EXPECT_EQ(e.args, std::vector<std::string>{"0"});
        }
    EXPECT_EQ(positioning_->SetPointPosi(p, 2), S_OK);
    EXPECT_EQ(flags(), 1) << "the same point again";
    EXPECT_EQ(positioning_->SetPointPosi(q, 1), S_OK);
    EXPECT_EQ(flags(), 1) << "index 1";
    // q is already the point of index 1, so this leaves one entry shared by both indexes. What
    // index 2 reads still changes from p to q, so the inputs are marked once more.
    EXPECT_EQ(positioning_->SetPointPosi(q, 2), S_OK);
    EXPECT_EQ(flags(), 2);

    // Without an owner, or without inputs, nothing is marked; the point is set all the same.
    KVRISpecObject_var loose = Make("WFXPositionTransfo");
    // This one has inputs but no owner; the next has a develop but no inputs. Both conditions are
    // needed before anything is marked.
    PlantObject(loose, "PositioningInputs", inputs);
    EXPECT_EQ(KVRIWFXPositionTransfo_var(loose)->SetPointPosi(p, 2), S_OK);
    KVRISpecObject_var bare = Make("WFXPositionTransfo");
    UnderDevelop(bare);
    EXPECT_EQ(KVRIWFXPositionTransfo_var(bare)->SetPointPosi(p, 2), S_OK);
    EXPECT_EQ(Count(bare, "PointPosi"), 1);
    // Neither of the last two calls added to the total.
    EXPECT_EQ(flags(), 2);
}

} // namespace

// The split's own attributes: element to cut with its notice, cutting elements and orientations as
// one record of two lists, sub-elements, extrapolation kind and options.

#include "KVRRefusedEdit.h"
#include "KVRSplitFixture.h"

namespace {

using Split = KVRSplitFixture;
using namespace KVRPlatformTest;

// A new split answers its getters from defaults, with nothing planted first: no element to cut,
// orientation 1, extrapolation on with kind 1, the other flags FALSE and three empty lists.
TEST_F(Split, ANewSplitReadsItsDefaults)
{
    // Holds a real object beforehand, so the null check after the call proves that GetElemToCut
    // clears its argument when nothing is set.
    KVRISpecObject_var held = Make("WFXPoint");
    EXPECT_EQ(interface_->GetElemToCut(held), S_OK);
    EXPECT_FALSE(held);
    int orientation = 0, count = -1, kind = 0;
    // No orientation is stored yet, so -1, 0, 1 and 5 are all outside the list, and still the call
    // succeeds with 1. S_OK from GetOrientation therefore does not mean that a value is stored at
    // that position.
    for (int position : {-1, 0, 1, 5}) {
        EXPECT_EQ(interface_->GetOrientation(orientation, position), S_OK);
        EXPECT_EQ(orientation, 1);
    }
    KVRBoolean flag = TRUE;
    EXPECT_EQ(interface_->GetExtrapolateMode(flag), S_OK);
    EXPECT_EQ(flag, TRUE);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 1);
    // These getters share one signature and are called through member pointers. The flag goes back
    // to TRUE on each round, so the FALSE must come from the getter just called.
    for (auto getter : {&KVRIWFXSplit::GetIntersectionsComputation, &KVRIWFXSplit::GetBothSides,
                        &KVRIWFXSplit::GetResultType, &KVRIWFXSplit::GetIgnoreNoIntersecting,
                        &KVRIWFXSplit::GetKeepHalfSpace}) {
        flag = TRUE;
        EXPECT_EQ((interface_.get()->*getter)(flag), S_OK);
        EXPECT_EQ(flag, FALSE);
    }
    for (auto counter : {&KVRIWFXSplit::GetNbCuttingElem, &KVRIWFXSplit::GetNbSubElementsToKeep,
                         &KVRIWFXSplit::GetNbSubElementsToRemove}) {
        // Starts from a count no list can have, so the 0 is known to be written by the getter.
        count = -1;
        EXPECT_EQ((interface_.get()->*counter)(count), S_OK);
        EXPECT_EQ(count, 0);
    }
    // Without access the scalar getters keep their defaults and succeed; positional ones fail.
    SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->GetOrientation(orientation, 1), S_OK);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(interface_->GetCuttingElem(held, 1), E_FAIL);
    EXPECT_EQ(interface_->GetSubElementToKeep(held, 1), E_FAIL);
    SetNoAttrAccess(feature_, false);
}

// With n values stored, SetOrientation replaces at 1 to n, appends at 0 or n + 1, and refuses
// other positions without storing anything. The rows walk through this with n = 2: 1 and 2
// replace, 3 and 0 append, 4 and -1 fail.
TEST_F(Split, OrientationsAreStoredAsBooleansAtListedPositionsOnly)
{
    WithTwoCutting();
    struct Row {
        int orientation, position;
        HRESULT result;
        const char* cutting;
        // Number of values in Orientation after the call. The cutting text shows one sign per
        // element, so a third orientation beside two elements is seen only in this count.
        int stored;
    };
    const Row rows[] = {
        {0, 1, S_OK, "c1+ c2+", 2},    // anything but -1 is +1
        {-1, 2, S_OK, "c1+ c2-", 2},   // replaced in place
        {-1, 3, S_OK, "c1+ c2+", 3},   // n + 1 appends
        {-1, 0, S_OK, "c1+ c2+", 3},   // 0 appends
        {-1, 4, E_FAIL, "c1+ c2+", 2}, // past n + 1
        {-1, -1, E_FAIL, "c1+ c2+", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.orientation << " at " << row.position);
        // Empties the list before two values are planted again, because the appending rows leave
        // three behind. Without this, position 4 would be n + 1 for the row that expects it to be
        // refused.
        PlantUnvalued(feature_, "Orientation");
        PlantBoolean(feature_, "Orientation", true, 1);
        PlantBoolean(feature_, "Orientation", true, 2);
        EXPECT_EQ(interface_->SetOrientation(row.orientation, row.position), row.result);
        EXPECT_EQ(Cutting(), row.cutting);
        EXPECT_EQ(Count(feature_, "Orientation"), row.stored);
    }
    // A list of one value: position 3 is past its end.
    PlantUnvalued(feature_, "Orientation");
    // Two cutting elements are still listed here, so 3 would be allowed if the limit came from
    // them. It comes from the orientation list's own length: n is 1, the last accepted position is
    // 2, and 3 fails.
    PlantBoolean(feature_, "Orientation", true, 1);
    EXPECT_EQ(interface_->SetOrientation(-1, 3), E_FAIL);
    EXPECT_EQ(Count(feature_, "Orientation"), 1);

    // Starts the inversion from a stored FALSE, so the TRUE read back is a real change and not the
    // default of 1.
    PlantBoolean(feature_, "Orientation", false, 1);
    EXPECT_EQ(interface_->InvertOrientation(1), S_OK);
    EXPECT_EQ(Integer(feature_, "Orientation", 1), TRUE);
    SetRefuseWrites(feature_, "Orientation", true);
    EXPECT_EQ(interface_->InvertOrientation(1), E_FAIL);
    SetRefuseWrites(feature_, "Orientation", false);
    // c1 is still + after the refused inversion. c2 reads + as well, though only one orientation
    // is stored.
    EXPECT_EQ(Cutting(), "c1+ c2+");
}

// Elements and orientations live in two lists matched by position, so an add or a removal has to
// change both at the same index. The cutting text after each step shows whether a sign has slipped
// to a neighbour.
TEST_F(Split, ACuttingElementAndItsOrientationAreAddedAndRemovedTogether)
{
    WithTwoCutting();
    EXPECT_EQ(interface_->AddCuttingElem(c3_, -1), S_OK);
    EXPECT_EQ(Cutting(), "c1+ c2+ c3-");
    // Removes by object, where the next removal goes by position. Taking c2 from c1+ c2+ c3- must
    // also drop the second orientation: had it stayed behind, c3 would read + in place of -.
    EXPECT_EQ(interface_->RemoveCuttingElem(c2_), S_OK);
    EXPECT_EQ(Cutting(), "c1+ c3-");
    EXPECT_EQ(interface_->RemoveCuttingElem(1), S_OK);
    EXPECT_EQ(Cutting(), "c3-");
    // An element set without orientation is removed alone.
    EXPECT_EQ(interface_->SetCuttingElem(c1_, 0), S_OK);
    // Position 0 appended c1 as the second element but wrote no orientation, so two elements now
    // stand beside one stored value.
    EXPECT_EQ(Count(feature_, "Orientation"), 1);
    // Position 2 has an element but no orientation. The removal must succeed all the same and must
    // not take c3's orientation instead, which is why the count stays at 1.
    EXPECT_EQ(interface_->RemoveCuttingElem(2), S_OK);
    EXPECT_EQ(Cutting(), "c3-");
    EXPECT_EQ(Count(feature_, "Orientation"), 1);
}

// An edit that fails part way must not leave one list changed and the other not, since the two are
// matched by position. The rows cover refused writes, bad positions, unlisted elements and
// attributes that cannot be reached.
TEST_F(Split, EditsOfTheTwoListsThatCannotStandLeaveBothAsTheyWere)
{
    WithTwoCutting();
    const std::vector<KVRWatched> watched = {{feature_, {"Cutting", "Orientation"}}};
    // The outer lambda of a row puts the failing condition in place and returns the edit as an
    // inner lambda. The edit therefore runs only after its condition is set.
    const std::vector<KVRRefusedEditRow> rows = {
        {"an append refused",
         [&] {
             SetRefuseWrites(feature_, "Cutting", true);
             return KVRRefusedEdit{[&] { return interface_->AddCuttingElem(c3_, -1); }, E_FAIL, watched};
         }},
        {"its orientation refused",
         [&] {
             // Here the element's own list is not the one this row refuses. Storing c3 without its
             // -1 would leave three elements beside two orientations, so the add must fail as a
             // whole.
             SetRefuseWrites(feature_, "Orientation", true);
             return KVRRefusedEdit{[&] { return interface_->AddCuttingElem(c3_, -1); }, E_FAIL, watched};
         }},
        {"a replacement refused",
         [&] {
             SetRefuseWrites(feature_, "Cutting", true);
             return KVRRefusedEdit{[&] { return interface_->SetCuttingElem(c3_, 2); }, E_FAIL, watched};
         }},
        {"a removal refused",
         [&] {
             SetRefuseWrites(feature_, "Cutting", true);
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(1); }, E_FAIL, watched};
         }},
        {"an orientation removal refused",
         [&] {
             SetRefuseWrites(feature_, "Orientation", true);
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(1); }, E_FAIL, watched};
         }},
        {"an unlisted element",
         [&] {
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(c3_); }, E_FAIL, watched};
         }},
        {"position 0",
         [&] {
             // Position 0 means append to the setters, but a removal has nothing to append and
             // refuses it.
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(0); }, E_FAIL, watched};
         }},
        {"past the end",
         [&] {
             // With two elements, 3 is n + 1, which a setter takes as an append. For a removal it
             // is already out of range.
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(3); }, E_FAIL, watched};
         }},
        {"no access",
         [&] {
             // GetCuttingElem fails while access is off, so the row also hands over a lambda that
             // turns access back on.
             SetNoAttrAccess(feature_, true);
             return KVRRefusedEdit{[&] { return interface_->SetCuttingElem(c3_, 1); },
                                   E_FAIL,
                                   watched,
                                   {},
                                   [&] { SetNoAttrAccess(feature_, false); }};
         }},
        {"no attribute set",
         [&] {
             SetNoAttrSet(feature_, true);
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(1); },
                                   E_FAIL,
                                   watched,
                                   {},
                                   [&] { SetNoAttrSet(feature_, false); }};
         }},
        {"an unresolved key",
         [&] {
             // Only the Orientation key is made unresolvable, yet the removal must fail and leave
             // Cutting alone too, because the element may not go without its orientation.
             SetKeyUnresolvable("WFXSplit", "Orientation", true);
             return KVRRefusedEdit{[&] { return interface_->RemoveCuttingElem(1); }, E_FAIL, watched};
         }},
    };
    KVRExpectRefused(container_, rows);
    SetRefuseWrites(feature_, "Cutting", false);
    SetRefuseWrites(feature_, "Orientation", false);
    EXPECT_EQ(Cutting(), "c1+ c2+");
}

// The two sub-element lists obey the same rules, so one sequence of steps runs on both through a
// table of member pointers, with the attribute name used to look at the stored values.
TEST_F(Split, SubElementsAreListedAndStoredOnlyWhenGiven)
{
    struct Lists {
        HRESULT (KVRIWFXSplit::*add)(const KVRISpecObject_var&);
        HRESULT (KVRIWFXSplit::*set)(const KVRISpecObject_var&, int);
        HRESULT (KVRIWFXSplit::*remove)(int);
        HRESULT (KVRIWFXSplit::*get)(KVRISpecObject_var&, int);
        const char* attr;
    };
    const Lists lists[] = {
        {&KVRIWFXSplit::AddSubElementToKeep, &KVRIWFXSplit::SetSubElementToKeep,
         &KVRIWFXSplit::RemoveSubElementToKeep, &KVRIWFXSplit::GetSubElementToKeep, "SubElementsToKeep"},
        {&KVRIWFXSplit::AddSubElementToRemove, &KVRIWFXSplit::SetSubElementToRemove,
         &KVRIWFXSplit::RemoveSubElementToRemove, &KVRIWFXSplit::GetSubElementToRemove,
         "SubElementsToRemove"},
    };
    KVRIWFXSplit* split = interface_.get();
    for (const Lists& l : lists) {
        SCOPED_TRACE(l.attr);
        // The list grows from (c1) to (c1 c2), as position 0 appends, and then becomes (c3 c2), as
        // position 1 replaces.
        EXPECT_EQ((split->*l.add)(c1_), S_OK);
        EXPECT_EQ((split->*l.set)(c2_, 0), S_OK);
        EXPECT_EQ((split->*l.set)(c3_, 1), S_OK);
        KVRISpecObject_var read;
        EXPECT_EQ((split->*l.get)(read, 1), S_OK);
        EXPECT_EQ(read, c3_);
        // Position 1 is valid here, so it is the null object that is refused. The later checks on
        // what is left show that it did not empty the slot.
        EXPECT_EQ((split->*l.set)(nullptr, 1), E_FAIL);
        EXPECT_EQ((split->*l.set)(c1_, 5), E_FAIL); // the store refuses past n + 1
        SetRefuseWrites(feature_, l.attr, true);
        EXPECT_EQ((split->*l.set)(c1_, 1), E_FAIL);
        EXPECT_EQ((split->*l.add)(c1_), E_FAIL);
        SetRefuseWrites(feature_, l.attr, false);
        // Takes c3 out, so c2 moves from position 2 to 1. One value is left, and position 5 then
        // fails without touching it.
        EXPECT_EQ((split->*l.remove)(1), S_OK);
        EXPECT_EQ((split->*l.remove)(5), E_FAIL);
        EXPECT_EQ(Count(feature_, l.attr), 1);
        EXPECT_EQ(Object(feature_, l.attr, 1), c2_);
    }
}

// The kind is read from ExtrapolateType when that holds a usable value and otherwise from the
// older boolean. The test follows both attributes as the two setters are called in turn.
TEST_F(Split, TheExtrapolationKindReplacesTheOlderBoolean)
{
    int kind = -1;
    // A stored 5 is not returned to the caller: the getter succeeds and gives 1, the same as on a
    // new split.
    PlantInteger(feature_, "ExtrapolateType", 5);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 1);
    PlantUnvalued(feature_, "ExtrapolateType");
    // With no kind stored, the boolean decides: FALSE is read as kind 0.
    EXPECT_EQ(interface_->SetExtrapolateMode(FALSE), S_OK);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 0);

    const int two = 2;
    EXPECT_EQ(interface_->SetExtrapolateType(two), S_OK);
    KVRBoolean mode = FALSE;
    EXPECT_EQ(interface_->GetExtrapolateMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);
    // Storing kind 2 also cleared the FALSE written earlier. The TRUE just read is thus the
    // default of an empty attribute, not a stored value.
    EXPECT_EQ(StateOf(feature_, "ExtrapolateMode"), State::Unvalued);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 2);
    // The boolean alone no longer decides.
    EXPECT_EQ(interface_->SetExtrapolateMode(FALSE), S_OK);
    EXPECT_EQ(interface_->GetExtrapolateType(kind), S_OK);
    EXPECT_EQ(kind, 2);

    const int zero = 0;
    // The kind is refused while the boolean holds a value. The boolean must keep it, since
    // clearing it is allowed only when the new kind has been stored.
    SetRefuseWrites(feature_, "ExtrapolateType", true);
    EXPECT_EQ(interface_->SetExtrapolateType(zero), E_FAIL);
    SetRefuseWrites(feature_, "ExtrapolateType", false);
    EXPECT_EQ(Integer(feature_, "ExtrapolateType"), 2);
    EXPECT_EQ(StateOf(feature_, "ExtrapolateMode"), State::Valued);
}

// Turning the half space on changes two other options: non-intersecting elements become ignored,
// and the intersection computation goes off with its features deleted.
TEST_F(Split, KeepingAHalfSpaceIgnoresNonIntersectingElementsAndStopsIntersections)
{
    WithTwoCutting();
    ComputeIntersections();
    ASSERT_EQ(LiveIntersections(), 2);
    EXPECT_EQ(interface_->SetKeepHalfSpace(TRUE), S_OK);
    // Starts at FALSE and is left TRUE by the first read, so both expected values differ from what
    // the variable held before the call.
    KVRBoolean flag = FALSE;
    interface_->GetIgnoreNoIntersecting(flag);
    EXPECT_EQ(flag, TRUE);
    interface_->GetIntersectionsComputation(flag);
    EXPECT_EQ(flag, FALSE);
    EXPECT_EQ(LiveIntersections(), 0);

    // Turning the option off is not the reverse of turning it on: IgnoreNoIntersecting stays TRUE
    // and has to be reset by its own setter.
    EXPECT_EQ(interface_->SetKeepHalfSpace(FALSE), S_OK);
    interface_->GetIgnoreNoIntersecting(flag);
    EXPECT_EQ(flag, TRUE);
    interface_->GetKeepHalfSpace(flag);
    EXPECT_EQ(flag, FALSE);
}

// The notice concerns a replacement, so the first element set on an empty split sends none. The
// second sends one, naming the old element and then the new.
TEST_F(Split, ReplacingTheElementToCutIsNotifiedOnceAndANegativeAnswerStopsIt)
{
    EXPECT_EQ(interface_->SetElemToCut(c1_), S_OK);
    EXPECT_TRUE(Told().empty()) << "nothing was replaced";
    ClearJournal();
    EXPECT_EQ(interface_->SetElemToCut(e_), S_OK);
    EXPECT_EQ(Told(), std::vector<std::string>{"NotifyReplace c1 E"});

    const KVRISpecObject_var refusing = Make("WFXSplit");
    // Attached before the first set, which still succeeds because nothing is replaced yet. The
    // second set does replace c1, gets the negative answer, and must leave ToCut as it was.
    AttachNotifier(refusing, E_FAIL);
    const KVRIWFXSplit_var split(refusing);
    ASSERT_EQ(split->SetElemToCut(c1_), S_OK);
    EXPECT_EQ(split->SetElemToCut(e_), E_FAIL);
    EXPECT_EQ(Object(refusing, "ToCut"), c1_);
}

} // namespace

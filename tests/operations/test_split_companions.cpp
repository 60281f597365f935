// The split's companions: the other side made from its inputs and kept in step, and the
// intersection features, one per cutting element of non-zero dimension, found by their second
// element.

#include "KVRIWFXFactory.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"
#include "KVRSplitFixture.h"

namespace {

using SplitCompanions = KVRSplitFixture;
using namespace KVRPlatformTest;

// Switching both sides on makes a second split from the current inputs and inverts only its last
// orientation. Switching off deletes that split and empties the reference to it.
TEST_F(SplitCompanions, TheOtherSideHoldsTheInputsWithTheLastOrientationInverted)
{
    WithTwoCutting();
    ASSERT_EQ(interface_->SetSupport(s_), S_OK);
    ASSERT_EQ(interface_->SetResultType(TRUE), S_OK);
    ASSERT_EQ(interface_->SetIgnoreNoIntersecting(TRUE), S_OK);
    // The inputs above were set before the switch, so their arrival on the other side comes from
    // its creation. The journal is cleared here so that it holds only what the switch sends.
    ClearJournal();
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    const KVRIWFXSplit_var other = OtherSide();
    ASSERT_TRUE(other);
    KVRISpecObject_var read;
    other->GetElemToCut(read);
    EXPECT_EQ(read, e_);
    // From c1+ c2+, only the last sign is turned; c1 stays +.
    EXPECT_EQ(Cutting(other), "c1+ c2-");
    other->GetSupport(read);
    EXPECT_EQ(read, s_);
    KVRBoolean flag = FALSE;
    other->GetResultType(flag);
    EXPECT_EQ(flag, TRUE);
    other->GetIgnoreNoIntersecting(flag);
    EXPECT_EQ(flag, TRUE);
    other->GetKeepHalfSpace(flag);
    EXPECT_EQ(flag, FALSE);
    // Filling the new split with its inputs adds no notices: the journal holds its creation and
    // nothing else.
    EXPECT_EQ(Told(), std::vector<std::string>{"NotifyCreate " + NameOf(other)});
    EXPECT_EQ(Owner(KVRISpecObject_var(other)), feature_);

    ClearJournal();
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    // Two is the split itself plus the other side made before. A repeated switch keeps that one
    // and announces nothing.
    EXPECT_EQ(LiveSplits(), 2);
    EXPECT_TRUE(Told().empty());

    EXPECT_EQ(interface_->SetBothSides(FALSE), S_OK);
    // The variable still refers to the old feature after the switch, which lets the test ask
    // whether it was deleted and not merely dropped from the attribute.
    EXPECT_TRUE(IsDeleted(KVRISpecObject_var(other)));
    EXPECT_FALSE(OtherSide());
    interface_->GetBothSides(flag);
    EXPECT_EQ(flag, FALSE);

    // With one cutting element, that one is inverted.
    ASSERT_EQ(interface_->RemoveCuttingElem(2), S_OK);
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    EXPECT_EQ(Cutting(OtherSide()), "c1-");
}

// Edits made while both sides are on are checked on the split and on its other side. The first
// part covers the two cutting lists, the second the single inputs.
TEST_F(SplitCompanions, TheOtherSideFollowsTheInputsAsEachSetterRepeatsItself)
{
    struct Row {
        const char* what;
        std::function<HRESULT(KVRIWFXSplit&)> edit;
        const char* mine;
        const char* other;
    };
    // Both splits start from c1 and c2, as c1+ c2+ here and c1+ c2- on the other side. The last
    // column is not always the middle one with its last sign turned: after orientation 2 is set to
    // -1 both read c1+ c2-, and after the second element is removed the other side still lists
    // c2-. An element appended with -1 arrives there with +.
    const Row rows[] = {
        {"first orientation", [](KVRIWFXSplit& s) { return s.SetOrientation(-1, 1); }, "c1- c2+", "c1+ c2-"},
        {"second orientation", [](KVRIWFXSplit& s) { return s.SetOrientation(-1, 2); }, "c1+ c2-", "c1+ c2-"},
        {"first removed", [](KVRIWFXSplit& s) { return s.RemoveCuttingElem(1); }, "c2+", "c2-"},
        {"second removed", [](KVRIWFXSplit& s) { return s.RemoveCuttingElem(2); }, "c1+", "c1+ c2-"},
        {"second replaced", [this](KVRIWFXSplit& s) { return s.SetCuttingElem(c3_, 2); }, "c1+ c3+",
         "c1+ c3-"},
        {"appended", [this](KVRIWFXSplit& s) { return s.AddCuttingElem(c3_, -1); }, "c1+ c2+ c3-",
         "c1+ c2- c3+"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new split per row keeps the edits from adding up, so the expected texts can all start
        // from the same two elements.
        const KVRISpecObject_var feature = Make("WFXSplit");
        const KVRIWFXSplit_var split(feature);
        split->SetElemToCut(e_);
        split->AddCuttingElem(c1_, 1);
        split->AddCuttingElem(c2_, 1);
        // Must come before the edit: otherwise the other side would be made from the edited inputs
        // and the row would test creation, not the repeating of the edit.
        ASSERT_EQ(split->SetBothSides(TRUE), S_OK);
        EXPECT_EQ(row.edit(*split), S_OK);
        EXPECT_EQ(Cutting(split), row.mine);
        KVRISpecObject_var other;
        split->GetOtherSide(other);
        EXPECT_EQ(Cutting(KVRIWFXSplit_var(other)), row.other);
    }

    WithTwoCutting();
    ASSERT_EQ(interface_->SetBothSides(TRUE), S_OK);
    // Fetched once before the edits and read after them, so the values must reach this existing
    // feature. A newly made replacement would not satisfy the reads below.
    const KVRIWFXSplit_var other = OtherSide();
    EXPECT_EQ(interface_->SetElemToCut(c3_), S_OK);
    EXPECT_EQ(interface_->SetSupport(s_), S_OK);
    EXPECT_EQ(interface_->SetResultType(TRUE), S_OK);
    EXPECT_EQ(interface_->SetKeepHalfSpace(TRUE), S_OK);
    KVRISpecObject_var read;
    other->GetElemToCut(read);
    EXPECT_EQ(read, c3_);
    other->GetSupport(read);
    EXPECT_EQ(read, s_);
    KVRBoolean flag = FALSE;
    other->GetResultType(flag);
    EXPECT_EQ(flag, TRUE);
    other->GetKeepHalfSpace(flag);
    EXPECT_EQ(flag, TRUE);
}

// Both switches ask for the factory before they change anything, so a missing one gives E_FAIL
// with flags, companions and lists as they were.
TEST_F(SplitCompanions, WithoutAFactoryNeitherSwitchChangesAnything)
{
    WithTwoCutting();
    // The two intersections are made while the factory still answers. They give the FALSE round
    // below something it could wrongly delete.
    ComputeIntersections();
    SetServiceOff(container_, IID_KVRIWFXFactory, true);
    const std::vector<KVRWatched> watched = {
        {feature_, {"BothSides", "OtherSide", "IntersectionsComputation", "Intersections"}}};
    // Switching intersections off fails without a factory just as switching them on does, although
    // nothing would have to be made.
    for (const KVRBoolean on : {TRUE, FALSE}) {
        KVRExpectRefused(container_, {[&] { return interface_->SetBothSides(TRUE); }, E_FAIL, watched});
        KVRExpectRefused(container_,
                         {[&, on] { return interface_->SetIntersectionsComputation(on); }, E_FAIL, watched});
    }
    EXPECT_EQ(LiveIntersections(), 2);
    SetServiceOff(container_, IID_KVRIWFXFactory, false);
}

// A factory that is present but returns no split is treated differently from a missing factory:
// the switch succeeds and its flag is stored, only the other side stays empty. Callers must
// therefore check the other side even after S_OK.
TEST_F(SplitCompanions, AFactoryThatMakesNoSplitLeavesBothSidesOnWithoutOne)
{
    WithTwoCutting();
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateSplit", true));
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    KVRBoolean both = FALSE;
    interface_->GetBothSides(both);
    EXPECT_EQ(both, TRUE);
    EXPECT_FALSE(OtherSide());
    EXPECT_EQ(LiveSplits(), 1);
    // The next switch tries again.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateSplit", false));
    // The flag is already TRUE here, yet the call still makes the missing split. The switch must
    // not return early on the flag alone.
    EXPECT_EQ(interface_->SetBothSides(TRUE), S_OK);
    EXPECT_TRUE(OtherSide());
}

// The companion is made first and then stored in the split's attribute. When that store is
// refused, the new feature must go again, or it would live on with nothing referring to it.
TEST_F(SplitCompanions, ACompanionThatCannotBeFiledIsRemovedUnannouncedAndItsSwitchFails)
{
    WithTwoCutting();
    const std::vector<KVRWatched> watched = {
        {feature_, {"BothSides", "OtherSide", "IntersectionsComputation", "Intersections"}}};
    const std::vector<KVRRefusedEditRow> rows = {
        {"the other side",
         [&] {
             SetRefuseWrites(feature_, "OtherSide", true);
             return KVRRefusedEdit{
                 [&] { return interface_->SetBothSides(TRUE); }, E_FAIL, watched, {"WFXSplit"}};
         }},
        {"an intersection",
         [&] {
             // Lifts the refusal left by the row above, so that only the write to Intersections
             // can fail in this one.
             SetRefuseWrites(feature_, "OtherSide", false);
             SetRefuseWrites(feature_, "Intersections", true);
             return KVRRefusedEdit{[&] { return interface_->SetIntersectionsComputation(TRUE); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"}};
         }},
    };
    KVRExpectRefused(container_, rows);
    // Neither refused companion was announced, so a creation notice may be sent only after the
    // companion has been stored.
    EXPECT_TRUE(Told().empty());
    SetRefuseWrites(feature_, "Intersections", false);
}

// Here the companions can be stored but the switch's own flag cannot, or a later companion fails
// after an earlier one. What was already made and stored has to be undone, so that the flag and
// the companions still agree.
TEST_F(SplitCompanions, ASwitchWhoseFlagIsRefusedTakesBackWhatItMade)
{
    WithTwoCutting();
    const std::vector<KVRWatched> watched = {
        {feature_, {"BothSides", "OtherSide", "IntersectionsComputation", "Intersections", "Cutting"}}};
    const std::vector<KVRRefusedEditRow> rows = {
        {"both sides",
         [&] {
             SetRefuseWrites(feature_, "BothSides", true);
             return KVRRefusedEdit{[&] { return interface_->SetBothSides(TRUE); },
                                   E_FAIL,
                                   watched,
                                   {"WFXSplit"},
                                   [&] { SetRefuseWrites(feature_, "BothSides", false); }};
         }},
        {"intersections",
         [&] {
             SetRefuseWrites(feature_, "IntersectionsComputation", true);
             return KVRRefusedEdit{[&] { return interface_->SetIntersectionsComputation(TRUE); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"},
                                   [&] { SetRefuseWrites(feature_, "IntersectionsComputation", false); }};
         }},
        {"the second intersection unfiled",
         [&] {
             // Lets the first intersection be stored and refuses from the second on. The first
             // must then be taken back as well, or the list would hold one entry for two cutting
             // elements. Passing 0 afterwards lifts the refusal.
             SetRefuseWritesFrom(feature_, "Intersections", 2);
             return KVRRefusedEdit{[&] { return interface_->SetIntersectionsComputation(TRUE); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"},
                                   [&] { SetRefuseWritesFrom(feature_, "Intersections", 0); }};
         }},
    };
    KVRExpectRefused(container_, rows);
    // Runs the switch once with nothing refused. An intersection left over from the failed
    // attempts would show up as an extra pair in the list.
    ComputeIntersections();
    EXPECT_EQ(Filed(), "(E c1) (E c2)");
}

// A cutting element of dimension 0 gets no intersection, so the list of intersections can be
// shorter than the list of cutting elements. An index into one is then not an index into the
// other.
TEST_F(SplitCompanions, APointGetsNoIntersectionAndDoesNotReadThePlanesAsItsOwn)
{
    ASSERT_EQ(interface_->SetElemToCut(e_), S_OK);
    const KVRISpecObject_var point = Make("WFXPoint", "point");
    const KVRISpecObject_var plane = Make("WFXPlane", "plane");
    // The point gets dimension 0 and the plane 2, which is what decides that only the plane has an
    // intersection.
    ScriptHigherDimension(point, 0);
    ScriptHigherDimension(plane, 2);
    ASSERT_EQ(interface_->AddCuttingElem(point, 1), S_OK);
    ASSERT_EQ(interface_->AddCuttingElem(plane, 1), S_OK);
    ClearJournal();
    ComputeIntersections();
    EXPECT_EQ(Filed(), "(E plane)");
    EXPECT_EQ(LiveIntersections(), 1);
    EXPECT_EQ(Told().size(), 1u);
    // The point is at position 1 and the only stored intersection is also first in its list.
    // Looking it up by index would return the plane's; matching on the second element correctly
    // finds nothing.
    EXPECT_FALSE(IntersectionOf(1));
    EXPECT_EQ(Elements(IntersectionOf(2)), "(E plane)");

    // Removing the point deletes nothing of the plane's.
    EXPECT_EQ(interface_->RemoveCuttingElem(1), S_OK);
    // The plane has moved from position 2 to 1 and its intersection is now found there, unchanged.
    EXPECT_EQ(LiveIntersections(), 1);
    EXPECT_EQ(Elements(IntersectionOf(1)), "(E plane)");
}

// Existing intersections are kept in step with the split's inputs. The text from Filed gives them
// in stored order as pairs, element to cut first and cutting element second.
TEST_F(SplitCompanions, IntersectionsFollowTheElementToCutTheCuttingElementsAndTheResultType)
{
    WithTwoCutting();
    ComputeIntersections();
    EXPECT_EQ(Filed(), "(E c1) (E c2)");
    // Changes the first element of both pairs and leaves the second ones alone.
    EXPECT_EQ(interface_->SetElemToCut(c3_), S_OK);
    EXPECT_EQ(Filed(), "(c3 c1) (c3 c2)");
    EXPECT_EQ(interface_->SetCuttingElem(e_, 2), S_OK);
    EXPECT_EQ(Filed(), "(c3 c1) (c3 E)");
    // Still two: replacing c2 by E leaves no (c3 c2) feature behind.
    EXPECT_EQ(LiveIntersections(), 2);
    // An appended element gets its own.
    EXPECT_EQ(interface_->AddCuttingElem(s_, 1), S_OK);
    EXPECT_EQ(Filed(), "(c3 c1) (c3 E) (c3 s)");

    // FALSE leaves IntersectSolid without a value on the intersections, while TRUE is stored as a
    // value. Code reading the attribute must take an empty one as not solid.
    EXPECT_EQ(interface_->SetResultType(FALSE), S_OK);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(StateOf(KVRISpecObject_var(IntersectionOf(i)), "IntersectSolid"), State::Unvalued);
    EXPECT_EQ(interface_->SetResultType(TRUE), S_OK);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Integer(KVRISpecObject_var(IntersectionOf(i)), "IntersectSolid"), TRUE);

    // A missing element of an existing one is filled, a set one kept.
    PlantUnvalued(KVRISpecObject_var(IntersectionOf(1)), "ToIntersect1");
    // The first pair has lost its first element. Computing again puts c3 back there and makes no
    // duplicates, so the list still has three pairs.
    ComputeIntersections();
    EXPECT_EQ(Filed(), "(c3 c1) (c3 E) (c3 s)");

    // Ignoring non-intersecting elements and computing intersections exclude each other, so this
    // setter switches the computation off and deletes the three features.
    EXPECT_EQ(interface_->SetIgnoreNoIntersecting(TRUE), S_OK);
    EXPECT_EQ(LiveIntersections(), 0);
    KVRBoolean computed = TRUE;
    interface_->GetIntersectionsComputation(computed);
    EXPECT_EQ(computed, FALSE);
}

// The old intersection may be deleted only when the new one is stored in its place; deleting it
// first would lose both if the write failed.
TEST_F(SplitCompanions, ANewIntersectionTakesTheOldOnesPlaceOnlyOnceFiled)
{
    WithTwoCutting();
    ComputeIntersections();
    const KVRIWFXIntersect_var old = IntersectionOf(2);
    const KVRIWFXFactory_var factory = KVRWFXGetCurrentFactory(KVRBaseUnknown_var(feature_));
    // Shares its second element c2 with the old intersection but has s in first place, so the text
    // (s c2) or (E c2) tells which of them is stored.
    const KVRISpecObject_var fresh{factory->CreateIntersect(s_, c2_, FALSE, 0)};

    SetRefuseWrites(feature_, "Intersections", true);
    EXPECT_EQ(interface_->SetIntersection(fresh, 2), E_FAIL);
    SetRefuseWrites(feature_, "Intersections", false);
    EXPECT_FALSE(IsDeleted(KVRISpecObject_var(old)));
    EXPECT_EQ(Filed(), "(E c1) (E c2)");

    // The first pass turns off access and the second the attribute set. The switch is put back
    // before the check, so the old feature is examined in the normal state.
    for (const bool attrSet : {false, true}) {
        (attrSet ? SetNoAttrSet : SetNoAttrAccess)(feature_, true);
        EXPECT_EQ(interface_->SetIntersection(fresh, 2), E_FAIL);
        (attrSet ? SetNoAttrSet : SetNoAttrAccess)(feature_, false);
        EXPECT_FALSE(IsDeleted(KVRISpecObject_var(old)));
    }

    // The same new intersection was refused three times above and is still usable: a failed call
    // does not delete what the caller passed in.
    EXPECT_EQ(interface_->SetIntersection(fresh, 2), S_OK);
    EXPECT_TRUE(IsDeleted(KVRISpecObject_var(old)));
    EXPECT_EQ(Filed(), "(E c1) (s c2)");
    EXPECT_EQ(interface_->SetIntersection(nullptr, 1), E_FAIL);
}

// The removal has to succeed on the split's own lists before anything that depends on them is
// touched. Deleting the intersection or repeating the edit on the other side any earlier could not
// be taken back here.
TEST_F(SplitCompanions, ARemovalThatFailsDeletesNoIntersectionAndTouchesNoOtherSide)
{
    WithTwoCutting();
    ComputeIntersections();
    ASSERT_EQ(interface_->SetBothSides(TRUE), S_OK);
    // Watches the lists of both splits, since a failed removal could otherwise still be repeated
    // on the other side.
    const std::vector<KVRWatched> watched = {{feature_, {"Cutting", "Orientation", "Intersections"}},
                                             {KVRISpecObject_var(OtherSide()), {"Cutting", "Orientation"}}};
    // With two elements listed, valid positions are 1 and 2; these three lie just outside or below
    // them.
    for (const int position : {0, 3, -1}) {
        SCOPED_TRACE(position);
        KVRExpectRefused(container_,
                         {[&] { return interface_->RemoveCuttingElem(position); }, E_FAIL, watched});
    }
    KVRExpectRefused(container_, {[&] { return interface_->RemoveCuttingElem(c3_); }, E_FAIL, watched});
    EXPECT_EQ(LiveIntersections(), 2);
}

} // namespace

namespace {

// An other side set by hand to the split itself, or to a split pointing back, is repeated on at
// most once.
TEST_F(SplitCompanions, AnOtherSideThatLoopsBackIsRepeatedOnAtMostOnce)
{
    WithTwoCutting();
    const KVRISpecObject_var twin = Make("WFXSplit", "twin");
    const KVRIWFXSplit_var twinSplit(twin);
    // The twin points back at the split from the start, so the second round below closes a loop of
    // two. In the first round the split is its own other side.
    ASSERT_EQ(twinSplit->SetOtherSide(feature_), S_OK);
    for (const KVRISpecObject_var& other : {feature_, twin}) {
        SCOPED_TRACE(NameOf(other));
        ASSERT_EQ(interface_->SetOtherSide(other), S_OK);
        EXPECT_EQ(interface_->SetSupport(s_), S_OK);
        EXPECT_EQ(interface_->SetElemToCut(c3_), S_OK);
        EXPECT_EQ(interface_->SetCuttingElem(c3_, 2), S_OK);
        EXPECT_EQ(interface_->SetOrientation(-1, 1), S_OK);
        // In the first round the list goes from c1+ c2+ to c1+ c3+, then c1- c3+, and this leaves
        // c3+. If the removal were applied again to the same split, c3 would go too.
        EXPECT_EQ(interface_->RemoveCuttingElem(1), S_OK);
        EXPECT_EQ(interface_->AddCuttingElem(c1_, 1), S_OK);
        // The second round starts from this result, passes through c3+ c3+ and c3- c3+, and ends
        // at the same text. An append repeated on the split would show c1 twice.
        EXPECT_EQ(Cutting(), "c3+ c1+");
    }
    KVRISpecObject_var read;
    // Only the second round had the twin as other side, so finding s there shows that the guard
    // against loops still lets the edit through once.
    twinSplit->GetSupport(read);
    EXPECT_EQ(read, s_);
    // The two refer to each other; the test breaks the cycle for the leak check.
    PlantUnvalued(twin, "OtherSide");
    PlantUnvalued(feature_, "OtherSide");
}

} // namespace

namespace {

// A cutting element that is not stored gets no intersection, and one whose orientation cannot
// follow it leaves with the intersection made for it.
TEST_F(SplitCompanions, AnElementThatIsNotAddedGetsNoIntersection)
{
    WithTwoCutting();
    // Intersections are on before the edits, so adding or replacing an element also involves an
    // intersection. This is the case that a refused write has to undo.
    ComputeIntersections();
    const std::vector<KVRWatched> watched = {{feature_, {"Cutting", "Orientation", "Intersections"}}};
    const std::vector<KVRRefusedEditRow> rows = {
        {"the element refused",
         [&] {
             SetRefuseWrites(feature_, "Cutting", true);
             return KVRRefusedEdit{[&] { return interface_->AddCuttingElem(c3_, 1); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"},
                                   [&] { SetRefuseWrites(feature_, "Cutting", false); }};
         }},
        {"its orientation refused",
         [&] {
             // The element itself can be stored here and fails only through its orientation, so
             // three things must be undone together: the element, any orientation and the
             // intersection for c3.
             SetRefuseWrites(feature_, "Orientation", true);
             return KVRRefusedEdit{[&] { return interface_->AddCuttingElem(c3_, 1); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"},
                                   [&] { SetRefuseWrites(feature_, "Orientation", false); }};
         }},
        {"a replacement refused",
         [&] {
             SetRefuseWrites(feature_, "Cutting", true);
             // Position 2 already has (E c2). A refused replacement must keep that pair, and not
             // leave (E c3) for an element that was never stored.
             return KVRRefusedEdit{[&] { return interface_->SetCuttingElem(c3_, 2); },
                                   E_FAIL,
                                   watched,
                                   {"WFXIntersect"},
                                   [&] { SetRefuseWrites(feature_, "Cutting", false); }};
         }},
    };
    KVRExpectRefused(container_, rows);
    // Confirms after the three failures that the original pairs are still in order, with no trace
    // of c3.
    EXPECT_EQ(Filed(), "(E c1) (E c2)");
}

} // namespace

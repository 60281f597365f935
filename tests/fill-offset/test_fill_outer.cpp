// The fill's outer boundary: entries listed past null entries, positions that address the stored
// entry, supports that convert a bare curve into a boundary sub-feature (the curve following it
// when the fill owned it), and support and continuity edits that never touch a bare curve's own
// attributes. Every refused step leaves the boundary as it was and no sub-feature behind.

#include "KVRFillFixture.h"
#include "KVRIWFXFactory.h"
#include "KVRStoreObjects.h"
#include "KVRWFXInterfaceIdentities.h"

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::Owner;

// Adds nothing to the fixture beyond a suite name of its own. The tests share the list that
// WithBoundary() stores: C1, a null entry, C2 and C3 at positions 1 to 4. Boundary() prints it as
// "C1 - C2 C3", and a converted entry appears in brackets.
class FillOuterTest : public KVRFillFixture {};

TEST_F(FillOuterTest, ANeverWrittenBoundaryReadsAsNothing)
{
    // The 7 here and the 5 further down are values none of these readers would answer, so an
    // output left alone can be told from one that was written.
    int count = 7;
    EXPECT_EQ(interface_->GetBoundaryCount(count), E_FAIL);
    EXPECT_EQ(count, 7);
    KVRListValKVRISpecObject_var curves, supports;
    curves.Append(other_);
    EXPECT_EQ(interface_->GetBoundaries(curves, supports), S_OK);
    EXPECT_EQ(Names(curves), "Other") << "not emptied, nothing added";
    EXPECT_EQ(supports.Size(), 0);
    EXPECT_TRUE(Continuities().empty());
    // Success with position 0 is the answer for a curve that is not listed. Stored positions start
    // at 1, so a caller has to test the position and not only the result.
    int position = 5;
    EXPECT_EQ(interface_->GetBoundaryPosition(other_, position), S_OK);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(interface_->SetBoundarySupport(other_, ownSupport_), E_FAIL);
}

// A null entry counts and holds a position, yet the list readers skip it. Callers therefore cannot
// use the size of a list they read as the number of stored entries: here 3 are listed and 4 are
// stored.
TEST_F(FillOuterTest, BareCurvesReadPastTheNullEntry)
{
    WithBoundary();
    int count = 0;
    EXPECT_EQ(interface_->GetBoundaryCount(count), S_OK);
    EXPECT_EQ(count, 4) << "the stored entries, the null one included";
    EXPECT_EQ(Listed(), "C1 C2 C3 / - - -");
    // The list of continuities gives -1 for a bare curve, while the reader by position gives 0 for
    // the same entry, so the two answers must not be compared with each other.
    EXPECT_EQ(Continuities(), (std::vector<int>{-1, -1, -1}));
    for (int p : {1, 3}) {
        int continuity = 9;
        EXPECT_EQ(interface_->GetBoundaryContinuity(continuity, p), S_OK);
        EXPECT_EQ(continuity, 0);
        KVRISpecObject_var support = other_;
        EXPECT_EQ(interface_->GetBoundarySupport(support, p), S_OK);
        EXPECT_EQ(support, other_) << "a bare curve has no support to give";
    }
    // The output is preset because reading the null entry succeeds without writing. A caller who
    // reuses a variable would otherwise take the curve of the previous read for the one at
    // position 2.
    KVRISpecObject_var curve = other_;
    EXPECT_EQ(interface_->GetBoundary(curve, 2), S_OK);
    EXPECT_EQ(curve, other_) << "a null entry leaves the output";
    EXPECT_EQ(interface_->GetBoundary(curve, 3), S_OK);
    EXPECT_EQ(curve, curves_[1]);
}

// The stored position of the curve's entry, not its rank among the listed curves, is what every
// positional method receives.
TEST_F(FillOuterTest, APositionGivenBackAddressesTheCurvesOwnEntry)
{
    WithBoundary();
    const struct {
        int curve;
        int position;
    } cases[] = {{0, 1}, {1, 3}, {2, 4}};
    for (const auto& c : cases) {
        int position = 0;
        EXPECT_EQ(interface_->GetBoundaryPosition(curves_[c.curve], position), S_OK);
        EXPECT_EQ(position, c.position) << NameOf(curves_[c.curve]);
    }
    // C2 is the second listed curve but sits at 3. Passing its rank 2 to RemoveBoundary would take
    // out the null entry and leave "C1 C2 C3" instead of "C1 - C3".
    int position = 0;
    EXPECT_EQ(interface_->GetBoundaryPosition(curves_[1], position), S_OK);
    EXPECT_EQ(interface_->RemoveBoundary(position), S_OK);
    EXPECT_EQ(Boundary(), "C1 - C3");
}

// The entry is found through its curve and replaced in place by a sub-feature that holds both the
// curve and the support. The other entries keep their positions, so a position obtained before the
// conversion still addresses the same curve afterwards.
TEST_F(FillOuterTest, ASupportConvertsTheEntryAndTheFillsCurvesFollowIt)
{
    const struct {
        int curve;
        int position;
        const char* boundary;
        // True when the fill owned the curve: the curve then goes under the new boundary. C3 has
        // another owner and stays there, so the boundary only refers to it.
        bool moves;
        const char* list; // the curve's aggregation list afterwards
    } cases[] = {
        {0, 1, "[C1] - C2 C3", true, "_FtrList"},
        {1, 3, "C1 - [C2] C3", true, "Component"},
        {2, 4, "C1 - C2 [C3]", false, "_FtrList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boundary);
        // The previous row left a converted entry behind, so the attribute is emptied before the
        // plain list is stored again.
        KVRPlatformTest::PlantUnvalued(feature_, "Boundary");
        WithBoundary();
        const KVRISpecObject_var curve = curves_[c.curve];
        // Has to be read before the call, which may change the owner. It is what the row that does
        // not move is compared with.
        const KVRISpecObject_var formerOwner = Owner(curve);
        const KVRISpecObject_var support = Make("WFXPoint", "S");
        EXPECT_EQ(interface_->SetBoundarySupport(curve, support), S_OK);
        EXPECT_EQ(Boundary(), c.boundary);
        const KVRISpecObject_var boundary = Entry(c.position);
        EXPECT_EQ(Object(boundary, "Support"), support);
        EXPECT_EQ(Owner(boundary), feature_) << "the new boundary is the fill's";
        EXPECT_EQ(Owner(curve), c.moves ? boundary : formerOwner);
        KVRUnicodeString list;
        // The list name is asked of whoever owns the curve after the call: the new boundary for C1
        // and C2, the former owner for C3.
        const KVRISpecObject_var holder = Owner(curve);
        EXPECT_EQ(KVRINewDescendants_var(holder)->GetAggregationListName(curve.get(), list), S_OK);
        EXPECT_EQ(list.str(), c.list);
        EXPECT_EQ(Object(curve, "Support"), ownSupport_) << "the curve's own Support is not the boundary's";

        KVRISpecObject_var read;
        EXPECT_EQ(interface_->GetBoundarySupport(read, c.position), S_OK);
        EXPECT_EQ(read, support);
        // GetBoundary looks through the sub-feature and gives the curve inside it, so callers see
        // the same curve before and after a conversion.
        EXPECT_EQ(interface_->GetBoundary(read, c.position), S_OK);
        EXPECT_EQ(read, curve);
        int position = 0;
        EXPECT_EQ(interface_->GetBoundaryPosition(curve, position), S_OK);
        EXPECT_EQ(position, c.position) << "found through its boundary";
    }
}

// Once an entry is a sub-feature, a further support is written to that same sub-feature. A second
// conversion would wrap the entry again or leave an extra boundary in the container, which the
// identity check and the count of 1 rule out.
TEST_F(FillOuterTest, ASecondSupportOnlyRewritesIt)
{
    WithBoundary();
    const KVRISpecObject_var s1 = Make("WFXPoint", "S1"), s2 = Make("WFXPoint", "S2");
    ASSERT_EQ(interface_->SetBoundarySupport(curves_[1], s1), S_OK);
    const KVRISpecObject_var boundary = Entry(3);
    EXPECT_EQ(interface_->SetBoundarySupport(curves_[1], s2), S_OK);
    EXPECT_EQ(Entry(3), boundary);
    EXPECT_EQ(Boundaries(), 1);
    EXPECT_EQ(Listed(), "C1 C2 C3 / - S2 -");

    // The refusal is set on the sub-feature and not on the fill, since a second support writes
    // nothing to the fill's list. S2 must survive the refused write.
    KVRPlatformTest::SetRefuseWrites(boundary, "Support", true);
    EXPECT_EQ(interface_->SetBoundarySupport(curves_[1], s1), E_FAIL) << "the Support write's result";
    EXPECT_EQ(Object(boundary, "Support"), s2);
}

TEST_F(FillOuterTest, NullOrUnlistedInputsChangeNothing)
{
    WithBoundary();
    const KVRISpecObject_var support = Make("WFXPoint", "S");
    const struct {
        const char* label;
        KVRISpecObject_var curve, support;
    } cases[] = {
        {"null curve", nullptr, support},
        {"null support", curves_[0], nullptr},
        {"unlisted curve", Curve("X"), support},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interface_->SetBoundarySupport(c.curve, c.support), E_FAIL) << c.label;
        EXPECT_EQ(Boundary(), "C1 - C2 C3") << c.label;
    }
    // The list alone would not show a sub-feature that was made and never placed, so those in the
    // container are counted as well.
    EXPECT_EQ(Boundaries(), 0);
}

// A conversion that cannot make or place its boundary, or cannot give it the support, fails with
// the entry, the curve and its owner as they were, and no sub-feature left in the container.
TEST_F(FillOuterTest, AConversionThatCannotCompleteLeavesNothingBehind)
{
    // The first two faults deny the fill a new boundary. The others break the write to the fill's
    // list, the key that holds the curve and the key that holds the support.
    enum class Fault { NoFactory, MakesNone, RefusedReplacement, WireKey, SupportKey };
    const struct {
        const char* label;
        Fault fault;
    } cases[] = {
        {"no private factory", Fault::NoFactory},           {"makes none", Fault::MakesNone},
        {"refused replacement", Fault::RefusedReplacement}, {"BoundaryWire unresolvable", Fault::WireKey},
        {"Support unresolvable", Fault::SupportKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::PlantUnvalued(feature_, "Boundary");
        WithBoundary();
        // The fault is set only once the list is stored. Set earlier, it could hit the set-up
        // itself, and there would be no former state to compare with.
        switch (c.fault) {
        case Fault::NoFactory:
            KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
            break;
        case Fault::MakesNone:
            kvr::SetCreatorMakesNone(container_.get(), "CreateFillBoundary", true);
            break;
        case Fault::RefusedReplacement:
            KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", true);
            break;
        case Fault::WireKey:
            KVRPlatformTest::SetKeyUnresolvable("WFXFillBoundary", "BoundaryWire", true);
            break;
        case Fault::SupportKey:
            KVRPlatformTest::SetKeyUnresolvable("WFXFillBoundary", "Support", true);
            break;
        }
        EXPECT_EQ(interface_->SetBoundarySupport(curves_[0], Make("WFXPoint", "S")), E_FAIL);
        // The service, creator and key faults have no line of their own that lifts them, so this
        // reset keeps them out of the reads below. The write refusal is lifted separately on the
        // next line.
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", false);
        EXPECT_EQ(Boundary(), "C1 - C2 C3");
        // A completed conversion would have put C1 under the boundary, so a failed one must leave
        // or return it under the fill.
        EXPECT_EQ(Owner(curves_[0]), feature_);
        EXPECT_EQ(Boundaries(), 0);
    }
}

// Support and continuity edits work on a boundary sub-feature only: on a bare curve they write
// nothing, and the curve's own attributes of the same names stay.
TEST_F(FillOuterTest, SupportAndContinuityEditsLeaveABareCurveAlone)
{
    WithBoundary();
    // The curve gets an attribute with the name the sub-feature uses. An edit that wrote to the
    // entry without checking its kind would turn this 4 into 2.
    KVRPlatformTest::PlantInteger(curves_[0], "BoundaryContinuity", 4);
    const KVRISpecObject_var support = Make("WFXPoint", "S");
    // Position 1 holds a bare curve, 2 the null entry, and 5 lies one past the four stored
    // entries.
    for (int p : {1, 2, 5}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(interface_->RemoveBoundarySupport(p), E_FAIL);
        EXPECT_EQ(interface_->ReplaceBoundarySupport(support, p), E_FAIL);
        EXPECT_EQ(interface_->SetBoundaryContinuity(2, p), E_FAIL);
    }
    EXPECT_EQ(Object(curves_[0], "Support"), ownSupport_);
    EXPECT_EQ(KVRPlatformTest::Integer(curves_[0], "BoundaryContinuity"), 4);
    EXPECT_EQ(Boundary(), "C1 - C2 C3");
}

// Follows one entry through its states: converted, given a continuity, given another support,
// stripped of it, and finally replaced by a bare curve.
TEST_F(FillOuterTest, ConvertedEntryKeepsItsFormWhenItsSupportGoes)
{
    WithBoundary();
    const KVRISpecObject_var s1 = Make("WFXPoint", "S1"), s2 = Make("WFXPoint", "S2");
    ASSERT_EQ(interface_->SetBoundarySupport(curves_[2], s1), S_OK);
    // Works only because position 4 was converted just before; on a bare curve this call fails.
    EXPECT_EQ(interface_->SetBoundaryContinuity(2, 4), S_OK);
    EXPECT_EQ(Continuities(), (std::vector<int>{-1, -1, 2}));
    int continuity = 0;
    EXPECT_EQ(interface_->GetBoundaryContinuity(continuity, 4), S_OK);
    EXPECT_EQ(continuity, 2);
    EXPECT_EQ(interface_->ReplaceBoundarySupport(s2, 4), S_OK);
    EXPECT_EQ(Listed(), "C1 C2 C3 / - - S2");

    EXPECT_EQ(interface_->RemoveBoundarySupport(4), S_OK);
    // Removing the support drops the continuity too: the 2 set above now reads as -1, the same as
    // for a bare curve. Only the brackets in Boundary() still tell the two apart.
    EXPECT_EQ(Continuities(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(Boundary(), "C1 - C2 [C3]") << "still a sub-feature";
    EXPECT_EQ(Listed(), "C1 C2 C3 / - - -");
    EXPECT_EQ(interface_->RemoveBoundarySupport(4), S_OK) << "nothing left to remove";

    // C1 is already at position 1, so this also shows that a curve may be listed twice. The edit
    // swaps the entry only and does not delete the sub-feature it pushes out.
    EXPECT_EQ(interface_->ReplaceBoundary(curves_[0], 4), S_OK);
    EXPECT_EQ(Boundary(), "C1 - C2 C1");
    KVRISpecObject_var read;
    EXPECT_EQ(interface_->GetBoundarySupport(read, 4), S_OK);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(Boundaries(), 1) << "a sub-feature leaving the list stays";
}

// Both attributes need a stored value first, because a refused edit is judged by whether the old
// support and the old 3 are still there.
TEST_F(FillOuterTest, RefusedSupportAndContinuityEditsAreTheStoresResult)
{
    WithBoundary();
    ASSERT_EQ(interface_->SetBoundarySupport(curves_[0], Make("WFXPoint", "S1")), S_OK);
    ASSERT_EQ(interface_->SetBoundaryContinuity(3, 1), S_OK);
    const KVRISpecObject_var boundary = Entry(1);
    const KVRISpecObject_var support = Object(boundary, "Support");
    KVRPlatformTest::SetRefuseWrites(boundary, "Support", true);
    EXPECT_EQ(interface_->ReplaceBoundarySupport(Make("WFXPoint", "S2"), 1), E_FAIL);
    EXPECT_EQ(interface_->RemoveBoundarySupport(1), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(boundary, "Support", false);
    // With the refusal moved from the support to the continuity, the first half of a removal
    // passes and the second fails. S1 is cleared, the 3 cannot be, and S1 has to be put back so
    // that the pair stays whole.
    KVRPlatformTest::SetRefuseWrites(boundary, "BoundaryContinuity", true);
    EXPECT_EQ(interface_->SetBoundaryContinuity(2, 1), E_FAIL);
    // The setter compares before it writes, so storing the present value succeeds even while
    // writes are refused.
    EXPECT_EQ(interface_->SetBoundaryContinuity(3, 1), S_OK) << "already stored: nothing written";
    EXPECT_EQ(interface_->RemoveBoundarySupport(1), E_FAIL) << "the support cleared first comes back";
    EXPECT_EQ(Object(boundary, "Support"), support);
    EXPECT_EQ(KVRPlatformTest::Integer(boundary, "BoundaryContinuity"), 3);
}

// The positional edits reach a position that holds an entry, null ones included; elsewhere (where
// the store would append) and on a refused write they fail with the boundary unchanged.
TEST_F(FillOuterTest, PositionalEditsOnlyAtAStoredEntry)
{
    const struct {
        const char* label;
        // Lambdas without captures convert to a plain function pointer, which lets one table hold
        // edits with different signatures. The removals take the curve and ignore it.
        HRESULT (*edit)(KVRIWFXFill*, const KVRISpecObject_var&, int);
        // Valid positions run from 1 to 4. Inserting after 2 puts N behind the null entry, at
        // position 3, and moves C2 to 4; 0 and 5 address no entry.
        int position;
        // The result and the list in a row hold for the run without refusal. In the refused run
        // every row expects E_FAIL and the starting list.
        HRESULT hr;
        const char* boundary;
    } cases[] = {
        {"after",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->InsertBoundaryAfter(c, p); }, 2,
         S_OK, "C1 - N C2 C3"},
        {"after 0",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->InsertBoundaryAfter(c, p); }, 0,
         E_FAIL, "C1 - C2 C3"},
        {"after 5",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->InsertBoundaryAfter(c, p); }, 5,
         E_FAIL, "C1 - C2 C3"},
        {"before",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->InsertBoundaryBefore(c, p); }, 1,
         S_OK, "N C1 - C2 C3"},
        {"before 5",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->InsertBoundaryBefore(c, p); }, 5,
         E_FAIL, "C1 - C2 C3"},
        {"replace",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->ReplaceBoundary(c, p); }, 2, S_OK,
         "C1 N C2 C3"},
        {"replace 5",
         [](KVRIWFXFill* f, const KVRISpecObject_var& c, int p) { return f->ReplaceBoundary(c, p); }, 5,
         E_FAIL, "C1 - C2 C3"},
        {"remove", [](KVRIWFXFill* f, const KVRISpecObject_var&, int p) { return f->RemoveBoundary(p); }, 2,
         S_OK, "C1 C2 C3"},
        {"remove 0", [](KVRIWFXFill* f, const KVRISpecObject_var&, int p) { return f->RemoveBoundary(p); }, 0,
         E_FAIL, "C1 - C2 C3"},
    };
    for (bool refused : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.label << (refused ? " refused" : ""));
            KVRPlatformTest::ResetFaults();
            // Each row starts from a fresh list, since a successful edit in the row before has
            // shifted the positions.
            KVRPlatformTest::PlantUnvalued(feature_, "Boundary");
            WithBoundary();
            KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", refused);
            EXPECT_EQ(c.edit(interface_.get(), Curve("N"), c.position), refused ? E_FAIL : c.hr);
            KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", false);
            EXPECT_EQ(Boundary(), refused ? "C1 - C2 C3" : c.boundary);
        }
    }
    // The edits that take no position are tried outside the table. Its last row ran refused, so
    // the list still has its four entries for RemoveAllBoundaries to clear.
    KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", true);
    EXPECT_EQ(interface_->AddBoundary(Curve("N")), E_FAIL);
    EXPECT_EQ(interface_->RemoveAllBoundaries(), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Boundary", false);
    EXPECT_EQ(interface_->RemoveAllBoundaries(), S_OK);
    EXPECT_EQ(Boundary(), "");
}

// Access is cut only after the list is stored, so the failures come from the missing access and
// not from an empty boundary. The final check shows that the stored list outlived the failed
// edits.
TEST_F(FillOuterTest, WithoutAttributeAccessTheEditsFailAndTheReadersKeepTheirOutputs)
{
    WithBoundary();
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->AddBoundary(Curve("N")), E_FAIL);
    EXPECT_EQ(interface_->RemoveBoundary(1), E_FAIL);
    EXPECT_EQ(interface_->RemoveBoundarySupport(1), E_FAIL);
    EXPECT_EQ(interface_->SetBoundaryContinuity(1, 1), E_FAIL);
    int value = 7;
    EXPECT_EQ(interface_->GetBoundaryCount(value), E_FAIL);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(interface_->GetBoundaryContinuity(value, 1), E_FAIL);
    // The list readers add nothing, which leaves just the separator between curves and supports.
    EXPECT_EQ(Listed(), " / ");
    EXPECT_TRUE(Continuities().empty());
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(Boundary(), "C1 - C2 C3");
}

// The handle is set only when the feature answers the interface, so this works as a test of kind.
// The point shows that the answer can also be no.
TEST_F(FillOuterTest, TheMarkerIsAnsweredByEveryFill)
{
    EXPECT_TRUE(KVRIWFXFillProtected_var(feature_));
    EXPECT_FALSE(KVRIWFXFillProtected_var(Make("WFXPoint")));
}

} // namespace

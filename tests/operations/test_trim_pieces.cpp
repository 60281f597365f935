// The trim's piece form: trim elements naming their pieces in "PiecesSupport", the renumbering when
// a piece goes, cutters, the trim elements' integers, kept pieces and the listing of all elements.

#include "KVRTrimFixture.h"

#include "KVRIWFXFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

class TrimPiecesTest : public KVRTrimFixture {
protected:
    int TrimElements() const { return KVRPlatformTest::LiveFeatures(container_, "WFXTrimElement"); }
    std::string Cutters(int position) const
    {
        const KVRISpecObject_var t = TrimElement(position);
        return Ints(t, "CuttersIdx") + " / " + Ints(t, "OrientationCutters");
    }
};

TEST_F(TrimPiecesTest, AppendsNameEachPieceOnce)
{
    Pieces("ABA");
    EXPECT_EQ(Trimmed(), "#1 #2 #1");
    EXPECT_EQ(Support(), "A B");
    EXPECT_EQ(TrimElements(), 3);
    EXPECT_EQ(NameOf(At(3)), "A");
    EXPECT_EQ(NameOf(KVRPlatformTest::Owner(TrimElement(1))), NameOf(feature_));
    int n = 0;
    interface_->GetNbTrimmed(n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Next(), "~"); // the orientation lists are the list form's
    EXPECT_TRUE(Replaced().empty());

    KVRListValKVRISpecObject_var all;
    all.Append(E('C'));
    EXPECT_EQ(interface_->GetAllTrimmed(all), S_OK);
    EXPECT_EQ(Names(all), "C A B");

    // A trim element naming its element directly, the older way, or a position beyond the pieces.
    KVRPlatformTest::PlantInteger(TrimElement(2), "ElementIdx", 0);
    KVRPlatformTest::PlantObject(TrimElement(2), "Elements", KVRBaseUnknown_var(E('D')));
    EXPECT_EQ(NameOf(At(2)), "D");
    KVRPlatformTest::PlantInteger(TrimElement(3), "ElementIdx", 9);
    KVRISpecObject_var element;
    EXPECT_EQ(interface_->GetTrimmed(element, 3), S_OK);
    EXPECT_FALSE(element);
    EXPECT_EQ(interface_->GetTrimmed(element, 4), E_FAIL);
    EXPECT_EQ(interface_->AppendTrimmed(nullptr), E_FAIL);
    EXPECT_EQ(interface_->SetTrimmed(E('A'), -1), E_FAIL);
    EXPECT_EQ(interface_->SetTrimmed(E('A'), 4), E_FAIL);
}

// A piece leaves "PiecesSupport" with the last position naming it, and every position kept in a
// trim element follows.
TEST_F(TrimPiecesTest, RemovingAPieceRenumbersPositionsAndCutters)
{
    Pieces("ABC");
    ASSERT_EQ(interface_->SetCutters(3, Collint({1, 2}), Collint({-1, 1})), S_OK);
    EXPECT_EQ(interface_->RemoveTrimmed(2), S_OK);
    EXPECT_EQ(Support(), "A C");
    EXPECT_EQ(Trimmed(), "#1 #2");
    EXPECT_EQ(Cutters(2), "1 / -1");
    EXPECT_EQ(NameOf(At(2)), "C");

    // A piece another position still names stays.
    Fresh();
    Pieces("ABA");
    EXPECT_EQ(interface_->RemoveTrimmed(1), S_OK);
    EXPECT_EQ(Support(), "A B");
    EXPECT_EQ(Trimmed(), "#2 #1");

    // Cutter lists of unequal lengths are left as they are.
    Fresh();
    Pieces("ABC");
    KVRPlatformTest::PlantEmptyList(TrimElement(3), "CuttersIdx");
    KVRPlatformTest::PlantInteger(TrimElement(3), "CuttersIdx", 1, 1);
    KVRPlatformTest::PlantInteger(TrimElement(3), "CuttersIdx", 2, 2);
    KVRPlatformTest::PlantEmptyList(TrimElement(3), "OrientationCutters");
    KVRPlatformTest::PlantInteger(TrimElement(3), "OrientationCutters", 1, 1);
    EXPECT_EQ(interface_->RemoveTrimmed(1), S_OK);
    EXPECT_EQ(Trimmed(), "#1 #2");
    EXPECT_EQ(Cutters(2), "1 2 / 1");
}

// The trim element at the position is reused for the new element; the old one's piece goes when no
// other position names it, and the reused element's own cutters follow that removal too.
TEST_F(TrimPiecesTest, StoringAtAPositionReusesItsTrimElement)
{
    Pieces("ABC");
    ASSERT_EQ(interface_->SetCutters(1, Collint({2, 3}), Collint({1, -1})), S_OK);
    ASSERT_EQ(interface_->SetCutters(3, Collint({1, 2}), Collint({-1, 1})), S_OK);
    const KVRISpecObject_var first = TrimElement(1);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetTrimmed(E('D'), 1), S_OK);
    EXPECT_TRUE(Replaced().empty());
    EXPECT_EQ(Support(), "B C D");
    EXPECT_EQ(Trimmed(), "#3 #1 #2");
    EXPECT_EQ(TrimElement(1), first);
    EXPECT_EQ(Cutters(1), "1 2 / 1 -1");
    EXPECT_EQ(Cutters(3), "1 / 1");
    EXPECT_EQ(NameOf(At(1)), "D");
    EXPECT_EQ(TrimElements(), 3);

    // The same element again: nothing is renumbered.
    EXPECT_EQ(interface_->SetTrimmed(E('D'), 1), S_OK);
    EXPECT_EQ(Support(), "B C D");
    EXPECT_EQ(Trimmed(), "#3 #1 #2");
    // An element named directly loses that name once it is named by position.
    KVRPlatformTest::PlantObject(TrimElement(2), "Elements", KVRBaseUnknown_var(E('E')));
    EXPECT_EQ(interface_->SetTrimmed(E('C'), 2), S_OK);
    EXPECT_EQ(StateOf(TrimElement(2), "Elements"), State::ValuedNull);
    EXPECT_EQ(Support(), "C D");
    EXPECT_EQ(Trimmed(), "#2 #1 #1");
}

// A plain value left in "Trimmed" (the mode switched on a list-form trim) gives way to a new trim
// element naming the element handed in.
TEST_F(TrimPiecesTest, APlainEntryGivesWayToATrimElement)
{
    List("AB");
    ASSERT_EQ(interface_->SetMode(2), S_OK);
    KVRISpecObject_var element;
    EXPECT_EQ(interface_->GetTrimmed(element, 1), E_FAIL);
    EXPECT_EQ(interface_->SetTrimmed(E('D'), 1), S_OK);
    EXPECT_EQ(Trimmed(), "#1 B");
    EXPECT_EQ(Support(), "D");
    EXPECT_EQ(NameOf(At(1)), "D");
    EXPECT_EQ(interface_->InsertTrimmed(E('E'), 1), E_FAIL);
    // SetElem2 stops where position 2 holds no trim element.
    EXPECT_EQ(interface_->SetElem2(E('E')), E_FAIL);
    EXPECT_EQ(Trimmed(), "#1 B");
}

TEST_F(TrimPiecesTest, AnAppendThatCannotBeFiledLeavesNothing)
{
    Pieces("A");
    const struct {
        const char* what;
        std::function<void()> arm, disarm;
    } rows[] = {
        {"refused list", [&] { KVRPlatformTest::SetRefuseWrites(feature_, "Trimmed", true); },
         [&] { KVRPlatformTest::SetRefuseWrites(feature_, "Trimmed", false); }},
        {"no trim element made",
         [&] { kvr::SetCreatorMakesNone(container_.get(), "CreateTrimElement", true); },
         [&] { kvr::SetCreatorMakesNone(container_.get(), "CreateTrimElement", false); }},
        {"no private factory",
         [&] { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true); },
         [&] { KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.arm();
        EXPECT_EQ(interface_->AppendTrimmed(E('B')), E_FAIL);
        row.disarm();
        EXPECT_EQ(Trimmed(), "#1");
        EXPECT_EQ(Support(), "A");
        EXPECT_EQ(TrimElements(), 1);
    }
}

TEST_F(TrimPiecesTest, CuttersAndIntegersOfATrimElement)
{
    Pieces("ABA");
    KVRRawCollint cutters = Collint({9}), orientations = Collint({9});
    EXPECT_EQ(interface_->GetCutters(1, cutters, orientations), S_OK);
    EXPECT_EQ(cutters.Size() + orientations.Size(), 0);
    EXPECT_EQ(interface_->SetCutters(2, Collint({1, 3}), Collint({-1})), S_OK); // lengths not compared
    EXPECT_EQ(interface_->GetCutters(2, cutters, orientations), E_FAIL);
    EXPECT_EQ(cutters.Size(), 2);
    EXPECT_EQ(orientations.Size(), 1);
    EXPECT_EQ(interface_->SetCutters(4, Collint({1}), Collint({1})), E_FAIL);
    EXPECT_EQ(interface_->GetCutters(0, cutters, orientations), E_FAIL);

    int value = 0;
    EXPECT_EQ(interface_->GetIndex(1, value), E_FAIL);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(interface_->SetIndex(1, 5), S_OK);
    EXPECT_EQ(interface_->GetIndex(1, value), S_OK);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(interface_->SetIndex(4, 5), E_FAIL);
    value = 9;
    EXPECT_EQ(interface_->GetPortions(value, 2), E_FAIL);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(interface_->SetPortions(3, 0), E_FAIL);
    EXPECT_EQ(interface_->SetPortions(3, 4), E_FAIL);
    EXPECT_EQ(interface_->SetPortions(3, 2), S_OK);
    EXPECT_EQ(interface_->GetPortions(value, 2), S_OK);
    EXPECT_EQ(value, 3);

    EXPECT_EQ(interface_->SetElemIntersections(nullptr, 3), E_FAIL);
    EXPECT_EQ(interface_->SetElemIntersections(E('A'), 3), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(TrimElement(1), "Intersections"), 3);
    EXPECT_EQ(StateOf(TrimElement(2), "Intersections"), State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::Integer(TrimElement(3), "Intersections"), 3);
    KVRPlatformTest::PlantInteger(TrimElement(3), "Intersections", 4);
    EXPECT_EQ(interface_->GetElemIntersections(E('A'), value), S_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(interface_->GetElemIntersections(E('B'), value), S_OK);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(interface_->GetElemIntersections(E('E'), value), S_OK);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(interface_->GetElemIntersections(nullptr, value), E_FAIL);

    // The list form holds no trim elements.
    Fresh();
    List("AB");
    EXPECT_EQ(interface_->GetIndex(1, value), E_FAIL);
    EXPECT_EQ(interface_->SetIndex(1, 2), E_FAIL);
    EXPECT_EQ(interface_->SetPortions(1, 1), E_FAIL);
    EXPECT_EQ(interface_->SetElemIntersections(E('A'), 3), S_OK);
}

TEST_F(TrimPiecesTest, KeepingAllPiecesMovesTheElementsBetweenTheLists)
{
    Pieces("ABA");
    EXPECT_EQ(interface_->SetKeepAllPieces(TRUE), S_OK);
    EXPECT_EQ(Trimmed(), "A B");
    EXPECT_EQ(Support(), "~");
    EXPECT_EQ(NameOf(At(2)), "B"); // the pieces themselves now
    EXPECT_EQ(interface_->SetKeepAllPieces(TRUE), S_OK);
    EXPECT_EQ(interface_->SetKeepAllPieces(FALSE), S_OK);
    EXPECT_EQ(Support(), "A B");
    EXPECT_EQ(Trimmed(), "~");
    // The trim elements are made again by appending the elements, which finds each in the pieces.
    List("BA");
    EXPECT_EQ(Trimmed(), "#2 #1");
    EXPECT_EQ(Support(), "A B");

    KVRListValKVRISpecObject_var all;
    interface_->GetAllTrimmed(all);
    EXPECT_EQ(Names(all), "A B");

    // A list-form trim has no pieces to keep: its list ends empty.
    Fresh();
    List("AB");
    EXPECT_EQ(interface_->SetKeepAllPieces(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Trimmed"), 0);
    unsigned char keep = FALSE;
    interface_->GetKeepAllPieces(keep);
    EXPECT_EQ(keep, TRUE);
}

// Without either list the switch moves nothing and leaves its flag unwritten.
TEST_F(TrimPiecesTest, KeepingAllPiecesNeedsBothLists)
{
    Pieces("AB");
    for (const char* attr : {"Trimmed", "PiecesSupport"}) {
        SCOPED_TRACE(attr);
        KVRPlatformTest::SetKeyUnresolvable("WFXTrim", attr, true);
        EXPECT_EQ(interface_->SetKeepAllPieces(TRUE), E_FAIL);
        KVRPlatformTest::SetKeyUnresolvable("WFXTrim", attr, false);
        EXPECT_EQ(Trimmed(), "#1 #2");
        EXPECT_EQ(Support(), "A B");
        EXPECT_EQ(StateOf(feature_, "KeepAllPieces"), State::Unvalued);
    }
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetKeepAllPieces(TRUE), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    EXPECT_EQ(StateOf(feature_, "KeepAllPieces"), State::Unvalued);
}

} // namespace

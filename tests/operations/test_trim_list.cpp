// The trim's list form: appends, removals and inserts with the two orientation lists, the
// orientation entries by position, stores at a position and the conversion from two elements.

#include "KVRTrimFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

class TrimListTest : public KVRTrimFixture {
protected:
    // [A, B, C] with "OrientationNext" - + - and "OrientationPrevious" - +: each entry tells its
    // position.
    void Marked()
    {
        List("ABC");
        PlantBools("OrientationNext", "-+-");
        PlantBools("OrientationPrevious", "-+");
    }
};

TEST_F(TrimListTest, AppendsGiveEachNewElementItsEntries)
{
    List("ABC");
    EXPECT_EQ(Trimmed(), "A B C");
    EXPECT_EQ(Next(), "+ + +");
    EXPECT_EQ(Previous(), "+ +");
    EXPECT_EQ(Single("Element1"), "~");
    EXPECT_TRUE(Replaced().empty());
    int n = 0;
    interface_->GetNbTrimmed(n);
    EXPECT_EQ(n, 3);
}

// Each removal takes its element and the entries it owns: "OrientationPrevious" i - 1 (1 for the
// first) and "OrientationNext" i.
TEST_F(TrimListTest, RemovalsTakeTheElementsEntries)
{
    const struct {
        int position;
        HRESULT result;
        std::string trimmed, next, previous;
    } rows[] = {
        {1, S_OK, "B C", "+ -", "+"},         {2, S_OK, "A C", "- -", "+"}, {3, S_OK, "A B", "- +", "-"},
        {4, E_FAIL, "A B C", "- + -", "- +"}, // nothing there: no entry of its own
        {0, E_FAIL, "A B C", "- + -", "- +"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        Fresh();
        Marked();
        EXPECT_EQ(interface_->RemoveTrimmed(row.position), row.result);
        EXPECT_EQ(Trimmed(), row.trimmed);
        EXPECT_EQ(Next(), row.next);
        EXPECT_EQ(Previous(), row.previous);
    }
    // A list without orientation entries still removes: a missing entry is nothing to remove.
    Fresh();
    List("AB");
    KVRPlatformTest::PlantUnvalued(feature_, "OrientationNext");
    KVRPlatformTest::PlantUnvalued(feature_, "OrientationPrevious");
    EXPECT_EQ(interface_->RemoveTrimmed(2), S_OK);
    EXPECT_EQ(Trimmed(), "A");
}

TEST_F(TrimListTest, InsertsGiveTheEntriesTheRulesAllow)
{
    const struct {
        int position;
        HRESULT result;
        std::string trimmed, next, previous;
    } rows[] = {
        {2, S_OK, "A D B C", "- + + -", "+ - +"},
        {1, S_OK, "D A B C", "+ - + -", "- +"},
        {3, S_OK, "A B D C", "- + + -", "- + +"},
        {4, S_OK, "A B C D", "- + -", "- + +"}, // the last position takes no "OrientationNext" entry
        {0, E_FAIL, "A B C", "- + -", "- +"},
        {6, E_FAIL, "A B C", "- + -", "- +"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        Fresh();
        Marked();
        EXPECT_EQ(interface_->InsertTrimmed(E('D'), row.position), row.result);
        EXPECT_EQ(Trimmed(), row.trimmed);
        EXPECT_EQ(Next(), row.next);
        EXPECT_EQ(Previous(), row.previous);
    }
    // An unvalued orientation list reads as empty.
    Fresh();
    KVRPlatformTest::PlantObject(feature_, "Trimmed", KVRBaseUnknown_var(E('A')), 1);
    EXPECT_EQ(interface_->InsertTrimmed(E('B'), 2), S_OK);
    EXPECT_EQ(Previous(), "+");
    EXPECT_EQ(Next(), "~");
    // Only the list form inserts.
    for (const int mode : {0, 2}) {
        Fresh();
        List("AB");
        interface_->SetMode(mode);
        EXPECT_EQ(interface_->InsertTrimmed(E('D'), 1), E_FAIL);
        EXPECT_EQ(Trimmed(), "A B");
    }
    EXPECT_TRUE(Replaced().empty());
}

TEST_F(TrimListTest, OrientationEntriesByPosition)
{
    List("ABC");
    const struct {
        int position;
        HRESULT next, previous;
    } rows[] = {{0, E_FAIL, E_FAIL}, {4, E_FAIL, E_FAIL}, {5, E_FAIL, E_FAIL}, {-1, E_FAIL, E_FAIL}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(interface_->SetOrientationNext(-1, row.position), row.next);
        EXPECT_EQ(interface_->SetOrientationPrevious(-1, row.position), row.previous);
        EXPECT_EQ(Next(), "+ + +");
        EXPECT_EQ(Previous(), "+ +");
    }
    EXPECT_EQ(interface_->SetOrientationNext(-1, 2), S_OK);
    EXPECT_EQ(interface_->SetOrientationPrevious(0, 2), S_OK); // any value but -1 stores +1
    EXPECT_EQ(Next(), "+ - +");
    EXPECT_EQ(Previous(), "+ +");
    int orientation = 0;
    EXPECT_EQ(interface_->GetOrientationNext(orientation, 2), S_OK);
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(interface_->GetOrientationPrevious(orientation, 5), E_FAIL);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(interface_->GetOrientationNext(orientation, 0), E_FAIL);
    EXPECT_EQ(interface_->InvertOrientationNext(2), S_OK);
    EXPECT_EQ(interface_->InvertOrientationPrevious(1), S_OK);
    EXPECT_EQ(Next(), "+ + +");
    EXPECT_EQ(Previous(), "- +");
    EXPECT_EQ(interface_->InvertOrientationNext(0), E_FAIL);
    EXPECT_EQ(interface_->InvertOrientationPrevious(3), E_FAIL);
    // A list short of an entry grows by the last element's one only.
    KVRPlatformTest::PlantUnvalued(feature_, "OrientationNext");
    PlantBools("OrientationNext", "++");
    EXPECT_EQ(interface_->SetOrientationNext(-1, 0), S_OK);
    EXPECT_EQ(interface_->SetOrientationNext(-1, 0), E_FAIL);
    EXPECT_EQ(Next(), "+ + -");
}

// Outside the piece form a store replaces a value the list holds, with a notice, or appends; any
// other position fails before the notice.
TEST_F(TrimListTest, StoresReplaceWhatTheListHolds)
{
    List("ABC");
    KVRPlatformTest::ClearJournal();
    for (const int position : {7, 4, -1}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(interface_->SetTrimmed(E('D'), position), E_FAIL);
    }
    EXPECT_TRUE(Replaced().empty());
    EXPECT_EQ(Trimmed(), "A B C");
    EXPECT_EQ(interface_->SetTrimmed(E('D'), 3), S_OK);
    EXPECT_EQ(interface_->SetTrimmed(E('E'), 2), S_OK);
    EXPECT_EQ(Trimmed(), "A E D");
    EXPECT_EQ(Replaced(), (std::vector<std::string>{"C>D", "B>E"}));
    EXPECT_EQ(Single("Element2"), "0"); // position 2 empties the second element
    EXPECT_EQ(Next(), "+ + +");

    // A notifier's failure is the answer past the first two positions; the element is stored.
    feature_ = Make(lateType_);
    interface_ = KVR_var<KVRIWFXTrim>(feature_);
    KVRPlatformTest::AttachNotifier(feature_, E_FAIL);
    List("ABC");
    EXPECT_EQ(interface_->SetTrimmed(E('D'), 3), E_FAIL);
    EXPECT_EQ(interface_->SetTrimmed(E('E'), 2), S_OK);
    EXPECT_EQ(Trimmed(), "A E D");

    // With "Mode" stored as 0 the list takes the element and no orientation entry.
    Fresh();
    interface_->SetMode(0);
    List("AB");
    EXPECT_EQ(Next(), "~");
    // An append whose "OrientationNext" is out of step still stores the element, and says so.
    Fresh();
    List("A");
    PlantBools("OrientationNext", "");
    EXPECT_EQ(interface_->AppendTrimmed(E('B')), E_FAIL);
    EXPECT_EQ(Trimmed(), "A B");
    EXPECT_EQ(Previous(), "+");
}

TEST_F(TrimListTest, ConversionFromTwoElements)
{
    KVRPlatformTest::PlantObject(feature_, "Element1", KVRBaseUnknown_var(E('A')));
    KVRPlatformTest::PlantObject(feature_, "Element2", KVRBaseUnknown_var(E('B')));
    EXPECT_EQ(interface_->SetOrientation1(-1), S_OK);
    EXPECT_EQ(interface_->ConvertToTrimmedList(), S_OK);
    EXPECT_EQ(Trimmed(), "A B");
    EXPECT_EQ(Next(), "- +");
    EXPECT_EQ(Previous(), "+");
    EXPECT_EQ(Single("Element1"), "0");
    EXPECT_EQ(Single("Element2"), "0");
    int orientation = 0, mode = 0;
    interface_->GetOrientation1(orientation);
    EXPECT_EQ(orientation, -1);
    interface_->GetOrientation2(orientation);
    EXPECT_EQ(orientation, 1);
    interface_->GetMode(mode);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(interface_->ConvertToTrimmedList(), E_FAIL);
    EXPECT_EQ(Trimmed(), "A B");

    // The second orientation, already in "OrientationPrevious", survives the removals.
    Fresh();
    KVRPlatformTest::PlantObject(feature_, "Element1", KVRBaseUnknown_var(E('A')));
    KVRPlatformTest::PlantObject(feature_, "Element2", KVRBaseUnknown_var(E('B')));
    EXPECT_EQ(interface_->SetOrientation2(-1), S_OK);
    EXPECT_EQ(Previous(), "-");
    EXPECT_EQ(interface_->ConvertToTrimmedList(), S_OK);
    EXPECT_EQ(Next(), "+ +");
    EXPECT_EQ(Previous(), "-");

    // Nothing to convert: only the mode.
    Fresh();
    EXPECT_EQ(interface_->ConvertToTrimmedList(), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Mode"), 1);
    EXPECT_EQ(Trimmed(), "~");
}

} // namespace

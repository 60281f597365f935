// A trim edit that meets a refused or unreachable write fails with the state before the call: the
// lists a record spans are put back together, and what the edit made is removed.

#include "KVRRefusedEdit.h"
#include "KVRTrimFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::SetRefuseWrites;
using KVRPlatformTest::SetRefuseWritesFrom;

// Runs trim edits that are set up to fail and checks that each one leaves the trim as it stood
// before the call. A helper builds a fresh trim, pairs the edit with the attributes to watch, and
// only then arms the refusal. KVRExpectRefused receives these builders as rows, so a trim is made
// when its row is run and not when the table is written. The order inside a builder matters:
// arming first would make the setup's own writes fail. Both forms of trim are covered, the plain
// list and the pieces, along with the conversion to a list and the intersection switch.
class TrimRefusalsTest : public KVRTrimFixture {
protected:
    // Holds the two-element attributes beside the list ones, so an edit that wrongly falls back to
    // Element1 or Orientation1 on a list-form trim shows up as a changed value.
    const std::vector<std::string> kLists = {"Trimmed",  "OrientationNext", "OrientationPrevious", "Element1",
                                             "Element2", "Orientation1",    "Orientation2",        "Mode"};
    // Covers only what the trim itself holds in piece form. Cutters, positions and portions sit on
    // the trim elements, and Watched adds those.
    const std::vector<std::string> kPieceLists = {"Trimmed", "PiecesSupport", "KeepAllPieces"};
    // The watched attributes of the trim and of each of its trim elements.
    std::vector<KVRWatched> Watched(const std::vector<std::string>& trimAttrs)
    {
        // The trim comes first, with the attributes the caller chose. An empty choice is allowed
        // and leaves only the trim elements' own attributes to compare.
        std::vector<KVRWatched> watched{{feature_, trimAttrs}};
        // Positions count from 1. In list form the entries are the plain elements, whose late type
        // is not WFXTrimElement, so nothing is added for them; in piece form each position adds
        // its own entry. The trim must therefore be filled before Watched is called.
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, "Trimmed"); ++i)
            if (const KVRISpecObject_var t = TrimElement(i); t && t->GetLateTypeName() == "WFXTrimElement")
                watched.push_back({t,
                                   {"ElementIdx", "Elements", "CuttersIdx", "OrientationCutters", "Index",
                                    "Portions", "Intersections"}});
        return watched;
    }
    // A list-form trim [A, B, C] armed with `arm`, for an edit made by `call`.
    KVRRefusedEdit OnList(std::function<void()> arm, std::function<HRESULT()> call)
    {
        // Watched reads the Trimmed list, so Fresh and List have to come before the edit is put
        // together, and the arming comes last so that these setup writes still pass.
        Fresh();
        List("ABC");
        KVRRefusedEdit edit{std::move(call), E_FAIL, Watched(kLists)};
        arm();
        return edit;
    }
    // A piece-form trim A, B, C, the third cut by the first two, armed with `arm`.
    KVRRefusedEdit OnPieces(std::function<void()> arm, std::function<HRESULT()> call)
    {
        Fresh();
        Pieces("ABC");
        // Gives the third element cutters 1 and 2 with orientations 1 and -1. Removing position 1
        // or 2 then has to touch the third element's cutter lists as well, which is what the
        // removal rows depend on.
        EXPECT_EQ(interface_->SetCutters(3, Collint({1, 2}), Collint({1, -1})), S_OK);
        KVRRefusedEdit edit{std::move(call), E_FAIL, Watched(kPieceLists), {"WFXTrimElement"}};
        arm();
        return edit;
    }
    std::function<void()> Refuse(const std::string& attr)
    {
        // Reads feature_ when the returned function runs, not when Refuse is called. The rows call
        // Refuse before OnList or OnPieces has run Fresh, so the refusal has to find the trim that
        // is current at arming time.
        return [this, attr] { SetRefuseWrites(feature_, attr, true); };
    }
    std::function<void()> RefuseOn(int position, const std::string& attr)
    {
        // The trim element is looked up at arming time for the same reason: it is created by
        // Pieces, after RefuseOn has already returned.
        return [this, position, attr] { SetRefuseWrites(TrimElement(position), attr, true); };
    }
};

TEST_F(TrimRefusalsTest, ListEdits)
{
    KVRExpectRefused(
        container_,
        {
            {"append, its OrientationNext entry refused",
             [&] {
                 return OnList(Refuse("OrientationNext"), [&] { return interface_->AppendTrimmed(E('D')); });
             }},
            {"append, its OrientationPrevious entry refused",
             [&] {
                 return OnList(Refuse("OrientationPrevious"),
                               [&] { return interface_->AppendTrimmed(E('D')); });
             }},
            {"append, the list refused",
             [&] { return OnList(Refuse("Trimmed"), [&] { return interface_->AppendTrimmed(E('D')); }); }},
            {"store at 1, emptying Element1 refused",
             [&] { return OnList(Refuse("Element1"), [&] { return interface_->SetTrimmed(E('D'), 1); }); }},
            {"SetElem1 through the list, Element1 refused",
             [&] { return OnList(Refuse("Element1"), [&] { return interface_->SetElem1(E('D')); }); }},
            {"removal, the list refused: no entry goes",
             [&] { return OnList(Refuse("Trimmed"), [&] { return interface_->RemoveTrimmed(2); }); }},
            {"removal, OrientationNext refused: the element and its previous entry back",
             [&] { return OnList(Refuse("OrientationNext"), [&] { return interface_->RemoveTrimmed(2); }); }},
            {"removal, OrientationPrevious refused",
             [&] {
                 return OnList(Refuse("OrientationPrevious"), [&] { return interface_->RemoveTrimmed(3); });
             }},
            {"insert, OrientationNext refused",
             [&] {
                 return OnList(Refuse("OrientationNext"),
                               [&] { return interface_->InsertTrimmed(E('D'), 2); });
             }},
            {"insert, OrientationPrevious unreachable",
             [&] {
                 // Here the attribute cannot be reached at all, instead of refusing a write. The
                 // setting goes by type name and needs no feature, so the function captures
                 // nothing.
                 return OnList(
                     [] { KVRPlatformTest::SetKeyUnresolvable("WFXTrim", "OrientationPrevious", true); },
                     [&] { return interface_->InsertTrimmed(E('D'), 2); });
             }},
            {"orientation entry refused",
             [&] {
                 return OnList(Refuse("OrientationNext"),
                               [&] { return interface_->SetOrientationNext(-1, 2); });
             }},
            {"invert, entry refused",
             [&] {
                 return OnList(Refuse("OrientationPrevious"),
                               [&] { return interface_->InvertOrientationPrevious(1); });
             }},
            // A refused list entry is not a position the list refuses: no fall back to Orientation1.
            {"first orientation, entry refused",
             [&] {
                 return OnList(Refuse("OrientationNext"), [&] { return interface_->SetOrientation1(-1); });
             }},
            {"invert of the second, entry refused",
             [&] {
                 // On a list-form trim the second orientation is written to OrientationPrevious
                 // and the first to OrientationNext, so this is the refusal that the call meets.
                 return OnList(Refuse("OrientationPrevious"),
                               [&] { return interface_->InvertOrientation2(); });
             }},
            {"sub-element refused",
             [&] {
                 return OnList(Refuse("SubElementsToKeep"),
                               [&] { return interface_->AddSubElementToKeep(E('D')); });
             }},
        });
}

TEST_F(TrimRefusalsTest, ConversionStandsWhole)
{
    const auto twoElements = [&](const std::string& refused) {
        Fresh();
        // Elements A and B are planted directly and no Trimmed list exists, which is the
        // two-element form that the conversion starts from. The orientation of -1 set next gives
        // the rollback a value to bring back.
        KVRPlatformTest::PlantObject(feature_, "Element1", KVRBaseUnknown_var(E('A')));
        KVRPlatformTest::PlantObject(feature_, "Element2", KVRBaseUnknown_var(E('B')));
        EXPECT_EQ(interface_->SetOrientation2(-1), S_OK);
        KVRRefusedEdit edit{[&] { return interface_->ConvertToTrimmedList(); }, E_FAIL, Watched(kLists)};
        SetRefuseWrites(feature_, refused, true);
        return edit;
    };
    std::vector<KVRRefusedEditRow> rows;
    // One row for each attribute whose refused write must fail the conversion. The row copies attr
    // and the builder, because the loop variable is gone by the time KVRExpectRefused runs the
    // row.
    for (const char* attr : {"Trimmed", "OrientationNext", "Element2", "Mode"})
        rows.push_back({attr, [=] { return twoElements(attr); }});
    KVRExpectRefused(container_, rows);
}

TEST_F(TrimRefusalsTest, PieceEdits)
{
    KVRExpectRefused(
        container_,
        {
            {"removal, the pieces refused: nothing renumbered",
             [&] { return OnPieces(Refuse("PiecesSupport"), [&] { return interface_->RemoveTrimmed(2); }); }},
            {"removal, the list refused after the renumbering",
             [&] { return OnPieces(Refuse("Trimmed"), [&] { return interface_->RemoveTrimmed(2); }); }},
            {"removal, a cutter list refused",
             [&] {
                 // Position 1 is a cutter of the third element, so its removal rewrites that
                 // element's lists. The refusal sits on an element other than the one being
                 // removed.
                 return OnPieces(RefuseOn(3, "OrientationCutters"),
                                 [&] { return interface_->RemoveTrimmed(1); });
             }},
            {"store at 1, the reused element's position refused",
             [&] {
                 return OnPieces(RefuseOn(1, "ElementIdx"),
                                 [&] { return interface_->SetTrimmed(E('D'), 1); });
             }},
            {"append, the new piece refused",
             [&] {
                 return OnPieces(Refuse("PiecesSupport"), [&] { return interface_->AppendTrimmed(E('D')); });
             }},
            {"cutters, the orientations refused",
             [&] {
                 return OnPieces(RefuseOn(2, "OrientationCutters"),
                                 [&] { return interface_->SetCutters(2, Collint({1}), Collint({1})); });
             }},
            {"portions refused",
             [&] {
                 return OnPieces(RefuseOn(2, "Portions"), [&] { return interface_->SetPortions(1, 2); });
             }},
            {"index refused",
             [&] { return OnPieces(RefuseOn(2, "Index"), [&] { return interface_->SetIndex(2, 1); }); }},
            {"keep all pieces, the appends refused",
             [&] {
                 // Counting from 1 refuses value writes to the list starting with the first one,
                 // while Refuse blocks every edit of the attribute.
                 return OnPieces([&] { SetRefuseWritesFrom(feature_, "Trimmed", 1); },
                                 [&] { return interface_->SetKeepAllPieces(TRUE); });
             }},
            {"keep all pieces, the flag refused",
             [&] {
                 return OnPieces(Refuse("KeepAllPieces"), [&] { return interface_->SetKeepAllPieces(TRUE); });
             }},
        });
    // Every position naming the element gets the value or none does.
    Fresh();
    // A stands at positions 1 and 3, so one call has two trim elements to write. With the third
    // refused, a value already given to the first has to be taken back. No attribute of the trim
    // itself is watched, since Intersections is among those Watched adds per element.
    Pieces("ABA");
    KVRRefusedEdit edit{[&] { return interface_->SetElemIntersections(E('A'), 3); }, E_FAIL, Watched({})};
    SetRefuseWrites(TrimElement(3), "Intersections", true);
    KVRExpectRefused(container_, edit);
}

TEST_F(TrimRefusalsTest, TheIntersectionSwitch)
{
    const auto armed = [&](const std::string& refused, unsigned char on) {
        Fresh();
        // Switching off needs something to switch off, so those rows first switch the computation
        // on, while writes are still accepted.
        List("AB");
        if (!on) {
            EXPECT_EQ(interface_->SetIntersectionsComputation(TRUE), S_OK);
        }
        // The value of on is copied because the edit is called after this builder has returned,
        // when a reference to its parameter would no longer be valid.
        KVRRefusedEdit edit{[&, on] { return interface_->SetIntersectionsComputation(on); },
                            E_FAIL,
                            Watched({"Intersections", "IntersectionsComputation"}),
                            {"WFXIntersect"}};
        edit.after = [&] { EXPECT_EQ(Created(), 0); };
        SetRefuseWrites(feature_, refused, true);
        return edit;
    };
    KVRExpectRefused(
        container_,
        {
            {"made, not filed", [&] { return armed("Intersections", TRUE); }},
            {"made, the flag refused", [&] { return armed("IntersectionsComputation", TRUE); }},
            {"switched off, not unfiled", [&] { return armed("Intersections", FALSE); }},
            {"switched off, the flag refused", [&] { return armed("IntersectionsComputation", FALSE); }},
        });
}

} // namespace

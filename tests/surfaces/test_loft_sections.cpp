// Loft sections and guides: insertion and removal with orientations, start and end data and
// couplings kept in step; positional edits past null entries and curve-less components; closing
// points and guide tangents converting entries back and forth with re-aggregation.

#include "KVRIWFXLoftPrivate.h"
#include "KVRIYw3DBehavior.h"
#include "KVRLoftFixture.h"
#include "KVRPlatformTestMultiSel.h"

#include <optional>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;

// The tests change sections and guides through the loft interface and then compare the whole
// stored state, written as short strings. In those strings a bare name is a curve stored directly,
// brackets mark a component that wraps a curve, and a dash stands for a missing curve.
// Orientations and coupling points run parallel to the sections, so each insertion or removal has
// to be followed in all three lists. Setup therefore goes in a fixed order: sections first, then
// orientations, then coupling points. The last test places the loft in a geometrical set and
// checks what happens to inserted sketches.
class LoftSectionsTest : public KVRLoftFixture {
protected:
    // One coupling with a point per section, named by `points` ("abc").
    void WithCoupling(const std::string& points)
    {
        // Position 0 appends, and the first call makes coupling 1 on demand. The sections must
        // already be there, because a coupling takes no more points than the loft has sections.
        for (char c : points)
            ASSERT_EQ(Couplings()->SetCouplingPoint(1, 0, Curve(std::string(1, c))), S_OK);
    }
};

TEST_F(LoftSectionsTest, InsertionPlacesSectionOrientationAndPlaceholders)
{
    // Mode 1 appends whatever the reference is, mode 2 inserts after it and mode 3 before it.
    // Without a reference mode 2 appends, while mode 3 goes before the last section. A plain
    // append leaves the orientations at three entries, but an insertion beside a reference adds a
    // 1 even at the end, as the row for mode 2 and C shows. The dot in a coupling is the
    // placeholder that keeps later points on their own sections.
    const struct {
        int mode;
        const char* reference; // null: none; "X": a curve that is not a section
        HRESULT hr;
        const char* sections;
        std::vector<int> orientations;
        const char* coupling;
    } cases[] = {
        {1, "B", S_OK, "A B C N", {1, -1, 1}, "abc."},
        {2, nullptr, S_OK, "A B C N", {1, -1, 1}, "abc."},
        {3, nullptr, S_OK, "A B N C", {1, -1, 1, 1}, "ab.c"},
        {2, "A", S_OK, "A N B C", {1, 1, -1, 1}, "a.bc"},
        {2, "C", S_OK, "A B C N", {1, -1, 1, 1}, "abc."},
        {3, "A", S_OK, "N A B C", {1, 1, -1, 1}, ".abc"},
        {3, "X", E_FAIL, "A B C", {1, -1, 1}, "abc"},
        {4, "A", E_FAIL, "A B C", {1, -1, 1}, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << (c.reference ? c.reference : "none"));
        // The cases share one feature, and without this reset the sections of one case would still
        // stand before those of the next.
        KVRPlatformTest::PlantUnvalued(feature_, "Sections");
        KVRPlatformTest::PlantUnvalued(feature_, "SectionOrientations");
        KVRPlatformTest::PlantUnvalued(feature_, "SectionCouplingPoints");
        const auto curves = WithSections({"A", "B", "C"});
        PlantOrientations({1, -1, 1});
        WithCoupling("abc");
        KVRISpecObject_var reference;
        // The letter gives the index, so "C" becomes 2, the third curve.
        if (c.reference)
            reference = std::string(c.reference) == "X" ? Curve("X") : curves[c.reference[0] - 'A'];
        // In the two refused cases all three lists must come out exactly as they were set up.
        EXPECT_EQ(interface_->InsertSection(Curve("N"), c.mode, reference), c.hr);
        EXPECT_EQ(Sections(), c.sections);
        EXPECT_EQ(Orientations(), c.orientations);
        EXPECT_EQ(CouplingPoints(), std::vector<std::string>{c.coupling});
    }
}

TEST_F(LoftSectionsTest, InsertionOnAnEmptyLoftAndARefusedWrite)
{
    // Mode 3 normally goes before the last section, and here there is none to go before.
    EXPECT_EQ(interface_->InsertSection(Curve("N"), 3, nullptr), S_OK) << "mode 3 on nothing appends";
    EXPECT_EQ(Sections(), "N");

    KVRPlatformTest::SetRefuseWrites(feature_, "Sections", true);
    KVRPlatformTest::SetRefuseWrites(feature_, "SectionOrientations", true);
    EXPECT_EQ(interface_->InsertSection(Curve("M"), 1, nullptr), E_FAIL);
    EXPECT_EQ(Sections(), "N");
    // Succeeds while both section attributes refuse writes, so inserting a guide does not depend
    // on either of them.
    EXPECT_EQ(interface_->InsertGuide(Curve("G"), 1, nullptr), S_OK);
    EXPECT_EQ(Guides(), "G");
}

// The same removals by curve and, with the target made an empty component, by the private
// interface's sweep of empty sections.
TEST_F(LoftSectionsTest, RemovalMovesOrClearsEndDataAndKeepsParallelDataInStep)
{
    // Removing the first of two sections leaves one that was the end and now is the start, so the
    // end data moves over. A sole section counts as the start, so its removal clears the start
    // data and leaves the end data alone. The row with the single orientation 1 removes section 3,
    // beyond the end of that list, which then stays as it is.
    const struct {
        std::vector<std::string> sections;
        int target;
        std::vector<int> orientations;
        const char* left;
        std::vector<int> orientationsLeft;
        bool startCleared, endCleared, endMovedToStart;
        const char* coupling;
    } cases[] = {
        {{"A", "B"}, 1, {-1, 1}, "B", {1}, true, true, true, "b"},
        {{"A", "B", "C"}, 1, {-1, 1, 1}, "B C", {1, 1}, true, false, false, "bc"},
        {{"A", "B", "C"}, 2, {1, -1, 1}, "A C", {1, 1}, false, false, false, "ac"},
        {{"A", "B", "C"}, 3, {1}, "A B", {1}, false, true, false, "ab"},
        {{"A"}, 1, {}, "", {}, true, false, false, ""},
    };
    for (bool byPrivate : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (byPrivate ? "private " : "by curve ") << c.sections.size()
                                            << " target " << c.target);
            // The continuities are in this list too: a removal leaves them in place, so they would
            // carry over into the next case.
            for (const char* a : {"Sections", "SectionOrientations", "SectionCouplingPoints", "StartFace",
                                  "EndFace", "StartSectionTangent", "EndSectionTangent", "StartComputeTang",
                                  "EndComputeTang", "StartSectionContinuity", "EndSectionContinuity"})
                KVRPlatformTest::PlantUnvalued(feature_, a);
            const auto curves = WithSections(c.sections);
            PlantOrientations(c.orientations);
            // Cuts the names to one point per section, for example "ab" for two sections, since a
            // further point would be refused.
            WithCoupling(std::string("abc").substr(0, c.sections.size()));
            // Both are kept in variables because the move is checked by identity. The compute
            // codes 1 and 2 differ for the same purpose.
            const KVRISpecObject_var endFace = Curve("EF"), endTangent = Curve("ET");
            KVRPlatformTest::PlantObject(feature_, "StartFace", Curve("SF"));
            KVRPlatformTest::PlantObject(feature_, "StartSectionTangent", Curve("ST"));
            KVRPlatformTest::PlantInteger(feature_, "StartComputeTang", 1);
            KVRPlatformTest::PlantObject(feature_, "EndFace", endFace);
            KVRPlatformTest::PlantObject(feature_, "EndSectionTangent", endTangent);
            KVRPlatformTest::PlantInteger(feature_, "EndComputeTang", 2);
            KVRPlatformTest::PlantInteger(feature_, "EndSectionContinuity", 3);

            if (byPrivate) {
                // The component holds no curve and takes the target's place in the list, so the
                // sweep has to find it by its emptiness and not by a curve handed in.
                const KVRISpecObject_var empty = Make("WFXLoftSection");
                KVRPlatformTest::PlantObject(feature_, "Sections", empty, c.target);
                EXPECT_EQ(KVRIWFXLoftPrivate_var(feature_)->RemoveEmptySections(), S_OK);
            } else {
                EXPECT_EQ(interface_->RemoveSection(curves[c.target - 1]), S_OK);
            }
            EXPECT_EQ(Sections(), c.left);
            EXPECT_EQ(Orientations(), c.orientationsLeft);
            EXPECT_EQ(CouplingPoints(), std::vector<std::string>{c.coupling});
            // In the row that moves data, the start attributes are valued again after the removal.
            // They are therefore compared with the former end values, and startCleared is not
            // consulted.
            if (c.endMovedToStart) {
                EXPECT_EQ(Object(feature_, "StartFace"), endFace);
                EXPECT_EQ(Object(feature_, "StartSectionTangent"), endTangent);
                EXPECT_EQ(Integer(feature_, "StartComputeTang"), 2);
            } else {
                EXPECT_EQ(Valued("StartFace"), !c.startCleared);
                EXPECT_EQ(Valued("StartComputeTang"), !c.startCleared);
            }
            EXPECT_EQ(Valued("EndFace"), !c.endCleared);
            EXPECT_EQ(Valued("EndComputeTang"), !c.endCleared);
            // Holds even where the face, the tangent and the code went over to the start.
            EXPECT_EQ(Integer(feature_, "EndSectionContinuity"), 3) << "continuities stay";
        }
    }
}

TEST_F(LoftSectionsTest, RemovalRefusals)
{
    const auto curves = WithSections({"A", "B"});
    EXPECT_EQ(interface_->RemoveSection(nullptr), E_FAIL);
    EXPECT_EQ(interface_->RemoveSection(Curve("X")), E_FAIL);
    // Only the section list refuses. The planted end face shows the order of the work: the section
    // goes first, and the end data is touched only once that has succeeded.
    KVRPlatformTest::SetRefuseWrites(feature_, "Sections", true);
    KVRPlatformTest::PlantObject(feature_, "EndFace", Curve("EF"));
    EXPECT_EQ(interface_->RemoveSection(curves[1]), E_FAIL);
    EXPECT_EQ(Sections(), "A B");
    EXPECT_TRUE(Valued("EndFace")) << "nothing after a refused removal";
}

// A null entry and a curve-less component stand before the target: every positional edit must
// reach the target's own stored entry.
TEST_F(LoftSectionsTest, PositionalEditsReachTheStoredEntryPastNullsAndCurvelessComponents)
{
    // This curve is removed after all four entries are stored. Its entry then reads null but keeps
    // its place, so A and B stay at positions 3 and 4.
    const KVRISpecObject_var gone = Curve("G");
    KVRPlatformTest::PlantObject(feature_, "Sections", gone, 1);
    KVRPlatformTest::PlantObject(feature_, "Sections", Make("WFXLoftSection"), 2);
    const auto curves = WithSections({"A", "B"});
    KVRPlatformTest::Remove(gone);
    ASSERT_EQ(Sections(), "- [-] A B");
    WithCoupling("ab"); // one point per listed section

    // B is the second section with a curve but the fourth stored entry. The orientation has to
    // land at position 4, and the three missing before it are filled with 1.
    EXPECT_EQ(interface_->SetSectionOrientation(curves[1], -1), S_OK);
    EXPECT_EQ(Orientations(), (std::vector<int>{1, 1, 1, -1}));
    // The point needs a component to hold it, so the bare A is wrapped at its own position and the
    // null entries before it do not move.
    EXPECT_EQ(interface_->SetSectionPoint(curves[0], Curve("P")), S_OK);
    EXPECT_EQ(Sections(), "- [-] [A] B");
    EXPECT_EQ(interface_->RemoveSection(curves[1]), S_OK);
    EXPECT_EQ(Sections(), "- [-] [A]");
    EXPECT_EQ(Orientations(), (std::vector<int>{1, 1, 1}));
    // Coupling points count only the sections that have a curve. B owned point 2 although it was
    // entry 4, so "ab" becomes "a".
    EXPECT_EQ(CouplingPoints(), std::vector<std::string>{"a"});
    // The new curve goes inside the existing component, which is why the brackets stay.
    EXPECT_EQ(interface_->ReplaceSectionCurve(curves[0], Curve("R")), S_OK);
    EXPECT_EQ(Sections(), "- [-] [R]");
}

TEST_F(LoftSectionsTest, SetSectionOrientationFillsAShortListAndWritesOnlyOnChange)
{
    const auto curves = WithSections({"A", "B", "C", "D", "E"});
    // Two orientations for five sections: writing the fifth must first fill the third and fourth
    // with 1.
    PlantOrientations({-1, -1});
    EXPECT_EQ(interface_->SetSectionOrientation(curves[4], -1), S_OK);
    EXPECT_EQ(Orientations(), (std::vector<int>{-1, -1, 1, 1, -1}));
    // With writes refused, success proves that none was tried. Section 5 already holds -1, while
    // section 3 holds 1 and would need a real write, so that call fails.
    KVRPlatformTest::SetRefuseWrites(feature_, "SectionOrientations", true);
    EXPECT_EQ(interface_->SetSectionOrientation(curves[4], -1), S_OK) << "already stored: nothing written";
    EXPECT_EQ(interface_->SetSectionOrientation(curves[2], -1), E_FAIL);
}

TEST_F(LoftSectionsTest, ClosingPointRoundTripReaggregatesTheCurve)
{
    // The curve is tried in two aggregation lists, to show that the way back uses the list it came
    // from and not a fixed one.
    for (const char* list : {"Component", "_FtrList"}) {
        SCOPED_TRACE(list);
        KVRPlatformTest::PlantUnvalued(feature_, "Sections");
        const auto curves = WithSections({"A"});
        // The loft must own the curve beforehand, or there would be no list to return it to.
        ASSERT_EQ(curves[0]->AddComponent("", feature_.get(), list), S_OK);
        const KVRISpecObject_var point = Curve("P");
        EXPECT_EQ(interface_->SetSectionPoint(curves[0], point), S_OK);
        EXPECT_EQ(Sections(), "[A]");
        // The component stores the point and also becomes the owner of the curve, which can no
        // longer belong directly to the loft.
        const KVRISpecObject_var component = Object(feature_, "Sections", 1);
        EXPECT_EQ(Object(component, "SectionPoint"), point);
        EXPECT_EQ(KVRPlatformTest::Owner(curves[0]), component);

        KVRListValKVRISpecObject_var listed, points;
        KVRRawCollint orientations;
        KVRISpecObject_var st, et;
        // Callers see the point in a list of its own beside the sections and need not know about
        // the component.
        EXPECT_EQ(interface_->GetSections(listed, orientations, points, st, et), S_OK);
        ASSERT_EQ(points.Size(), 1);
        EXPECT_EQ(points[1], point);

        // Undoes the wrapping: the entry is the bare curve again and the loft owns it as before.
        EXPECT_EQ(interface_->RemoveSectionPoint(curves[0]), S_OK);
        EXPECT_EQ(Sections(), "A");
        EXPECT_EQ(KVRPlatformTest::Owner(curves[0]), feature_);
        KVRUnicodeString back;
        EXPECT_EQ(KVRINewDescendants_var(feature_)->GetAggregationListName(curves[0].get(), back), S_OK);
        EXPECT_EQ(back.str(), list) << "back into the list of the same name";
        EXPECT_EQ(interface_->RemoveSectionPoint(curves[0]), E_FAIL) << "a bare entry has no point";
    }
}

TEST_F(LoftSectionsTest, RefusedConversionsLeaveNoComponent)
{
    const auto curves = WithSections({"A"});
    const KVRISpecObject_var guide = Curve("G");
    ASSERT_EQ(interface_->InsertGuide(guide, 1, nullptr), S_OK);
    // Refusal starts only after the section and the guide are stored. The conversions then fail at
    // the point where the component should replace the bare entry.
    KVRPlatformTest::SetRefuseWrites(feature_, "Sections", true);
    KVRPlatformTest::SetRefuseWrites(feature_, "Guides", true);
    EXPECT_EQ(interface_->SetSectionPoint(curves[0], Curve("P")), E_FAIL);
    EXPECT_EQ(interface_->SetGuideTangent(guide, Curve("T")), E_FAIL);
    EXPECT_EQ(Sections(), "A");
    EXPECT_EQ(Guides(), "G");
    // Each conversion makes its component before storing it, so a refused write must remove that
    // component again.
    EXPECT_EQ(LiveOf("WFXLoftSection") + LiveOf("WFXLoftGuide"), 0);
}

TEST_F(LoftSectionsTest, GuideTangentRoundTripAndContinuities)
{
    const KVRISpecObject_var g1 = Curve("G"), g2 = Curve("H"), tangent = Curve("T");
    ASSERT_EQ(interface_->InsertGuide(g1, 1, nullptr), S_OK);
    // Mode 3 puts H before its reference G, as it does for sections.
    ASSERT_EQ(interface_->InsertGuide(g2, 3, g1), S_OK);
    EXPECT_EQ(Guides(), "H G");
    // Clearing needs a component that holds a tangent, and a bare guide has none.
    EXPECT_EQ(interface_->ClearGuideTangent(g1), E_FAIL) << "bare guide";
    EXPECT_EQ(interface_->SetGuideTangent(g1, tangent, 2), S_OK);
    EXPECT_EQ(Guides(), "H [G]");

    KVRListValKVRISpecObject_var curves, tangents;
    KVRRawCollint continuities;
    EXPECT_EQ(interface_->GetGuides(curves, tangents, continuities), S_OK);
    ASSERT_EQ(curves.Size(), 2);
    // The three lists run parallel and count from 1. G is the second guide, so its tangent and its
    // continuity 2 stand at position 2, while the bare H gives continuity 0.
    EXPECT_EQ(tangents[2], tangent);
    EXPECT_EQ(continuities[1], 0);
    EXPECT_EQ(continuities[2], 2);

    // Removing the tangent turns the component back into the bare guide at the same position, so
    // the order H G is kept.
    EXPECT_EQ(interface_->RemoveGuideTangent(g1), S_OK);
    EXPECT_EQ(Guides(), "H G");
    EXPECT_EQ(interface_->RemoveGuide(g2), S_OK);
    EXPECT_EQ(Guides(), "G");
}

} // namespace

namespace {

// A sketch inserted into a solid loft of a hybrid set, with only sketches between it and the loft,
// goes into the loft's context (mode 1); any missing condition leaves it alone.
TEST_F(LoftSectionsTest, SketchAbsorptionOnlyUnderEveryCondition)
{
    // Rows two to seven each change one condition of the first row, so a mode of 0 can be put down
    // to that condition. The last row has a non-sketch neighbour, but with the input behind the
    // loft nothing stands between them.
    const struct {
        const char* what;
        std::optional<HRESULT> solid; // none: the loft has no 3D behaviour
        bool sketch, hybrid, sameSet, sketchBetween, afterLoft;
        int mode;
    } cases[] = {
        {"every condition", S_OK, true, true, true, true, false, 1},
        {"not a solid", E_FAIL, true, true, true, true, false, 0},
        {"no 3D behaviour", std::nullopt, true, true, true, true, false, 0},
        {"input not a sketch", S_OK, false, true, true, true, false, 0},
        {"set not hybrid", S_OK, true, false, true, true, false, 0},
        {"input in another set", S_OK, true, true, false, true, false, 0},
        {"a non-sketch in between", S_OK, true, true, true, false, false, 0},
        {"input after the loft: nothing in between", S_OK, true, true, true, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New sets in each pass keep the children of earlier cases out of the way. The other set
        // is hybrid as well, so an input placed there differs only in not sharing the loft's set.
        const KVRISpecObject_var set = Make("WFXTranslate"), other = Make("WFXTranslate");
        KVRPlatformTest::SetGeometricalSetKind(set, c.hybrid, false);
        KVRPlatformTest::SetGeometricalSetKind(other, true, false);
        // The absent value attaches nothing, which is a different case from a behaviour that
        // answers E_FAIL.
        if (c.solid) KVRPlatformTest::Attach3DBehavior(feature_, *c.solid);
        const KVRISpecObject_var input = Curve("S"), between = Curve("B");
        if (c.sketch) KVRPlatformTest::AttachSketch(input);
        if (c.sketchBetween) KVRPlatformTest::AttachSketch(between);
        KVRPlatformTest::AttachContextualManager(input);
        KVRIDescendants_var children(set);
        // The order of these calls is the order in the set: input, between, loft. Moving the input
        // to place 3 gives between, loft, input.
        ASSERT_EQ(KVRIDescendants_var(c.sameSet ? set : other)->AddChild(input.get()), S_OK);
        ASSERT_EQ(children->AddChild(between.get()), S_OK);
        ASSERT_EQ(children->AddChild(feature_.get()), S_OK);
        ASSERT_EQ(c.afterLoft ? children->PlaceChildAt(input.get(), 3) : S_OK, S_OK);

        // The insertion itself succeeds in every case; only the contextual mode tells whether the
        // sketch was absorbed.
        EXPECT_EQ(interface_->InsertSection(input, 1, nullptr), S_OK);
        EXPECT_EQ(KVRPlatformTest::ContextualMode(input), c.mode);
        const KVRISpecObject_var guide = Curve("G");
        KVRPlatformTest::AttachSketch(guide);
        KVRPlatformTest::AttachContextualManager(guide);
        ASSERT_EQ(children->PlaceChildAt(guide.get(), 1), S_OK);
        EXPECT_EQ(interface_->InsertGuide(guide, 1, nullptr), S_OK);
        // The guide is first in the set: everything up to the loft must be a sketch.
        const bool guideAbsorbed = c.solid == S_OK && c.hybrid && (c.sketch || !c.sameSet) && c.sketchBetween;
        // An input in another set is not in the way, so its kind matters only when the set is
        // shared. The last row therefore gives 1 for the input but 0 for the guide, because the
        // non-sketch neighbour lies between the guide and the loft.
        EXPECT_EQ(KVRPlatformTest::ContextualMode(guide), guideAbsorbed ? 1 : 0) << "guides too";
        // Takes the behaviour off the shared loft again. Without this, the row without 3D
        // behaviour would still find the one attached for the row before it.
        KVRPlatformTest::AttachFacet(feature_, IID_KVRIYw3DBehavior, nullptr);
    }
}

} // namespace

// Multiple-solution managers: the solutions a feature's preview computed, owned and freed on every
// path, and the current solution found and recorded through the kind interfaces of circles,
// corners, lines and sweeps, by one table per manager.

#include "KVRCircleKindFixture.h"
#include "KVRError.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleTritangent.h"
#include "KVRIWFXCorner.h"
#include "KVRIWFXLine.h"
#include "KVRIWFXMultipleSolutionsManager.h"
#include "KVRIWFXSweepSegment.h"
#include "KVRPlatformTestSolutions.h"
#include "KVRSweepFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;
using Manager = KVRIWFXMultipleSolutionsManager_var;

// Each test plants a feature, attaches a scripted preview to it, and gets the manager from that
// same feature. ComputeSolutions then takes the preview's bodies and descriptors, and
// GetCurrentSolution and SetCurrentSolution compare or record the feature against them.
// Descriptors are one flat array with a fixed width per solution, and the width depends on the
// feature's kind. The journal shows what the manager discarded and wrote, so tests clear it just
// before the step they check.
class MultipleSolutionsTest : public KVRSweepFixture {
protected:
    // A circle of `kind` with a fresh type object of that kind.
    KVRKindCircle Circle(int kind)
    {
        KVRKindCircle made{Make("WFXCircle", "Circle.1"), factory_->CreateCircleTypeObject(kind)};
        // The kind is held twice, as the Type code and as a type object made for that kind. Both
        // are planted with the same number so that the circle is consistent.
        PlantInteger(made.circle, "Type", kind);
        PlantObject(made.circle, "TypeObject", made.typeObject);
        return made;
    }
    KVRISpecObject_var Line(int kind)
    {
        // A line has no type object here. Its kind and its results sit in one table planted on the
        // feature, which LineOf reads back.
        KVRISpecObject_var line = Make("WFXLine", "Line.1");
        kvr::LineTable table;
        table.kind = kind;
        PlantLine(line, table);
        return line;
    }
    // A feature whose preview answers `descriptors` for `count` solutions, with a body each.
    Manager Computed(const KVRISpecObject_var& feature, std::vector<int> descriptors, int count)
    {
        // The script holds the bodies, the descriptors, the number of solutions and whether the
        // preview breaks down. The count is given apart from the descriptors, so a test can make
        // the two disagree.
        PreviewScript script{{}, std::move(descriptors), count, false};
        for (int i = 0; i < count; ++i)
            script.bodies.push_back(MakeBody(container_));
        // The preview must be on the feature before ComputeSolutions runs, because a feature
        // without one makes the computation fail.
        AttachPreview(feature, script);
        Manager manager(feature);
        EXPECT_TRUE(manager);
        // The helper returns a value, so it cannot use ASSERT, which needs a void function. The
        // check keeps a null manager from being called, and the EXPECT above still fails the test.
        if (manager) {
            EXPECT_EQ(manager->ComputeSolutions(), S_OK);
        }
        return manager;
    }
    static int Current(const Manager& manager, HRESULT expected = S_OK)
    {
        // -7 is neither 0 nor a solution number, so a call that leaves its output untouched shows
        // up in the comparison. A failing call is expected to write 0.
        int current = -7;
        EXPECT_EQ(manager->GetCurrentSolution(current), expected);
        return current;
    }
    static std::vector<const void*> Discarded()
    {
        // The subjects keep the journal's order, so a test can check which bodies were discarded
        // and also in what sequence.
        std::vector<const void*> subjects;
        for (const auto& e : Journal())
            if (e.service == "KVRGeoFactory::DiscardObject") {
                EXPECT_EQ(e.args.at(0), "1");
                subjects.push_back(e.subject);
            }
        return subjects;
    }
    // Names the attributes in the order they were written. Store writes are looked for while
    // TraceStore is on, so a test turns it on after planting and clears the journal before the
    // call.
    static std::vector<std::string> WrittenAttributes()
    {
        std::vector<std::string> names;
        for (const auto& e : Journal())
            if (e.service == "store.write") names.push_back(e.args.at(0));
        return names;
    }
    void TearDown() override
    {
        // The last returned error is kept outside the fixture, and the broken-down computation
        // leaves one behind. It is cleared here so that the next test does not start with it.
        kvr::ClearLastReturnedError();
        KVRSweepFixture::TearDown();
    }
};

// --- the base: computing, counting, handing out, clearing ---

TEST_F(MultipleSolutionsTest, BeforeAnyComputationThereIsNothingToHandOut)
{
    const Manager manager(Circle(2).circle);
    ASSERT_TRUE(manager);
    // Starting from -1 proves that the call writes the 0 itself. Having no solutions is a success
    // for the count, while asking for a solution or a current one fails.
    int count = -1;
    EXPECT_EQ(manager->GetNbSolutions(count), S_OK);
    EXPECT_EQ(count, 0);
    KVRBaseUnknown_var body;
    EXPECT_EQ(manager->GetSolution(1, body), E_FAIL);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
    EXPECT_EQ(manager->SetCurrentSolution(1), E_FAIL);
}

TEST_F(MultipleSolutionsTest, NoSolutionIsSuccessWithoutDescriptors)
{
    // The second preview fills an array although it finds nothing: the manager frees it.
    for (std::vector<int> descriptors : {std::vector<int>{}, std::vector<int>{1, -1}}) {
        // The count of 0 decides, not the array. With {1, -1} there are two descriptors that would
        // suit a circle of kind 2, yet solution 1 cannot be recorded.
        const Manager manager = Computed(Circle(2).circle, descriptors, 0);
        int count = -1;
        EXPECT_EQ(manager->GetNbSolutions(count), S_OK);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(Current(manager, E_FAIL), 0);
        EXPECT_EQ(manager->SetCurrentSolution(1), E_FAIL);
    }
}

TEST_F(MultipleSolutionsTest, SolutionsAreHandedOutByNumber)
{
    const KVRKindCircle c = Circle(2);
    const Manager manager = Computed(c.circle, {1, -1}, 2);
    KVRBaseUnknown_var last;
    EXPECT_EQ(manager->GetSolution(2, last), S_OK);
    ASSERT_TRUE(last);
    KVRBaseUnknown_var first;
    EXPECT_EQ(manager->GetSolution(1, first), S_OK);
    EXPECT_NE(first.get(), last.get());
    // Solutions are numbered from 1, so with two of them 0, 3 and -1 lie just outside or below the
    // range.
    for (int outside : {0, 3, -1}) {
        // The handle starts out holding a real body, so the check below proves that a failing call
        // empties it and does not leave the earlier body in place.
        KVRBaseUnknown_var body = first;
        EXPECT_EQ(manager->GetSolution(outside, body), E_FAIL) << outside;
        EXPECT_FALSE(body) << outside;
    }
}

TEST_F(MultipleSolutionsTest, ANewComputationDiscardsTheBodiesOfTheLastInListOrder)
{
    const KVRKindCircle c = Circle(2);
    // The test keeps its own handles on both bodies, so their addresses can still be compared
    // after the manager has let them go.
    const KVRBody_var b1 = MakeBody(container_);
    const KVRBody_var b2 = MakeBody(container_);
    // Four solutions are listed, but the second has no body and the third has a body without a
    // factory. Clearing must pass over both without stopping, so the discards expected are the
    // first and the fourth.
    AttachPreview(c.circle, {{b1, nullptr, MakeBodyWithoutFactory(), b2}, {1, -1, 1, -1}, 4, false});
    const Manager manager(c.circle);
    ASSERT_EQ(manager->ComputeSolutions(), S_OK);
    // The first computation had nothing to discard. Clearing the journal here leaves just the
    // second one to be checked.
    ClearJournal();
    ASSERT_EQ(manager->ComputeSolutions(), S_OK);
    EXPECT_EQ(Discarded(), (std::vector<const void*>{b1.get(), b2.get()}));
    // The bodies go before the preview computes again.
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().back().service, "KVRIWFXPreviewMultiple::ComputeAllSolutions");
}

TEST_F(MultipleSolutionsTest, ABrokenDownComputationIsReturnedThroughGetReturn)
{
    const KVRKindCircle c = Circle(2);
    const KVRBody_var listed = MakeBody(container_);
    // The last field makes the preview break down after it has already listed a body and a count
    // of 1, so the manager must cope with a half-filled answer.
    AttachPreview(c.circle, {{listed}, {1}, 1, true});
    const Manager manager(c.circle);
    EXPECT_EQ(manager->ComputeSolutions(), E_FAIL);
    const auto& journal = Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().service, "KVRError::GetReturn");
    EXPECT_EQ(journal.back().args,
              (std::vector<std::string>{"2", "KVRWFXMultipleSolutionsManagerAdapter", "88"}));
    ASSERT_NE(kvr::LastReturnedError(), nullptr);
    EXPECT_EQ(kvr::LastReturnedError()->GetMsgId(), "PreviewFailed");
    int count = -1;
    manager->GetNbSolutions(count);
    // The preview said 1, but a failed computation counts as no solutions, so neither the count
    // nor the current solution can lead to its body.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
    // The body it listed stays the manager's until the next clear.
    ClearJournal();
    // State 1 is one of the ending states and triggers the clear. The listed body must be
    // discarded here although the count has been 0 since the failure, so clearing cannot go by the
    // count.
    EXPECT_EQ(manager->ChangeComponentState(0, 1, nullptr), S_OK);
    EXPECT_EQ(Discarded(), std::vector<const void*>{listed.get()});
}

TEST_F(MultipleSolutionsTest, AFeatureWithoutPreviewComputesNothing)
{
    // No preview is attached to this circle. The computation fails, and the count still reads 0
    // and not the -1 it starts from.
    const Manager manager(Circle(2).circle);
    EXPECT_EQ(manager->ComputeSolutions(), E_FAIL);
    int count = -1;
    manager->GetNbSolutions(count);
    EXPECT_EQ(count, 0);
}

TEST_F(MultipleSolutionsTest, OnlyTheEndingComponentStatesClear)
{
    // Each row gives the component state and the number of solutions left after it. States 1 and 2
    // end the component and clear; 0 and 3 keep both solutions.
    const struct {
        int state;
        int left;
    } cases[] = {{0, 2}, {1, 0}, {2, 0}, {3, 2}};
    for (const auto& c : cases) {
        // A fresh manager per row is needed, since a state that clears would leave nothing for the
        // next row to keep.
        const Manager manager = Computed(Circle(2).circle, {1, -1}, 2);
        EXPECT_EQ(manager->ChangeComponentState(7, c.state, nullptr), S_OK) << c.state;
        int count = -1;
        manager->GetNbSolutions(count);
        EXPECT_EQ(count, c.left) << c.state;
        // The circle's orientation was never set, and it matches the first descriptor, 1. So the
        // current solution is 1 while the solutions are kept, and 0 with a failure once they are
        // gone.
        EXPECT_EQ(Current(manager, c.left ? S_OK : E_FAIL), c.left ? 1 : 0) << c.state;
    }
}

TEST_F(MultipleSolutionsTest, ReleasingTheManagerDiscardsItsBodies)
{
    const KVRKindCircle c = Circle(2);
    const KVRBody_var body = MakeBody(container_);
    AttachPreview(c.circle, {{body}, {1}, 1, false});
    Manager manager(c.circle);
    ASSERT_EQ(manager->ComputeSolutions(), S_OK);
    ClearJournal();
    // Dropping this handle releases the manager. The body must be discarded at that point, without
    // any clear or new computation having been asked for.
    manager = nullptr;
    EXPECT_EQ(Discarded(), std::vector<const void*>{body.get()});
}

// --- circles ---

TEST_F(MultipleSolutionsTest, TwoPointCircleTakesAndFindsItsOrientation)
{
    const KVRKindCircle c = Circle(2);
    const Manager manager = Computed(c.circle, {1, -1}, 2);
    // Solution 2 has the descriptor -1, so recording it writes -1 as the circle's orientation.
    // Reading then compares that -1 with 1 and -1 and finds number 2 again.
    EXPECT_EQ(manager->SetCurrentSolution(2), S_OK);
    int orientation = 0;
    KVRIWFXCircle2PointsRad_var(c.circle)->GetOrientation(orientation);
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(Current(manager), 2);
    EXPECT_EQ(manager->SetCurrentSolution(3), E_FAIL);
}

// The feature: Orientation -1, Orientation2 +1, TangentOrientation -1, TangentOrientation2 +1,
// IndexSol 2, BeginOfCircle 3. Descriptor 1 differs in the second pair only, descriptor 2 is exact.
TEST_F(MultipleSolutionsTest, BitangentAndCentreTangentCirclesCompareByTheirElement)
{
    // Both kinds use six numbers per solution: the two orientations, the two tangent orientations,
    // the index and the begin. The element's dimension decides whether the second pair counts when
    // comparing. With a point (0), descriptor 1 matches first; with a line (1), it fails on the
    // second pair and descriptor 2 is found. For kind 4 the dimension also decides whether the
    // second pair is written, while kind 7 writes six entries either way, second pair first.
    const struct {
        int kind;
        const char* element;
        int dimension;
        int current;
        std::vector<std::string> written;
    } cases[] = {
        {4, "Element2", 0, 1, {"Orientation", "TangentOrientation", "IndexSol", "BeginOfCircle"}},
        {4,
         "Element2",
         1,
         2,
         {"Orientation", "TangentOrientation", "Orientation2", "TangentOrientation2", "IndexSol",
          "BeginOfCircle"}},
        {7,
         "Element1",
         0,
         1,
         {"Orientation2", "TangentOrientation2", "Orientation", "TangentOrientation", "IndexSol",
          "BeginOfCircle"}},
        {7,
         "Element1",
         1,
         2,
         {"Orientation2", "TangentOrientation2", "Orientation", "TangentOrientation", "IndexSol",
          "BeginOfCircle"}},
    };
    for (const auto& k : cases) {
        const KVRKindCircle c = Circle(k.kind);
        const KVRISpecObject_var element = Make(k.dimension == 1 ? "WFXLine" : "WFXPoint");
        // The dimension is scripted, because it is what the manager's choice turns on. The feature
        // type made above merely agrees with it.
        ScriptHigherDimension(element, k.dimension);
        PlantObject(c.typeObject, k.element, element);
        PlantBoolean(c.typeObject, "Orientation", true);
        PlantBoolean(c.typeObject, "TangentOrientation", true);
        PlantInteger(c.typeObject, "IndexSol", 2);
        PlantInteger(c.typeObject, "BeginOfCircle", 3);
        // Twelve numbers make two solutions of six. The first is -1, -1, -1, -1, 2, 3 and the
        // second -1, 1, -1, 1, 2, 3, so they part at the second orientation and the second tangent
        // orientation.
        const Manager manager = Computed(c.circle, {-1, -1, -1, -1, 2, 3, -1, 1, -1, 1, 2, 3}, 2);
        EXPECT_EQ(Current(manager), k.current) << k.kind << " " << k.dimension;

        // Recording the other solution writes every entry that counts, in the kind's order.
        PlantBoolean(c.typeObject, "Orientation", false);
        // The feature is reset to values that differ from solution 1 in each entry, so each
        // recorded value is a real change.
        PlantBoolean(c.typeObject, "Orientation2", false);
        PlantBoolean(c.typeObject, "TangentOrientation", false);
        PlantBoolean(c.typeObject, "TangentOrientation2", false);
        PlantInteger(c.typeObject, "IndexSol", 0);
        PlantInteger(c.typeObject, "BeginOfCircle", 0);
        // Tracing starts after the planting above, so the journal holds the manager's own writes
        // and none of the test's.
        TraceStore(true);
        ClearJournal();
        EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
        TraceStore(false);
        EXPECT_EQ(WrittenAttributes(), k.written) << k.kind << " " << k.dimension;
    }
}

TEST_F(MultipleSolutionsTest, BitangentPointAndTritangentCirclesRoundTrip)
{
    // Kind 5 takes six numbers per solution and kind 6 takes eight, so 18 and 24 numbers both make
    // three solutions. For kind 6 the second one starts at the ninth number: -1, 1, -1, 1, -1, 1,
    // 2, 0.
    const struct {
        int kind;
        std::vector<int> descriptors;
    } cases[] = {
        {5, {1, 1, 1, 1, 1, 1, -1, 1, -1, 1, 2, 0, 1, -1, 1, -1, 2, 5}},
        {6, {1, 1, 1, 1, 1, 1, 1, 1, -1, 1, -1, 1, -1, 1, 2, 0, 1, -1, 1, -1, 1, -1, 2, 5}},
    };
    for (const auto& k : cases) {
        const Manager manager = Computed(Circle(k.kind).circle, k.descriptors, 3);
        // Solution 1 comes last, so it has to replace the values of solution 3 and cannot pass
        // just because a new circle happens to match it.
        for (int chosen : {2, 3, 1}) {
            EXPECT_EQ(manager->SetCurrentSolution(chosen), S_OK) << k.kind;
            EXPECT_EQ(Current(manager), chosen) << k.kind;
        }
    }
}

TEST_F(MultipleSolutionsTest, ACircleKindWithoutSolutionsAnswersNeither)
{
    // The preview answers two solutions and the computation succeeds, but kind 0 has no entry to
    // compare or write, so both calls fail.
    const Manager manager = Computed(Circle(0).circle, {1, -1}, 2);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
    EXPECT_EQ(manager->SetCurrentSolution(1), E_FAIL);
}

// A kind changed since the computation lays its descriptors out otherwise: reading them with the
// new width would read past the array and write garbage.
TEST_F(MultipleSolutionsTest, AKindChangedSinceTheComputationAnswersNeither)
{
    const KVRKindCircle c = Circle(2);
    const Manager manager = Computed(c.circle, {1, -1}, 2);
    // Kind 2 uses one number per solution and kind 6 uses eight. Read with the new width, solution
    // 2 would be numbers 9 to 16 of an array that holds two.
    PlantInteger(c.circle, "Type", 6);
    PlantObject(c.circle, "TypeObject", factory_->CreateCircleTypeObject(6));
    TraceStore(true);
    ClearJournal();
    EXPECT_EQ(manager->SetCurrentSolution(2), E_FAIL);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
    TraceStore(false);
    // The call must fail before its first write. A failure noticed part-way would leave some
    // attributes of the new type object changed.
    EXPECT_TRUE(WrittenAttributes().empty());
    // Computing again takes the new layout.
    PreviewScript script{{MakeBody(container_)}, {1, 1, 1, -1, 1, 1, 4, 0}, 1, false};
    // The same manager is kept and just the preview is replaced, which shows that computing again
    // is enough to recover. The eight numbers are one solution of kind 6.
    AttachPreview(c.circle, script);
    ASSERT_EQ(manager->ComputeSolutions(), S_OK);
    EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
    EXPECT_EQ(Current(manager), 1);
}

// --- the two sign rules ---

TEST_F(MultipleSolutionsTest, OrientationEntriesAreSignedByTheManagersRule)
{
    // Circles and corners go by the sign: 0 gives 1 and -2 gives -1. Lines give 1 for -2 as well,
    // although -1 is kept as -1 in the line tests below. The two rules must not be merged.
    const struct {
        const char* manager;
        int entry;
        int written;
    } cases[] = {
        {"circle", 0, 1},   {"circle", -2, -1}, {"corner", 0, 1},
        {"corner", -2, -1}, {"line", 0, 1},     {"line", -2, 1},
    };
    for (const auto& k : cases) {
        const std::string which = k.manager;
        int read = 0;
        if (which == "circle") {
            const KVRKindCircle c = Circle(2);
            // The orientation is first set to the opposite of what is expected, so a recording
            // that wrote nothing would be caught. The corner branch does the same.
            KVRIWFXCircle2PointsRad_var(c.circle)->SetOrientation(-k.written);
            const Manager manager = Computed(c.circle, {k.entry}, 1);
            EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
            KVRIWFXCircle2PointsRad_var(c.circle)->GetOrientation(read);
        } else if (which == "corner") {
            const KVRISpecObject_var corner = Make("WFXCorner");
            KVRIWFXCorner_var(corner)->SetOrientation1(-k.written);
            const Manager manager = Computed(corner, {k.entry, 1, 1, 1, 1, 1}, 1);
            EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
            KVRIWFXCorner_var(corner)->GetOrientation1(read);
        } else {
            const KVRISpecObject_var line = Line(5);
            // A line of kind 5 takes five numbers. Just the first is under test, and it ends up as
            // the first bitangent orientation.
            const Manager manager = Computed(line, {k.entry, 1, 1, 1, 2}, 1);
            EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
            read = LineOf(line).biTangentOrientations[0];
        }
        EXPECT_EQ(read, k.written) << k.manager << " " << k.entry;
    }
}

// --- corners ---

TEST_F(MultipleSolutionsTest, ACornerWithoutSolutionIndexIsToldByItsOrientations)
{
    const KVRISpecObject_var corner = Make("WFXCorner");
    const KVRIWFXCorner_var c(corner);
    c->SetOrientation1(1);
    c->SetOrientation2(-1);
    // The six numbers are two orientations, two tangent orientations, the index and the begin.
    // Solutions 1 and 2 both start with 1, -1 as the corner does, and the first match wins.
    // Solution 1 is found although its index 5 and begin 6 are not on the corner yet.
    const Manager manager = Computed(corner, {1, -1, -1, -1, 5, 6, 1, -1, 1, 1, 0, 0, -1, -1, 1, 1, 0, 0}, 3);
    EXPECT_EQ(Current(manager), 1);
    // With an index chosen, all six count.
    c->SetIndexSol(5);
    c->SetBeginOfCorner(6);
    c->SetTangentOrientation1(-1);
    c->SetTangentOrientation2(-1);
    EXPECT_EQ(Current(manager), 1);
    // With index 5 set, solution 1 now fails on its fourth number, -1 against 1. Solutions 2 and 3
    // have index 0, so none is left to match.
    c->SetTangentOrientation2(1);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
}

TEST_F(MultipleSolutionsTest, ACornerKeepsItsIndexAndBeginWhereTheDescriptorHasNone)
{
    const KVRISpecObject_var corner = Make("WFXCorner");
    const KVRIWFXCorner_var c(corner);
    // Values are planted that appear in neither descriptor, so a kept value can be told from a
    // recorded one.
    c->SetIndexSol(7);
    c->SetBeginOfCorner(8);
    // Solution 1 has 0 for index and begin, which means it has none: 7 and 8 stay, but the
    // orientations are still written. Solution 2 has 3 and 4, which replace them.
    const Manager manager = Computed(corner, {-1, -1, -1, -1, 0, 0, 1, 1, 1, 1, 3, 4}, 2);
    EXPECT_EQ(manager->SetCurrentSolution(1), S_OK);
    int index = 0;
    int begin = 0;
    int orientation = 0;
    c->GetIndexSol(index);
    c->GetBeginOfCorner(begin);
    c->GetTangentOrientation2(orientation);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(begin, 8);
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(manager->SetCurrentSolution(2), S_OK);
    c->GetIndexSol(index);
    c->GetBeginOfCorner(begin);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(begin, 4);
}

// --- lines ---

TEST_F(MultipleSolutionsTest, LinesRoundTripByKind)
{
    // Kinds 2 and 6 take one number per solution and kind 5 takes five. In the row for kind 6, 0
    // is a choice like the others and must be found again as solution 3.
    const struct {
        int kind;
        std::vector<int> descriptors;
    } cases[] = {
        {2, {4, 7, 9}},
        {5, {1, 1, 1, 1, 0, -1, 1, -1, 1, 2, 1, -1, 1, -1, 3}},
        {6, {2, 1, 0}},
    };
    for (const auto& k : cases) {
        const KVRISpecObject_var line = Line(k.kind);
        const Manager manager = Computed(line, k.descriptors, 3);
        for (int chosen : {2, 3, 1}) {
            EXPECT_EQ(manager->SetCurrentSolution(chosen), S_OK) << k.kind;
            EXPECT_EQ(Current(manager), chosen) << k.kind;
        }
    }
    // The round trip alone would pass if two entries were swapped in both directions. This reads
    // the table itself: of 1, -1, 1, -1, 2, the second number becomes the second orientation and
    // the last the index.
    const kvr::LineTable bitangent = [&] {
        const KVRISpecObject_var line = Line(5);
        const Manager manager = Computed(line, {1, -1, 1, -1, 2}, 1);
        manager->SetCurrentSolution(1);
        return LineOf(line);
    }();
    EXPECT_EQ(bitangent.biTangentIndex, 2);
    EXPECT_EQ(bitangent.biTangentOrientations[1], -1);

    // Lines of kind 3 have no layout, so both calls fail even though two solutions were computed.
    const Manager other = Computed(Line(3), {1, 2}, 2);
    EXPECT_EQ(other->SetCurrentSolution(1), E_FAIL);
    EXPECT_EQ(Current(other, E_FAIL), 0);
}

// --- sweeps ---

TEST_F(MultipleSolutionsTest, SweepsRoundTripByKindAndMode)
{
    // The width follows kind and mode together. Kind 1 takes three numbers in mode 5 and five in
    // mode 7; kind 2 takes three in mode 8 and one in mode 3.
    const struct {
        int kind;
        int mode;
        std::vector<int> descriptors;
        int count;
    } cases[] = {
        {1, 5, {1, -1, 2, -1, 1, 3}, 2},
        {1, 7, {1, -1, 1, -1, 2, -1, 1, -1, 1, 3}, 2},
        {2, 8, {1, -1, 2, -1, 1, 3}, 2},
        {2, 3, {4, 6}, 2},
    };
    for (const auto& k : cases) {
        const KVRKindSweep s = Sweep(k.kind);
        // The mode is planted before the computation, so that computing, recording and reading all
        // see the same layout.
        PlantInteger(s.typeObject, "Mode", k.mode);
        const Manager manager = Computed(s.sweep, k.descriptors, k.count);
        for (int chosen : {2, 1}) {
            EXPECT_EQ(manager->SetCurrentSolution(chosen), S_OK) << k.kind << "/" << k.mode;
            EXPECT_EQ(Current(manager), chosen) << k.kind << "/" << k.mode;
        }
    }
}

TEST_F(MultipleSolutionsTest, SweepsWithoutALayoutOrAChoiceAnswerNoCurrentSolution)
{
    const KVRKindSweep circleInMode5 = Sweep(2, "Sweep.5");
    // Mode 5 has a layout for kind 1 but none for kind 2, so the mode alone must not be used to
    // pick one.
    PlantInteger(circleInMode5.typeObject, "Mode", 5);
    const Manager unhandled = Computed(circleInMode5.sweep, {1, 1, 1}, 1);
    EXPECT_EQ(unhandled->SetCurrentSolution(1), E_FAIL);
    EXPECT_EQ(Current(unhandled, E_FAIL), 0);

    // The three-number getter fails on an unvalued choice: no solution, not a match on its defaults.
    const KVRKindSweep unchosen = Sweep(2, "Sweep.8");
    PlantInteger(unchosen.typeObject, "Mode", 8);
    const Manager manager = Computed(unchosen.sweep, {0, 0, 1}, 1);
    EXPECT_EQ(Current(manager, E_FAIL), 0);
}

// The module's rule: a refused write fails the recording, whichever manager records.
TEST_F(MultipleSolutionsTest, ARefusedInnerSetterIsReturned)
{
    const KVRKindSweep s = Sweep(1);
    PlantInteger(s.typeObject, "Mode", 5);
    const Manager sweep = Computed(s.sweep, {1, -1, 2}, 1);
    // Writes are refused after the computation, so the failure can come from nothing but the
    // recording.
    SetRefuseWrites(s.typeObject, "Choice", true);
    EXPECT_EQ(sweep->SetCurrentSolution(1), E_FAIL);

    const KVRKindCircle c = Circle(2);
    const Manager circle = Computed(c.circle, {-1}, 1);
    SetRefuseWrites(c.typeObject, "Orientation", true);
    EXPECT_EQ(circle->SetCurrentSolution(1), E_FAIL);

    const KVRISpecObject_var corner = Make("WFXCorner");
    const Manager cornerManager = Computed(corner, {-1, 1, 1, 1, 1, 1}, 1);
    SetRefuseWrites(corner, "Orientation1", true);
    EXPECT_EQ(cornerManager->SetCurrentSolution(1), E_FAIL);

    const KVRISpecObject_var line = Line(6);
    kvr::LineTable refusing = LineOf(line);
    // A line has no attribute to refuse here, so its table is told to make the setters fail. The
    // table must be planted again for the change to reach the feature.
    refusing.setResult = E_FAIL;
    PlantLine(line, refusing);
    const Manager lineManager = Computed(line, {3}, 1);
    EXPECT_EQ(lineManager->SetCurrentSolution(1), E_FAIL);
    // The descriptor asked for 3. The choice still reads 0, so the refused setter left nothing
    // behind.
    EXPECT_EQ(LineOf(line).bisectingChoice, 0);
}

} // namespace

// Grid set listings: the sides walked from the outermost faces along the references, the zero face
// apart; the outermost faces among the subsets, shown or not; the lists emptied without deleting;
// and the older single-subset layout migrated once.

#include "KVRGridFixture.h"
#include "KVRPlatformTestGrids.h"
#include "KVRPlatformTestGroupResult.h"

namespace {

using namespace KVRPlatformTest;

// The listings are turned into short strings, so that one comparison covers faces, order and
// offsets together. GridListings holds those formatters and serves the tests of sound, broken,
// partly hidden and cleared grids. GridStepLayout derives from it and rebuilds a grid in the older
// layout, which a call for the extreme faces then migrates. Sides and Extremes hand the call's
// HRESULT back through a reference, so hr is checked in a statement after the one that runs the
// helper.
class GridListings : public KVRGridFixture {
protected:
    static KVRIWFXGridSet_var Set(const Grid& g) { return g.As<KVRIWFXGridSet>(); }
    static std::string Names(const KVRListValKVRISpecObject_var& faces)
    {
        std::string text;
        for (const KVRISpecObject_var& f : faces)
            text += (text.empty() ? "" : " ") + Name(f);
        return text;
    }
    static std::string Numbers(const KVRRawColldouble& values)
    {
        std::string text;
        for (int i = 1; i <= values.Size(); ++i)
            text += (text.empty() ? "" : " ") + Text(values[i]);
        return text;
    }
    // ListSideFacesWithOffsets as "(negatives : offsets) zero (positives : offsets)".
    static std::string Sides(const KVRIWFXGridSet_var& set, HRESULT& hr)
    {
        KVRListValKVRISpecObject_var negatives, positives;
        KVRIWFXGridFace_var zero;
        KVRRawColldouble negativeOffsets, positiveOffsets;
        hr = set->ListSideFacesWithOffsets(negatives, zero, positives, negativeOffsets, positiveOffsets);
        return "(" + Names(negatives) + " : " + Numbers(negativeOffsets) + ") " +
               (zero ? Name(KVRISpecObject_var(zero)) : "-") + " (" + Names(positives) + " : " +
               Numbers(positiveOffsets) + ")";
    }
    static std::string Extremes(const KVRIWFXGridSet_var& set, bool shown, HRESULT& hr)
    {
        KVRISpecObject_var negative, positive;
        // The offsets start at 9, so an expected "null@0" shows that the call itself wrote the 0.
        double negativeOffset = 9, positiveOffset = 9;
        hr = shown ? set->GetExtremeShownFaces(negative, positive, negativeOffset, positiveOffset)
                   : set->GetExtremeFaces(negative, positive, negativeOffset, positiveOffset);
        return Name(negative) + "@" + Text(negativeOffset) + " " + Name(positive) + "@" +
               Text(positiveOffset);
    }
};

// The side lists run outward from the zero face, so the negatives read -1 then -2, while
// ListFacesWithOffsets gives one ascending run from -2 to 1. Where a side has no face, the zero
// face is that side's extreme, at offset 0.
TEST_F(GridListings, SidesFacesAndExtremes)
{
    struct Row {
        const char* what;
        std::vector<FaceSpec> layout;
        const char* sides;
        const char* faces; // ListFacesWithOffsets
        const char* extremes;
    };
    // In the row without a zero face, F4 shares subset N with F-1.5 but references F2.5 in P. It
    // still follows F2.5 among the positives, because the references and not the subsets decide
    // the side and the order.
    const Row rows[] = {
        {"both sides",
         {{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "A"}},
         "(F-1 F-2 : -1 -2) F0 (F1 : 1)",
         "F-2 F-1 F0 F1 : -2 -1 0 1",
         "F-2@-2 F1@1"},
        {"zero face only", {{0, "A"}}, "( : ) F0 ( : )", "F0 : 0", "F0@0 F0@0"},
        {"zero face before the positives' subset",
         {{0, "A"}, {1, "B"}, {2, "B"}},
         "( : ) F0 (F1 F2 : 1 2)",
         "F0 F1 F2 : 0 1 2",
         "F0@0 F2@2"},
        {"positives' subset first, empty subset last",
         {{1, "B"}, {2, "B"}, {0, "A"}},
         "( : ) F0 (F1 F2 : 1 2)",
         "F0 F1 F2 : 0 1 2",
         "F0@0 F2@2"},
        {"no zero face",
         {{-1.5, "N"}, {2.5, "P"}, {4, "N"}},
         "(F-1.5 : -1.5) - (F2.5 F4 : 2.5 4)",
         "F-1.5 F2.5 F4 : -1.5 2.5 4",
         "F-1.5@-1.5 F4@4"},
        {"no face", {}, "( : ) - ( : )", " : ", "null@0 null@0"},
    };
    for (const Row& r : rows) {
        const Grid& g = BuildGrid(r.layout);
        // The row's text switches this setup on: reworded without "empty subset", the row would no
        // longer get its faceless subset.
        if (std::string(r.what).find("empty subset") != std::string::npos) {
            const KVRISpecObject_var empty = Make("WFXGridSubset");
            PlantEmptyList(empty, "Faces");
            KVRGridBuild::Append(g.set, "Subsets", empty);
        }
        const KVRIWFXGridSet_var set = Set(g);
        HRESULT hr = E_NOTIMPL;
        EXPECT_EQ(Sides(set, hr), r.sides) << r.what;
        EXPECT_EQ(hr, S_OK) << r.what;
        KVRListValKVRISpecObject_var faces, plain;
        KVRRawColldouble offsets;
        EXPECT_EQ(set->ListFacesWithOffsets(faces, offsets), S_OK) << r.what;
        EXPECT_EQ(Names(faces) + " : " + Numbers(offsets), r.faces) << r.what;
        EXPECT_EQ(set->ListFaces(plain), S_OK) << r.what;
        EXPECT_EQ(Names(plain), Names(faces)) << r.what;
        EXPECT_EQ(Extremes(set, false, hr), r.extremes) << r.what;
        EXPECT_EQ(Extremes(set, true, hr), r.extremes) << r.what << " (all shown)";
    }
}

// Each row damages one link or entry, yet the whole listing must fail: with F-1's reference off
// the faces, the intact chain of F1 and F2 is not returned either.
TEST_F(GridListings, BrokenChainsClearEveryOut)
{
    struct Row {
        const char* what;
        void (*apply)(const Grid&);
    };
    const Row rows[] = {
        {"chain loops", [](const Grid& g) { PlantObject(g.Face(1), "Reference", g.Face(2)); }},
        {"reference off the faces", [](const Grid& g) { PlantObject(g.Face(-1), "Reference", g.set); }},
        {"empty reference", [](const Grid& g) { PlantUnvalued(g.Face(2), "Reference"); }},
        {"no origin", [](const Grid& g) { PlantUnvalued(g.set, "Origin"); }},
        {"subset entry that is none", [](const Grid& g) { PlantObject(g.set, "Subsets", g.origin); }},
    };
    for (const Row& r : rows) {
        const Grid& g = BuildGrid({{-1, "A"}, {0, "A"}, {1, "A"}, {2, "B"}});
        r.apply(g);
        const KVRIWFXGridSet_var set = Set(g);
        HRESULT hr = S_OK;
        EXPECT_EQ(Sides(set, hr), "( : ) - ( : )") << r.what;
        EXPECT_EQ(hr, E_FAIL) << r.what;
        KVRListValKVRISpecObject_var faces;
        // The list is seeded with an entry, so a size of 0 proves that the failing call cleared
        // it.
        faces.Append(g.origin);
        EXPECT_EQ(set->ListFaces(faces), E_FAIL) << r.what;
        EXPECT_EQ(faces.Size(), 0) << r.what;
    }
}

TEST_F(GridListings, ShownExtremesSkipHiddenFaces)
{
    const Grid& g = BuildGrid({{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}, {3, "C"}});
    const KVRIWFXGridSet_var set = Set(g);
    HRESULT hr = E_NOTIMPL;
    // With F-2 and F3 hidden, the next shown face inward takes over on each side: F-1 and F2.
    SetShown(g.Face(-2), false);
    SetShown(g.Face(3), false);
    EXPECT_EQ(Extremes(set, true, hr), "F-1@-1 F2@2");
    EXPECT_EQ(hr, S_OK);
    for (double offset : {-1.0, 1.0, 2.0})
        SetShown(g.Face(offset), false);
    EXPECT_EQ(Extremes(set, true, hr), "F0@0 F0@0") << "the zero face stands for both sides";
    // With nothing shown, both faces come back null at offset 0, while the unfiltered call ignores
    // visibility and still finds F-2 and F3.
    SetShown(g.Face(0), false);
    EXPECT_EQ(Extremes(set, true, hr), "null@0 null@0");
    EXPECT_EQ(Extremes(set, false, hr), "F-2@-2 F3@3");
}

TEST_F(GridListings, ClearingEmptiesTheListsAndDeletesNothing)
{
    const Grid& g = BuildGrid({{-1, "A"}, {0, "A"}, {1, "B"}});
    const KVRIWFXGridSet_var set = Set(g);
    const KVRISpecObject_var step = Object(g.set, "Offsets", 1);
    // Without its attribute setter B cannot be emptied, so the call must fail with the step still
    // listed. Once access is back, the same call finishes the clearing.
    SetNoAttrSet(g.subsets.at("B"), true);
    EXPECT_EQ(set->ClearFacesAndSteps(), E_FAIL);
    EXPECT_EQ(Count(g.subsets.at("B"), "Faces"), 1);
    EXPECT_EQ(Count(g.set, "Offsets"), 1) << "stops before the steps";
    SetNoAttrSet(g.subsets.at("B"), false);
    EXPECT_EQ(set->ClearFacesAndSteps(), S_OK);
    for (const auto& [name, subset] : g.subsets)
        EXPECT_EQ(Count(subset, "Faces"), 0) << name;
    EXPECT_EQ(Count(g.set, "Offsets"), 0);
    for (const auto& [offset, face] : g.faces)
        EXPECT_FALSE(IsDeleted(face)) << offset;
    EXPECT_FALSE(IsDeleted(step));
}

class GridStepLayout : public GridListings {
protected:
    void TearDown() override
    {
        // Both handles are let go before the base teardown runs, so this class holds no feature
        // through it.
        step_ = subset_ = nullptr;
        GridListings::TearDown();
    }
    // The older layout: one subset listing its faces outward (0, 1, -1, 2, -2), the step parameter in
    // its "Step", none in "Offsets".
    const Grid& BuildOlder()
    {
        const Grid& g = BuildGrid({{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "A"}, {2, "A"}});
        step_ = Object(g.set, "Offsets", 1);
        // The checker accepts a listed step only when it is switched off. Here the parameter is
        // switched on, so the migration has to switch it off for CheckGrid to pass afterwards.
        KVRIKpvParm_var(step_)->SetInapplicable(0);
        KVRIKpvParm_var(step_)->SetEnabled(1);
        PlantEmptyList(g.set, "Offsets");
        subset_ = g.subsets.at("A");
        PlantEmptyList(subset_, "Faces");
        for (double offset : {0.0, 1.0, -1.0, 2.0, -2.0})
            PlantObject(subset_, "Faces", g.Face(offset));
        PlantDynamic(subset_, "Step", kvr::schema::ValueClass::Object, tk_specobject, step_);
        AttachRedraw(g.set);
        AttachRedraw(subset_);
        // Clearing the journal last makes the redraw counts in the tests start from the finished
        // older layout.
        ClearJournal();
        return g;
    }
    KVRISpecObject_var step_, subset_;
};

// Asking for the extremes is what sets the migration off. Afterwards the very same parameter, not
// a copy, is listed in "Offsets" and owned by the grid set.
TEST_F(GridStepLayout, MigratedOnce)
{
    const Grid& g = BuildOlder();
    const KVRIWFXGridSet_var set = Set(g);
    HRESULT hr = E_NOTIMPL;
    EXPECT_EQ(Extremes(set, false, hr), "F-2@-2 F2@2");
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(Layout(g.set), "A:-2 A:-1 A:0 A:1 A:2");
    ASSERT_EQ(Count(g.set, "Offsets"), 1);
    EXPECT_EQ(Object(g.set, "Offsets", 1), step_);
    EXPECT_EQ(StateOf(subset_, "Step"), State::Unvalued);
    EXPECT_EQ(Owner(step_), g.set);
    // Positions count from 1. The subset's children must follow the new ascending order as well:
    // F-2 first and F2 fifth, although the older list began with F0.
    EXPECT_EQ(KVRIDescendants_var(g.set)->GetChildPosition(step_.get()), 1);
    EXPECT_EQ(KVRIDescendants_var(subset_)->GetChildPosition(g.Face(-2).get()), 1);
    EXPECT_EQ(KVRIDescendants_var(subset_)->GetChildPosition(g.Face(2).get()), 5);
    EXPECT_EQ(JournalCount("KVRIRedrawEvent::Redraw"), 2);
    EXPECT_EQ(CheckGrid(g.set), "");

    // The second call, through the shown variant, finds "Step" already unvalued, so it must add no
    // second entry and cause no further redraw.
    EXPECT_EQ(Extremes(set, true, hr), "F-2@-2 F2@2");
    EXPECT_EQ(Count(g.set, "Offsets"), 1);
    EXPECT_EQ(JournalCount("KVRIRedrawEvent::Redraw"), 2) << "nothing left to migrate";
}

// The migration has to take the parameter out of the subset, so a refused write to "Step" fails
// the whole call with null faces and zero offsets.
TEST_F(GridStepLayout, StepKeptWhereItCannotBeTakenOut)
{
    const Grid& g = BuildOlder();
    const KVRIWFXGridSet_var set = Set(g);
    SetRefuseWrites(subset_, "Step", true);
    HRESULT hr = E_NOTIMPL;
    // The second round would expose an "Offsets" entry left behind by the first failure.
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(Extremes(set, false, hr), "null@0 null@0") << call;
        EXPECT_EQ(hr, E_FAIL) << call;
        EXPECT_EQ(Count(g.set, "Offsets"), 0) << call << ": the parameter is not listed twice";
        EXPECT_EQ(Object(subset_, "Step"), step_) << call;
    }
    // A failed attempt must leave the grid fit for a later one: once the write is allowed, the
    // next call migrates it.
    SetRefuseWrites(subset_, "Step", false);
    EXPECT_EQ(Extremes(set, false, hr), "F-2@-2 F2@2");
    EXPECT_EQ(Count(g.set, "Offsets"), 1);
}

} // namespace

// The grid set's bulk edit from signed offsets and names: the faces kept, removed and made, their
// subsets, the step parameters shared within the resolution, the event bracket and the aliases;
// and one face's step.

#include "KVRError.h"
#include "KVRGeoFactory.h"
#include "KVRGridFixture.h"
#include "KVRIAlias.h"
#include "KVRPlatformTestGrids.h"
#include "KVRPlatformTestGroupResult.h"

#include <cmath>
#include <limits>

namespace {

using namespace KVRPlatformTest;

// Edits are journalled for the length of each test, so the tests can count events, event mode
// changes and alias writes as well as compare the resulting grid.
class GridSetOffsets : public KVRGridFixture {
protected:
    void SetUp() override
    {
        KVRGridFixture::SetUp();
        kvr::SetJournalEdits(true);
    }
    void TearDown() override
    {
        // The switch is not a fixture member and would outlast the test, so it is turned off here.
        kvr::SetJournalEdits(false);
        KVRGridFixture::TearDown();
    }

    static KVRIWFXGridSet_var Set(const Grid& g) { return g.As<KVRIWFXGridSet>(); }

    // The two lists are paired by position. Their lengths are not compared here, so a mismatch
    // reaches SetOffsets and is judged there.
    static HRESULT Offsets(const Grid& g, std::vector<double> offsets, std::vector<std::string> names)
    {
        KVRRawColldouble o;
        for (double v : offsets)
            o.Append(v);
        KVRListValKVRUnicodeString n;
        for (const std::string& s : names)
            n.Append(KVRUnicodeString(s));
        return Set(g)->SetOffsets(o, n);
    }

    // The faces' aliases in "Subsets" and "Faces" order.
    static std::string Aliases(const KVRISpecObject_var& set)
    {
        std::string text;
        for (int i = 1; i <= Count(set, "Subsets"); ++i) {
            const KVRISpecObject_var subset = Object(set, "Subsets", i);
            for (int j = 1; subset && j <= Count(subset, "Faces"); ++j) {
                const KVRIAlias_var alias{Object(subset, "Faces", j)};
                if (!text.empty()) text += ' ';
                // A face without an alias interface shows as a question mark, so it cannot drop
                // out of the text unnoticed.
                text += alias ? alias->GetAlias().str() : "?";
            }
        }
        return text;
    }

    // The distinct step parameters the faces hold.
    static std::set<const KVRBaseUnknown*> StepsInUse(const KVRISpecObject_var& set)
    {
        // Keyed by identity, so faces sharing a parameter count once, and faces without a step add
        // nothing. Comparing the size with the count of "Offsets" shows whether a listed step is
        // unused.
        std::set<const KVRBaseUnknown*> steps;
        for (int i = 1; i <= Count(set, "Subsets"); ++i) {
            const KVRISpecObject_var subset = Object(set, "Subsets", i);
            for (int j = 1; subset && j <= Count(subset, "Faces"); ++j)
                if (const KVRISpecObject_var step = Object(Object(subset, "Faces", j), "OffsetValue"))
                    steps.insert(KVRIdentity(step.get()));
        }
        return steps;
    }

    static int Events(const char* name)
    {
        int n = 0;
        // The event name is the second recorded argument; the size check keeps shorter entries
        // from being read past their end.
        for (const kvr::JournalEntry& e : Journal())
            if (e.service == "KVRIModelEvents::SendEvent" && e.args.size() > 1 && e.args[1] == name) ++n;
        return n;
    }

    // A grid set whose part hears of its edits, in event mode `mode`.
    Grid& EventedGrid(const std::vector<FaceSpec>& specs, int mode = 5)
    {
        Grid& g = BuildGrid(specs);
        AttachPartFeature(container_, mode);
        AttachModelEvents(g.set);
        // Cleared last, so the counts cover only the edit the test makes and not the building of
        // the grid.
        ClearJournal();
        return g;
    }
};

TEST_F(GridSetOffsets, FacesAreMadeThenKeptRemovedAndMovedBetweenSubsets)
{
    Grid& g = EventedGrid({});
    // The steps are measured outward from 0.0: -2 to -1, -1 to 0, 0 to 1 and 1 to 2. All are 1, so
    // one parameter serves four faces, and the face at 0 needs none.
    ASSERT_EQ(Offsets(g, {-2, -1, 0, 1, 2}, {"A", "A", "A", "B", "B"}), S_OK);
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Layout(g.set), "A:-2 A:-1 A:0 B:1 B:2");
    EXPECT_EQ(Aliases(g.set), "A.-2 A.-1 A.0 B.1 B.2");
    EXPECT_EQ(Count(g.set, "Offsets"), 1);
    EXPECT_EQ(StepsInUse(g.set).size(), 1u) << "the four unit steps share one parameter";
    EXPECT_EQ(PartEventMode(container_), 5);
    EXPECT_EQ(Events("KVRModify"), 1);
    // One call changes the part's event mode for the edit and one puts it back, so the mode reads
    // 5 again afterwards.
    EXPECT_EQ(JournalCount("KVRITqcPartModelEventManagement::SetEventMode"), 2);

    // These are taken before the second edit, to prove that faces and parameters are reused and
    // not made anew.
    const KVRISpecObject_var minusOne = Object(Object(g.set, "Subsets", 1), "Faces", 2);
    const KVRISpecObject_var unit = Object(g.set, "Offsets", 1);
    const KVRISpecObject_var one = Object(Object(g.set, "Subsets", 2), "Faces", 1);
    ClearJournal();
    // The offsets -2 and 2 disappear and 3 is new. The face at 1 is moved from B to A for it,
    // which empties B. The steps are now 1, from 0 to -1, and 3, from 0 to 3, hence two
    // parameters.
    ASSERT_EQ(Offsets(g, {-1, 0, 3}, {"A", "A", "A"}), S_OK);
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Layout(g.set), "A:-1 A:0 A:3");
    EXPECT_EQ(Count(g.set, "Subsets"), 1) << "subset B is gone";
    EXPECT_EQ(Object(Object(g.set, "Subsets", 1), "Faces", 1), minusOne);
    EXPECT_EQ(Object(Object(g.set, "Subsets", 1), "Faces", 3), one) << "the face at 1 moved out to 3";
    EXPECT_EQ(Object(minusOne, "OffsetValue"), unit) << "the unit step stays in use";
    EXPECT_NE(Object(one, "OffsetValue"), unit);
    EXPECT_EQ(Count(g.set, "Offsets"), 2);
    // The alias number is the signed rank counted from 0.0, not the offset: the face at 3 is the
    // first positive one and is called A.1.
    EXPECT_EQ(Aliases(g.set), "A.-1 A.0 A.1");
    EXPECT_EQ(PartEventMode(container_), 5);
    EXPECT_EQ(Events("KVRModify"), 1);
}

TEST_F(GridSetOffsets, RefusedCallsEditNothingButSetTheAliasesAgain)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        std::vector<double> offsets;
        std::vector<std::string> names;
        bool noPrivateFactory;
    };
    // Each row has one fault, and each gets a fresh grid so that no row depends on the one before.
    const Row rows[] = {
        {"sizes 3 and 2", {1, 2, 3}, {"A", "A"}, false},  {"a repeated offset", {1, 1}, {"A", "A"}, false},
        {"no private factory", {1, 2}, {"A", "A"}, true}, {"NaN", {1, nan}, {"A", "A"}, false},
        {"infinity", {-inf, 1}, {"A", "A"}, false},
    };
    for (const Row& r : rows) {
        Grid& g = EventedGrid({{-1, "S"}, {0, "S"}, {1, "S"}});
        const std::string before = Layout(g.set);
        // Called in every row with the row's own flag, and switched back before the grid is read.
        SetServiceOff(container_, IID_KVRIWFXPrivateFactory, r.noPrivateFactory);
        EXPECT_EQ(Offsets(g, r.offsets, r.names), E_INVALIDARG) << r.what;
        SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);
        EXPECT_EQ(Layout(g.set), before) << r.what;
        EXPECT_EQ(Count(g.set, "Offsets"), 1) << r.what;
        // The arguments are judged before the event bracket opens, so there is neither an event
        // nor a change of event mode.
        EXPECT_EQ(Events("KVRModify"), 0) << r.what;
        EXPECT_EQ(JournalCount("KVRITqcPartModelEventManagement::SetEventMode"), 0) << r.what;
        EXPECT_EQ(Aliases(g.set), "S.-1 S.0 S.1") << r.what;
        // One alias write for each of the three faces: the aliases are renewed even when the call
        // is refused.
        EXPECT_EQ(JournalCount("KVRIAlias::SetAlias"), 3) << r.what;
    }
}

TEST_F(GridSetOffsets, AFailedMoveLosesNoFaceAndRemovesNoSubset)
{
    // Mode 2 differs from the helper's default of 5, so the check below shows that the part's own
    // mode is put back.
    Grid& g = EventedGrid({{-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}}, 2);
    // The first subset takes no face: the merge fails, every face stays listed once where it was.
    SetRefuseWrites(g.subsets["A"], "Faces", true);
    // The faces at 1 and 2 would have to move from B to A. As A refuses them they must stay listed
    // in B, and B may not be removed as if it were empty.
    EXPECT_EQ(Offsets(g, {-1, 0, 1, 2}, {"A", "A", "A", "A"}), E_FAIL);
    SetRefuseWrites(g.subsets["A"], "Faces", false);
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Layout(g.set), "A:-1 A:0 B:1 B:2");
    EXPECT_EQ(Count(g.set, "Subsets"), 2);
    EXPECT_EQ(PartEventMode(container_), 2);
    // A failed edit still closes its bracket, so the event is sent once and the mode is restored.
    EXPECT_EQ(Events("KVRModify"), 1);
    EXPECT_EQ(Aliases(g.set), "A.-1 A.0 B.1 B.2");
}

TEST_F(GridSetOffsets, NamesSortAndTheZeroNameFallsBack)
{
    struct Row {
        const char* what;
        std::vector<FaceSpec> before;
        // This only asks for the extra check at the end of the loop; it does not influence how the
        // grid is built.
        bool noSubset;
        std::vector<double> offsets;
        std::vector<std::string> names;
        HRESULT expected;
        const char* layout;
        const char* aliases;
    };
    // Each name stays with its offset through the sorting, so {3, 2, 1} with {Z, Y, X} gives X:1
    // first. In the negatives row N comes before M because -1 is nearer 0.0, and -3 gets the alias
    // number -2 as the second negative face.
    const Row rows[] = {
        // Given in decreasing order; without a 0.0 entry the first face references the origin.
        {"decreasing positives", {}, false, {3, 2, 1}, {"Z", "Y", "X"}, S_OK, "X:1 Y:2 Z:3", "X.1 Y.2 Z.3"},
        {"negatives only", {}, false, {-1, -3}, {"N", "M"}, S_OK, "N:-1 M:-3", "N.-1 M.-2"},
        // An empty name with 0.0 takes the zero face away; the smallest positive names the first.
        {"empty zero name",
         {{-1, "S"}, {0, "S"}, {1, "S"}},
         false,
         {0, 2, 1, -1},
         {"", "Q", "P", "P"},
         S_OK,
         "P:-1 P:1 Q:2",
         "P.-1 P.1 Q.2"},
        // The smallest positive unnamed too: the negative nearest 0.0 names the first subset; the face
        // whose name no subset can bear stays there, and the edit fails.
        {"the smallest positive unnamed",
         {},
         false,
         {0, 1, -1},
         {"", "", "N"},
         E_FAIL,
         "N:-1 N:1",
         "N.-1 N.1"},
        {"everything removed", {{-1, "S"}, {0, "S"}, {1, "S"}}, false, {}, {}, S_OK, "", ""},
        // No subset and no name at all: nothing can hold a face.
        {"no subset, no name", {}, true, {}, {}, E_FAIL, "", ""},
    };
    for (const Row& r : rows) {
        Grid& g = BuildGrid(r.before);
        EXPECT_EQ(Offsets(g, r.offsets, r.names), r.expected) << r.what;
        EXPECT_EQ(CheckGrid(g.set), "") << r.what;
        EXPECT_EQ(Layout(g.set), r.layout) << r.what;
        EXPECT_EQ(Aliases(g.set), r.aliases) << r.what;
        if (r.noSubset) {
            EXPECT_EQ(Count(g.set, "Subsets"), 0) << r.what;
        }
    }
}

TEST_F(GridSetOffsets, StepsWithinTheResolutionShareOneParameterAndTinyOnesGetNone)
{
    // The offsets below are 1, 2.005, 3 and 5.005, which gives steps of 1, 1.005, 0.995 and 2.005.
    // The second and third each lie 0.005 from the first, within the resolution, and so use its
    // parameter; 2.005 does not.
    const double r = 0.01;
    Grid& g = BuildGrid({});
    GeoFactory(container_)->SetModelResolution(0, r);
    // Steps 1, 1 + r/2 and 1 - r/2 share one parameter; the step of 2 from 1 + 0.5r to 3 + 0.5r
    // gets its own.
    ASSERT_EQ(Offsets(g, {1, 2 + r / 2, 3, 5 + r / 2}, {"A", "A", "A", "A"}), S_OK);
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Count(g.set, "Offsets"), 2);
    EXPECT_EQ(StepsInUse(g.set).size(), 2u);

    Grid& h = BuildGrid({});
    GeoFactory(container_)->SetModelResolution(0, r);
    // The second step is only 0.005, below the resolution of 0.01. The face is still made, but it
    // holds no parameter, so the first step of 1 is the only one listed.
    ASSERT_EQ(Offsets(h, {1, 1 + r / 2}, {"A", "A"}), S_OK);
    const KVRISpecObject_var subset = Object(h.set, "Subsets", 1);
    ASSERT_EQ(Count(subset, "Faces"), 2);
    EXPECT_FALSE(Object(Object(subset, "Faces", 2), "OffsetValue"))
        << "a step within the resolution gets none";
    EXPECT_EQ(Count(h.set, "Offsets"), 1);
}

TEST_F(GridSetOffsets, StepParametersAreNamedSwitchedOffAndComeFirstAmongTheChildren)
{
    Grid& g = BuildGrid({});
    // The steps are 1, from 0.0 to 1, and 2, from 1 to 3, so two parameters are made.
    ASSERT_EQ(Offsets(g, {1, 3}, {"A", "A"}), S_OK);
    ASSERT_EQ(Count(g.set, "Offsets"), 2);
    EXPECT_EQ(CheckGrid(g.set), "");
    const std::vector<KVRISpecObject_var> children = Children(g.set);
    // Stops the test before the two children are indexed.
    ASSERT_GE(children.size(), 2u);
    // The later step was placed first.
    EXPECT_EQ(children[0], Object(g.set, "Offsets", 2));
    EXPECT_EQ(children[1], Object(g.set, "Offsets", 1));
}

TEST_F(GridSetOffsets, AnInvalidToleranceIsRaisedAfterTheBracketIsClosed)
{
    Grid& g = EventedGrid({{-1, "S"}, {0, "S"}}, 4);
    // Set only after the grid is built, so that the edit below is what meets the invalid
    // tolerance.
    SetToleranceInvalid(container_);
    bool raised = false;
    try {
        Offsets(g, {-1, 0, 2}, {"S", "S", "S"});
    } catch (const KVRError::ThrowSmartPtr& caught) {
        // The flag stays false if nothing is thrown or if the error is of another kind, so both
        // cases fail the check below.
        raised = caught.get() && caught.get()->IsAKindOf("KVRToleranceError");
    }
    EXPECT_TRUE(raised);
    // The exception must not skip the closing steps: the mode is back at 4, the event has been
    // sent and aliases have been written before the caller sees the error.
    EXPECT_EQ(PartEventMode(container_), 4);
    EXPECT_EQ(Events("KVRModify"), 1);
    EXPECT_GE(JournalCount("KVRIAlias::SetAlias"), 1);
    SetToleranceInvalid(container_, false);
}

TEST_F(GridSetOffsets, WithoutAPartTheEditGoesOnUnannounced)
{
    Grid& g = BuildGrid({});
    // The grid set can send events here, but no part feature is attached. The edit must still
    // succeed, without the event.
    AttachModelEvents(g.set);
    ClearJournal();
    ASSERT_EQ(Offsets(g, {0, 1}, {"A", "A"}), S_OK);
    EXPECT_EQ(Layout(g.set), "A:0 A:1");
    EXPECT_EQ(Events("KVRModify"), 0);
}

// Adds nothing to the fixture; it only groups the single-face tests under their own name.
class GridSetFaceStep : public GridSetOffsets {};

TEST_F(GridSetFaceStep, ArgumentsAndTheCurrentStep)
{
    // The face at -1 has a step of 1 and the face at 2 a step of 2, so two parameters are listed
    // and must remain so through all the rows.
    Grid& g = BuildGrid({{-1, "S"}, {0, "S"}, {2, "S"}});
    const KVRIWFXGridSet_var set = Set(g);
    const KVRIWFXGridFace_var two{g.Face(2)};
    const KVRIWFXGridFace_var minusOne{g.Face(-1)};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        KVRIWFXGridFace_var face;
        double magnitude;
        HRESULT expected;
    };
    const Row rows[] = {
        {two, 2.0, S_OK},          // its current step: nothing changes
        {two, 0.0, E_INVALIDARG},  //
        {two, -1.0, E_INVALIDARG}, //
        {two, nan, E_INVALIDARG},  //
        {nullptr, 1.0, E_INVALIDARG},
    };
    const std::string before = Layout(g.set);
    ClearJournal();
    for (const Row& r : rows) {
        EXPECT_EQ(set->SetFaceStep(r.face, r.magnitude), r.expected) << r.magnitude;
        EXPECT_EQ(Layout(g.set), before);
    }
    EXPECT_EQ(Count(g.set, "Offsets"), 2);
    // A negative face's signed offset never equals a magnitude: it takes the step again.
    EXPECT_EQ(set->SetFaceStep(minusOne, 1.0), S_OK);
    EXPECT_EQ(Layout(g.set), before);
}

TEST_F(GridSetFaceStep, ANewStepIsSharedAndTheFormerOneReleasedFromItsStoredPosition)
{
    // The steps are 1 for the face at -1, 2 for the face at 2 and 3 for the face at 5, each with
    // its own parameter.
    Grid& g = BuildGrid({{-1, "S"}, {0, "S"}, {2, "S"}, {5, "S"}});
    const KVRIWFXGridSet_var set = Set(g);
    const KVRISpecObject_var unit = Object(g.Face(-1), "OffsetValue");
    const KVRISpecObject_var two = Object(g.Face(2), "OffsetValue");
    const KVRISpecObject_var three = Object(g.Face(5), "OffsetValue");
    ASSERT_EQ(Count(g.set, "Offsets"), 3);
    // A null entry first: the release must take the stored position, not the rank among the others.
    {
        const KVRISpecAttrAccess_var access{g.set};
        const auto key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Offsets"));
        // The list is now null, 1, 2, 3. The step to be released is at position 4 but third among
        // the real entries; removing by that rank would take out the 2 that is still in use.
        ASSERT_EQ(KVRISpecAttrSet_var(g.set)->InsertValueBefore(key.get(), nullptr, 1), S_OK);
    }
    ASSERT_EQ(Count(g.set, "Offsets"), 4);
    // The last face takes the listed 2 instead of a new parameter and moves from 5 to 4. Face(5)
    // goes on naming the face built at 5, wherever it now lies.
    EXPECT_EQ(set->SetFaceStep(KVRIWFXGridFace_var(g.Face(5)), 2.0), S_OK);
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Layout(g.set), "S:-1 S:0 S:2 S:4");
    EXPECT_EQ(Object(g.Face(5), "OffsetValue"), two);
    ASSERT_EQ(Count(g.set, "Offsets"), 3);
    EXPECT_FALSE(Object(g.set, "Offsets", 1));
    EXPECT_EQ(Object(g.set, "Offsets", 2), unit);
    EXPECT_EQ(Object(g.set, "Offsets", 3), two);
    EXPECT_FALSE(IsDeleted(three)) << "a released step is only taken out of the list";

    // A step still in use stays when a face leaves it.
    EXPECT_EQ(set->SetFaceStep(KVRIWFXGridFace_var(g.Face(2)), 1.0), S_OK);
    EXPECT_EQ(Layout(g.set), "S:-1 S:0 S:1 S:3");
    EXPECT_EQ(Count(g.set, "Offsets"), 3);

    // A new step comes first among the grid set's children and stays one once released.
    EXPECT_EQ(set->SetFaceStep(KVRIWFXGridFace_var(g.Face(5)), 7.0), S_OK);
    EXPECT_EQ(Layout(g.set), "S:-1 S:0 S:1 S:8");
    ASSERT_EQ(Count(g.set, "Offsets"), 3) << "the 2.0 step no face uses left, the 7.0 step came";
    const KVRISpecObject_var seven = Object(g.set, "Offsets", 3);
    ASSERT_FALSE(Children(g.set).empty());
    EXPECT_EQ(KVRIdentity(Children(g.set).front().get()), KVRIdentity(seven.get()));
    // The 7 leaves the list, which keeps the null and the 1, but it remains the first child of the
    // grid set.
    EXPECT_EQ(set->SetFaceStep(KVRIWFXGridFace_var(g.Face(5)), 1.0), S_OK);
    EXPECT_EQ(Count(g.set, "Offsets"), 2);
    EXPECT_EQ(KVRIdentity(Children(g.set).front().get()), KVRIdentity(seven.get()));
    EXPECT_EQ(CheckGrid(g.set), "");
}

TEST_F(GridSetFaceStep, WithoutGeometricFactoryOrWithARefusedWriteNothingChanges)
{
    Grid& g = BuildGrid({{0, "S"}, {2, "S"}});
    const KVRIWFXGridSet_var set = Set(g);
    const KVRIWFXGridFace_var face{g.Face(2)};
    const std::string before = Layout(g.set);
    // A step of 3 is not listed yet and needs a new parameter. Without the factory the call fails
    // before the layout or the list changes.
    SetNoGeoFactory(true);
    EXPECT_EQ(set->SetFaceStep(face, 3.0), E_FAIL);
    SetNoGeoFactory(false);
    EXPECT_EQ(Layout(g.set), before);
    EXPECT_EQ(Count(g.set, "Offsets"), 1);

    // Here the parameter can be made, but the face refuses to reference it, so the new entry has
    // to be withdrawn and only the original step of 2 stays listed.
    SetRefuseWrites(g.Face(2), "OffsetValue", true);
    EXPECT_EQ(set->SetFaceStep(face, 3.0), E_FAIL);
    SetRefuseWrites(g.Face(2), "OffsetValue", false);
    EXPECT_EQ(Layout(g.set), before);
    EXPECT_EQ(Count(g.set, "Offsets"), 1) << "the step made for the refused write is taken out again";
}

} // namespace

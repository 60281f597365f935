// Single faces placed in a grid set: found within the resolution, inserted at an offset or next to
// a neighbour along the chain, added beyond a side, moved between subsets and removed, the faces
// beyond keeping their steps; a face the operation made and could not place does not stay, and
// nothing is made without a geometric factory.

#include "KVRGridFixture.h"

#include <climits>
#include <functional>

namespace {

using namespace KVRPlatformTest;

class GridPlacement : public KVRGridFixture {
protected:
    void SetUp() override
    {
        KVRGridFixture::SetUp();
        // The placement stands on the grid set's own readers; without them there is nothing to try.
        const Grid& g = BuildGrid({});
        KVRISpecObject_var origin;
        KVRListValKVRISpecObject_var faces;
        KVRRawColldouble offsets;
        if (Set(g)->GetOrigin(origin) == E_NOTIMPL ||
            Set(g)->ListFacesWithOffsets(faces, offsets) == E_NOTIMPL)
            GTEST_SKIP() << "the grid set's readers are not built here";
    }
    static KVRIWFXGridSet_var Set(const Grid& g) { return g.As<KVRIWFXGridSet>(); }
    static KVRIWFXGridSubset_var Subset(const Grid& g, const std::string& name)
    {
        return KVRIWFXGridSubset_var(g.subsets.at(name));
    }
    static double StepOf(const KVRISpecObject_var& face)
    {
        const KVRIParmAsStored_var step{Object(face, "OffsetValue")};
        return step ? step->GetStoredValue() : 0.0;
    }
    static double Resolution() { return KVRGetDefaultTolerance().GetResolution(); }
    static void InsertNull(const KVRISpecObject_var& owner, const char* attr, int position)
    {
        KVRISpecAttrKey* key = KVRISpecAttrAccess_var(owner)->FindKeyByName(attr);
        ASSERT_EQ(KVRISpecAttrSet_var(owner)->InsertValueBefore(key, nullptr, position), S_OK);
        key->Release();
    }
};

// The edge cases of the placement methods, each on its own grid set: what the call answers, the
// layout it leaves, and how the chain runs around the face it touched.
TEST_F(GridPlacement, EdgeCases)
{
    struct Row {
        const char* what;
        std::vector<FaceSpec> faces;
        std::function<HRESULT(Grid&, KVRISpecObject_var&)> call;
        HRESULT result;
        const char* layout;
        std::function<void(Grid&, const KVRISpecObject_var&)> check;
        bool chained = true; // a face appended next to no neighbour stands off the chain by design
    };
    const Row rows[] = {
        {"insert 1.5 between 1 and 2",
         {{0, "A"}, {1, "A"}, {2, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->InsertFaceAtOffset(1.5, Subset(g, "A"), out);
         },
         S_OK,
         "A:0 A:1 A:1.5 A:2",
         [](Grid& g, const KVRISpecObject_var& out) {
             EXPECT_EQ(Object(out, "Reference"), g.Face(1));
             EXPECT_EQ(StepOf(out), 0.5);
             EXPECT_EQ(Object(g.Face(2), "Reference"), out);
             EXPECT_EQ(Object(g.Face(2), "OffsetValue"), Object(out, "OffsetValue")) << "one shared step";
         }},
        {"insert the zero face",
         {{1, "A"}, {2, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->InsertFaceAtOffset(0.0, Subset(g, "A"), out);
         },
         S_OK,
         "A:0 A:1 A:2",
         [](Grid& g, const KVRISpecObject_var& out) {
             EXPECT_EQ(Object(out, "Reference"), g.origin);
             EXPECT_FALSE(Object(out, "OffsetValue"));
             EXPECT_EQ(Object(g.Face(1), "Reference"), out);
             EXPECT_EQ(StepOf(g.Face(1)), 1.0);
         }},
        {"insert -1.5 beyond the negative side",
         {{-1, "A"}, {0, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->InsertFaceAtOffset(-1.5, Subset(g, "A"), out);
         },
         S_OK,
         "A:-1.5 A:-1 A:0",
         [](Grid& g, const KVRISpecObject_var& out) { EXPECT_EQ(Object(out, "Reference"), g.Face(-1)); }},
        {"insert at an offset a face has",
         {{0, "A"}, {1, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->InsertFaceAtOffset(1.0, Subset(g, "A"), out);
         },
         E_INVALIDARG,
         "A:0 A:1",
         nullptr},
        {"add a negative face without zero face",
         {{1, "A"}, {2, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->AddOuterFace(1.0, Subset(g, "A"), FALSE, out);
         },
         S_OK,
         "A:-1 A:1 A:2",
         [](Grid& g, const KVRISpecObject_var& out) {
             EXPECT_EQ(Object(out, "Reference"), g.origin);
             EXPECT_EQ(Object(g.subsets.at("A"), "Faces", 1), out);
         }},
        {"add beyond the outermost positive face",
         {{0, "A"}, {2, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->AddOuterFace(0.5, Subset(g, "A"), TRUE, out);
         },
         S_OK,
         "A:0 A:2 A:2.5",
         [](Grid& g, const KVRISpecObject_var& out) { EXPECT_EQ(Object(out, "Reference"), g.Face(2)); }},
        {"add a magnitude of 0",
         {{1, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             return Set(g)->AddOuterFace(0.0, Subset(g, "A"), TRUE, out);
         },
         E_INVALIDARG,
         "A:1",
         nullptr},
        {"remove the middle face",
         {{0, "A"}, {1, "A"}, {2, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             out = g.Face(1);
             return Set(g)->RemoveFace(out);
         },
         S_OK,
         "A:0 A:1",
         [](Grid& g, const KVRISpecObject_var& out) {
             EXPECT_FALSE(out) << "the handle is cleared";
             EXPECT_EQ(Object(g.Face(2), "Reference"), g.Face(0));
         }},
        {"remove outer faces of a lone zero face",
         {{0, "A"}},
         [](Grid& g, KVRISpecObject_var&) { return Set(g)->RemoveOuterFaces(1, 0); },
         S_OK,
         "A:0",
         nullptr},
        {"remove more outer faces than there are",
         {{-1, "A"}, {0, "A"}, {1, "A"}},
         [](Grid& g, KVRISpecObject_var&) { return Set(g)->RemoveOuterFaces(INT_MAX, INT_MAX); },
         S_OK,
         "A:0",
         nullptr},
        {"remove one outer face a side",
         {{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}},
         [](Grid& g, KVRISpecObject_var&) { return Set(g)->RemoveOuterFaces(1, 2); },
         S_OK,
         "A:-1 A:0",
         nullptr},
        {"place next to no neighbour",
         {{1, "A"}},
         [](Grid& g, KVRISpecObject_var& out) {
             const KVRISpecObject_var face =
                 KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(g.set))
                     ->CreateGridFace();
             KVRISpecObject_var neighbour;
             const HRESULT hr = Set(g)->InsertFaceNextTo(TRUE, TRUE, 2.0, Subset(g, "A"), neighbour, face);
             EXPECT_EQ(neighbour, g.origin) << "the origin handed back";
             out = face;
             return hr;
         },
         S_OK,
         "A:1 A:2",
         [](Grid& g, const KVRISpecObject_var& out) {
             EXPECT_EQ(Object(out, "Reference"), g.origin);
             EXPECT_EQ(Object(g.subsets.at("A"), "Faces", 2), out);
         },
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Grid& g = BuildGrid(r.faces);
        KVRISpecObject_var out;
        EXPECT_EQ(r.call(g, out), r.result);
        EXPECT_EQ(Layout(g.set), r.layout);
        if (r.chained) {
            EXPECT_EQ(CheckGrid(g.set), "");
        }
        if (r.check) r.check(g, out);
        if (r.result != S_OK) {
            EXPECT_FALSE(out);
        }
    }
}

TEST_F(GridPlacement, FindsWithinTheResolution)
{
    Grid& g = BuildGrid({});
    KVRISpecObject_var found = g.origin;
    EXPECT_EQ(Set(g)->FindFaceAtOffset(0.0, found), E_INVALIDARG);
    EXPECT_FALSE(found);

    BuildGrid({{-1, "A"}, {0, "A"}, {2, "B"}});
    const double r = Resolution();
    EXPECT_EQ(Set(grid_)->FindFaceAtOffset(2.0 + r / 2, found), S_OK);
    EXPECT_EQ(found, grid_.Face(2));
    EXPECT_EQ(Set(grid_)->FindFaceAtOffset(-1.0 - r, found), S_OK);
    EXPECT_EQ(found, grid_.Face(-1));
    EXPECT_EQ(Set(grid_)->FindFaceAtOffset(2.0 + 2 * r, found), E_INVALIDARG);
    EXPECT_FALSE(found);
}

// InsertFaceNextTo follows the chain: in A [1, 3], B [2] the face at 3 references the one at 2,
// which no list position of either subset shows.
TEST_F(GridPlacement, NextToFollowsTheChain)
{
    struct Row {
        const char* subset;
        double neighbour;
        KVRBoolean beyond;
        const char* layout;
    };
    const Row rows[] = {
        {"A", 3, FALSE, "A:1 A:3 A:4 B:2"},
        {"B", 2, TRUE, "A:1 A:4 B:2 B:3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.subset);
        Grid& g = BuildGrid({{1, "A"}, {3, "A"}, {2, "B"}});
        const KVRISpecObject_var face =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(g.set))->CreateGridFace();
        KVRISpecObject_var neighbour = g.Face(r.neighbour);
        EXPECT_EQ(Set(g)->InsertFaceNextTo(r.beyond, TRUE, 1.0, Subset(g, r.subset), neighbour, face), S_OK);
        // 3 -> new -> 2 -> 1, every step 1.0.
        EXPECT_EQ(Object(g.Face(3), "Reference"), face);
        EXPECT_EQ(Object(face, "Reference"), g.Face(2));
        EXPECT_EQ(Object(g.Face(2), "Reference"), g.Face(1));
        EXPECT_EQ(StepOf(face), 1.0);
        EXPECT_EQ(StepOf(g.Face(3)), 1.0);
        EXPECT_EQ(Layout(g.set), r.layout);
        EXPECT_EQ(CheckGrid(g.set), "");
    }
    // A neighbour the subset does not hold is the caller's error: nothing moves.
    Grid& g = BuildGrid({{1, "A"}, {2, "B"}});
    const KVRISpecObject_var face =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(g.set))->CreateGridFace();
    KVRISpecObject_var neighbour = g.Face(2);
    EXPECT_EQ(Set(g)->InsertFaceNextTo(TRUE, TRUE, 1.0, Subset(g, "A"), neighbour, face), E_INVALIDARG);
    EXPECT_EQ(Layout(g.set), "A:1 B:2");
    EXPECT_FALSE(Object(face, "Reference"));
}

// A face the operation made and could not place is removed again; without a geometric factory
// nothing is made at all.
TEST_F(GridPlacement, FailedPlacementLeavesNoFace)
{
    struct Row {
        const char* what;
        std::function<void(Grid&)> fault;
        double offset;
        HRESULT result;
    };
    const Row rows[] = {
        {"offset taken", [](Grid&) {}, 1.0, E_INVALIDARG},
        {"refused insertion", [](Grid& g) { SetRefuseWrites(g.subsets.at("A"), "Faces", true); }, 1.5,
         E_FAIL},
        {"no geometric factory", [](Grid&) { SetNoGeoFactory(true); }, 1.5, E_FAIL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Grid& g = BuildGrid({{0, "A"}, {1, "A"}, {2, "A"}});
        r.fault(g);
        const long live = LiveObjects();
        ClearJournal();
        KVRISpecObject_var out;
        EXPECT_EQ(Set(g)->InsertFaceAtOffset(r.offset, Subset(g, "A"), out), r.result);
        EXPECT_FALSE(out);
        EXPECT_EQ(LiveObjects(), live);
        if (std::string(r.what) == "no geometric factory") {
            EXPECT_EQ(JournalCount("CreateGridFace"), 0);
            KVRISpecObject_var found = g.origin;
            EXPECT_EQ(Set(g)->FindFaceAtOffset(1.0, found), E_FAIL);
            EXPECT_FALSE(found);
        }
        ResetFaults();
        SetRefuseWrites(g.subsets.at("A"), "Faces", false);
        EXPECT_EQ(Layout(g.set), "A:0 A:1 A:2");
        EXPECT_EQ(Count(g.set, "Offsets"), 1);
        EXPECT_EQ(CheckGrid(g.set), "");
    }
}

TEST_F(GridPlacement, MoveInsertsFirst)
{
    Grid& g = BuildGrid({{-1, "A"}, {0, "A"}, {1, "A"}, {2, "B"}});
    EXPECT_EQ(Set(g)->MoveFaceToSubset(g.Face(2), Subset(g, "A")), S_OK);
    EXPECT_EQ(Layout(g.set), "A:-1 A:0 A:1 A:2");
    EXPECT_EQ(CheckGrid(g.set), "");
    EXPECT_EQ(Set(g)->MoveFaceToSubset(g.Face(2), Subset(g, "A")), S_OK) << "already there";
    EXPECT_EQ(Layout(g.set), "A:-1 A:0 A:1 A:2");
    EXPECT_EQ(Set(g)->MoveFaceToSubset(nullptr, Subset(g, "A")), E_INVALIDARG);
    EXPECT_EQ(Set(g)->MoveFaceToSubset(g.Face(2), nullptr), E_INVALIDARG);

    // A refused write on either list loses no face and lists none twice.
    for (const char* refusing : {"A", "B"}) {
        SCOPED_TRACE(refusing);
        Grid& h = BuildGrid({{0, "A"}, {1, "B"}, {2, "B"}});
        SetRefuseWrites(h.subsets.at(refusing), "Faces", true);
        EXPECT_EQ(Set(h)->MoveFaceToSubset(h.Face(1), Subset(h, "A")), E_FAIL);
        SetRefuseWrites(h.subsets.at(refusing), "Faces", false);
        EXPECT_EQ(Layout(h.set), "A:0 B:1 B:2");
        EXPECT_EQ(CheckGrid(h.set), "");
    }
}

// A null entry early in "Faces" or "Offsets": the edits take the entry they mean, not the one at the
// rank it would have among the others.
TEST_F(GridPlacement, NullEntriesKeepTheirPlaces)
{
    Grid& g = BuildGrid({{0, "A"}, {2, "A"}, {1, "B"}});
    InsertNull(g.subsets.at("A"), "Faces", 1);
    EXPECT_EQ(Set(g)->MoveFaceToSubset(g.Face(1), Subset(g, "A")), S_OK);
    EXPECT_FALSE(Object(g.subsets.at("A"), "Faces", 1));
    EXPECT_EQ(Object(g.subsets.at("A"), "Faces", 3), g.Face(1));
    EXPECT_EQ(Layout(g.set), "A:0 A:1 A:2");
    EXPECT_EQ(CheckGrid(g.set), "");

    // Faces at 0 and 2 share nothing with a face at 1: inserting it re-steps the face at 2 to 1.0, and
    // the 2.0 parameter, no longer used, leaves "Offsets" from its own position.
    Grid& h = BuildGrid({{0, "A"}, {2, "A"}});
    InsertNull(h.set, "Offsets", 1);
    const KVRIKpvParm_var two = h.steps.at(2.0);
    KVRISpecObject_var out;
    EXPECT_EQ(Set(h)->InsertFaceAtOffset(1.0, Subset(h, "A"), out), S_OK);
    EXPECT_EQ(Layout(h.set), "A:0 A:1 A:2");
    ASSERT_EQ(Count(h.set, "Offsets"), 2);
    EXPECT_FALSE(Object(h.set, "Offsets", 1));
    EXPECT_EQ(Object(h.set, "Offsets", 2), Object(out, "OffsetValue"));
    EXPECT_NE(KVRIdentity(Object(h.set, "Offsets", 2).get()), KVRIdentity(two.get()));
    EXPECT_EQ(CheckGrid(h.set), "");
}

} // namespace

// Removing outer faces round after round chooses each round's outermost faces as that round's chains
// give them: a face re-linked by a removal is at its new offset in the next round, and two faces whose
// walks sum to the same offset tie, the later subset's face going first, even where a sum carried over
// from an earlier round would differ in its last bit.
TEST_F(GridPlacement, OuterFacesChosenAfresh)
{
    struct Row {
        const char* what;
        std::vector<FaceSpec> faces;
        std::function<void(Grid&)> relayout;
        int positives;
        const char* layout;
    };
    const Row rows[] = {
        {"a face re-linked by the removal moves inward",
         {{1, "A"}, {3, "A"}, {2.5, "B"}},
         // B's face stands half a step inside A's outermost face, which it references.
         [](Grid& g) {
             PlantObject(g.Face(3), "Reference", g.Face(1));
             PlantObject(g.Face(3), "OffsetValue", KVRGridBuild::Step(g, 2.0));
             PlantObject(g.Face(2.5), "Reference", g.Face(3));
             PlantObject(g.Face(2.5), "OffsetValue", KVRGridBuild::Step(g, 0.5));
             PlantBoolean(g.Face(2.5), "NegativeOffset", true);
         },
         2,
         "B:-0.5"},
        {"a tie the walks give, not carried sums",
         {{1, "A"}, {2, "A"}, {3, "A"}, {4, "A"}, {5, "B"}},
         // Once A's outermost face is gone, its next face's walk adds 0.3 + 0.2 + 0.1 to exactly 0.6,
         // where the other orders give 0.6000000000000001; B's face, on a chain of its own, is at 0.6.
         [](Grid& g) {
             PlantObject(g.Face(1), "OffsetValue", KVRGridBuild::Step(g, 0.1));
             PlantObject(g.Face(2), "OffsetValue", KVRGridBuild::Step(g, 0.2));
             PlantObject(g.Face(3), "OffsetValue", KVRGridBuild::Step(g, 0.3));
             PlantObject(g.Face(5), "Reference", g.origin);
             PlantObject(g.Face(5), "OffsetValue", KVRGridBuild::Step(g, 0.6));
         },
         2,
         "A:0.1 A:0.3 A:0.6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Grid& g = BuildGrid(row.faces);
        row.relayout(g);
        EXPECT_EQ(Set(g)->RemoveOuterFaces(0, row.positives), S_OK);
        EXPECT_EQ(Layout(g.set), row.layout);
    }
}

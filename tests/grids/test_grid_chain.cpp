// Offsets along the grid's chains: a face's offset from the origin (cut off when the chain
// loops), the offset-face test, and a subset's faces split by side and listed with their offsets.

#include "KVRGridFixture.h"

namespace {

using namespace KVRPlatformTest;

// Checks how offsets are summed along a chain of faces, where each face holds a reference and a
// step in "OffsetValue", and how a subset's listings use those sums. BuildGrid makes a well-formed
// grid from pairs of offset and subset name, and g.Face(x) finds a face by its offset. The tests
// then replant single references or entries to bend or break the chain and compare the answers.
// Lists are turned into text, so one comparison covers both content and order.
class GridChain : public KVRGridFixture {
protected:
    static KVRIWFXGridFace_var Face(const KVRISpecObject_var& f) { return KVRIWFXGridFace_var(f); }
    KVRIKpvParm_var Length(double value)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateLengthLiteral(value, "L");
    }
    KVRISpecObject_var LooseFace() { return Make("WFXGridFace", "Loose"); }
    static KVRIWFXGridSubset_var Subset(const KVRISpecObject_var& s) { return KVRIWFXGridSubset_var(s); }
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + Name(list[i]);
        return text;
    }
    static std::string Numbers(const KVRRawColldouble& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + Text(list[i]);
        return text;
    }
};

TEST_F(GridChain, OffsetFromOriginSumsTheChain)
{
    const Grid& g = BuildGrid({{-2, "A"}, {0, "A"}, {1, "A"}, {3, "A"}});
    // Starts away from 0.0, so the zero for the face at the origin has to be written by the call.
    double offset = 99.0;
    EXPECT_EQ(Face(g.Face(0))->GetOffsetFromOrigin(offset), S_OK);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(Face(g.Face(3))->GetOffsetFromOrigin(offset), S_OK);
    EXPECT_EQ(offset, 3.0);
    // A face of step 5.0 beyond the face at -2.0, which references the origin: 3.0.
    const KVRISpecObject_var beyond = Make("WFXGridFace", "Beyond");
    PlantObject(g.subsets.at("A"), "Faces", beyond);
    // Listing the face in "Faces" is not enough: it also has to sit under the subset, since a face
    // outside a grid set has no offset.
    ASSERT_EQ(beyond->AddComponent("", g.subsets.at("A").get(), ""), S_OK);
    PlantObject(beyond, "Reference", g.Face(-2));
    PlantObject(beyond, "OffsetValue", Length(5.0));
    PlantObject(g.Face(-2), "Reference", g.origin);
    EXPECT_EQ(Face(beyond)->GetOffsetFromOrigin(offset), S_OK);
    EXPECT_EQ(offset, 3.0);

    // An empty reference on the way, a chain that loops, and a face outside any grid set fail.
    PlantUnvalued(g.Face(1), "Reference");
    EXPECT_EQ(Face(g.Face(3))->GetOffsetFromOrigin(offset), E_FAIL);
    EXPECT_EQ(offset, 3.0) << "the partial sum: 2.0 then 1.0";
    // Face 3 now leads to face 1 and back to face 3, so the walk never meets the origin and has to
    // be cut off.
    PlantObject(g.Face(1), "Reference", g.Face(3));
    EXPECT_EQ(Face(g.Face(3))->GetOffsetFromOrigin(offset), E_FAIL);
    // A face outside a grid set fails with 0.0, whereas the broken chain above left its partial
    // sum; after a failure the number is no offset.
    EXPECT_EQ(Face(LooseFace())->GetOffsetFromOrigin(offset), E_FAIL);
    EXPECT_EQ(offset, 0.0);
}

TEST_F(GridChain, LongChainsAndLoopsOfAnyLengthEnd)
{
    std::vector<FaceSpec> specs;
    // Steps of 1.0 each, so the sum of 300.0 shows that a long but sound chain is not taken for a
    // loop.
    for (int i = 1; i <= 300; ++i)
        specs.push_back({double(i), "A"});
    const Grid& g = BuildGrid(specs);
    double offset = 0.0;
    EXPECT_EQ(Face(g.Face(300))->GetOffsetFromOrigin(offset), S_OK);
    EXPECT_EQ(offset, 300.0);
    for (int loop : {1, 2, 7, 150, 299}) {
        // Closes a loop of the given length at the far end: for 1, face 300 refers to itself; for
        // 7, face 294 refers to face 300, which makes seven faces. The line after the check
        // restores the reference to the face before; 299 is the longest that works, as it needs
        // face 1 and there is no face 0.
        PlantObject(g.Face(300 - loop + 1), "Reference", g.Face(300));
        EXPECT_EQ(Face(g.Face(300))->GetOffsetFromOrigin(offset), E_FAIL) << loop;
        PlantObject(g.Face(300 - loop + 1), "Reference", g.Face(300 - loop));
    }
}

TEST_F(GridChain, OffsetFaceTest)
{
    const Grid& g = BuildGrid({{0, "A"}, {1, "A"}});
    EXPECT_EQ(Face(g.Face(0))->IsOffsetFace(), 0);
    EXPECT_EQ(Face(g.Face(1))->IsOffsetFace(), 1);
    PlantUnvalued(g.Face(1), "OffsetValue");
    EXPECT_EQ(Face(g.Face(1))->IsOffsetFace(), 1) << "no step, but another face for reference";
    // The failure comes back through the same int as the answer. E_FAIL is non-zero, so a caller
    // must compare with 1 and not test for truth.
    EXPECT_EQ(Face(LooseFace())->IsOffsetFace(), E_FAIL);
}

TEST_F(GridChain, FacesBySideAndWithOffsets)
{
    // The face at 1 belongs to B and must not turn up in the listings of A.
    const Grid& g = BuildGrid({{-2, "A"}, {-1, "A"}, {0, "A"}, {2, "A"}, {1, "B"}});
    const KVRIWFXGridSubset_var a = Subset(g.subsets.at("A"));
    // A null entry left by a removed face is no face.
    const KVRISpecObject_var gone = Make("WFXGridFace");
    const KVRISpecAttrAccess_var access(g.subsets.at("A"));
    KVRISpecAttrKey* key = access->FindKeyByName("Faces");
    // Put in front of the real faces, so a listing that stopped at the null entry would come back
    // empty. The face must be removed after this insertion: that is what turns its entry into a
    // null.
    ASSERT_EQ(KVRISpecAttrSet_var(g.subsets.at("A"))->InsertValueBefore(key, gone, 1), S_OK);
    key->Release();
    Remove(gone);
    ASSERT_EQ(Count(g.subsets.at("A"), "Faces"), 5);

    KVRListValKVRISpecObject_var negatives, positives, faces;
    KVRIWFXGridFace_var zero;
    KVRRawColldouble negativeOffsets, positiveOffsets, offsets;
    EXPECT_EQ(a->GetFacesBySide(negatives, zero, positives, negativeOffsets, positiveOffsets), S_OK);
    EXPECT_EQ(Names(negatives), "F-2 F-1");
    EXPECT_EQ(Numbers(negativeOffsets), "-2 -1");
    EXPECT_EQ(KVRIdentity(zero.get()), KVRIdentity(g.Face(0).get()));
    EXPECT_EQ(Names(positives), "F2");
    EXPECT_EQ(Numbers(positiveOffsets), "2");
    EXPECT_EQ(a->GetFacesWithOffsets(faces, offsets), S_OK);
    EXPECT_EQ(Names(faces), "F-2 F-1 F0 F2");
    EXPECT_EQ(Numbers(offsets), "-2 -1 0 2");
    // The counts start at -1 and the flag at 2, values no answer can have. The faces counted are 2
    // + 1 + 1 = 4, one less than the raw count below.
    int n = -1, p = -1, count = -1;
    KVRBoolean z = 2;
    EXPECT_EQ(a->CountFacesBySide(n, z, p), S_OK);
    EXPECT_EQ(std::make_tuple(n, int(z), p), std::make_tuple(2, 1, 1));
    EXPECT_EQ(a->GetFaceCount(count), S_OK);
    EXPECT_EQ(count, 5) << "the stored values, the null entry included";
    EXPECT_EQ(CheckGrid(g.set), "");

    // The subset without faces answers empty lists.
    const KVRISpecObject_var empty = Make("WFXGridSubset");
    // The lists still hold the four faces and offsets from before, so their being empty shows that
    // the call clears them first.
    EXPECT_EQ(Subset(empty)->GetFacesWithOffsets(faces, offsets), S_OK);
    EXPECT_EQ(faces.Size() + offsets.Size(), 0);
    EXPECT_EQ(Subset(empty)->CountFacesBySide(n, z, p), S_OK);
    EXPECT_EQ(std::make_tuple(n, int(z), p), std::make_tuple(0, 0, 0));
}

TEST_F(GridChain, ListingsFailAsAWhole)
{
    struct Break {
        const char* what;
        void (*apply)(const Grid&, const KVRISpecObject_var& extra);
    };
    // Each break spoils one thing in an otherwise sound grid, and one bad face is enough to fail
    // the whole listing.
    const Break breaks[] = {
        {"two faces at 0.0",
         [](const Grid& g, const KVRISpecObject_var& extra) {
             // The extra face gets a reference to the origin but no step, so it lies at 0.0 next
             // to the grid's own zero face.
             PlantObject(extra, "Reference", g.origin);
             PlantObject(g.subsets.at("A"), "Faces", extra);
         }},
        {"an entry that is no grid face",
         [](const Grid& g, const KVRISpecObject_var&) { PlantObject(g.subsets.at("A"), "Faces", g.origin); }},
        {"a face whose chain breaks",
         [](const Grid& g, const KVRISpecObject_var&) { PlantUnvalued(g.Face(1), "Reference"); }},
        {"a subset outside its grid set",
         [](const Grid& g, const KVRISpecObject_var&) {
             ASSERT_EQ(g.subsets.at("A")->AddComponent("", g.origin.get(), ""), S_OK);
         }},
    };
    for (const Break& b : breaks) {
        // A new grid for each break, so the damage does not add up.
        const Grid& g = BuildGrid({{-1, "A"}, {0, "A"}, {1, "A"}});
        b.apply(g, Make("WFXGridFace"));
        const KVRIWFXGridSubset_var a = Subset(g.subsets.at("A"));
        KVRListValKVRISpecObject_var negatives, positives, faces;
        KVRIWFXGridFace_var zero;
        KVRRawColldouble negativeOffsets, positiveOffsets, offsets;
        int n = -1, p = -1;
        KVRBoolean z = 2;
        EXPECT_EQ(a->GetFacesBySide(negatives, zero, positives, negativeOffsets, positiveOffsets), E_FAIL)
            << b.what;
        EXPECT_EQ(a->CountFacesBySide(n, z, p), E_FAIL) << b.what;
        // Failure has to reset the counts as well, not leave the -1, 2 and -1 they started with.
        EXPECT_EQ(std::make_tuple(n, int(z), p), std::make_tuple(0, 0, 0)) << b.what;
        // Two faces at 0.0 are a conflict for the split by side, which has room for one zero face;
        // the plain listing is not held to fail there.
        if (std::string(b.what) != "two faces at 0.0") {
            EXPECT_EQ(a->GetFacesWithOffsets(faces, offsets), E_FAIL) << b.what;
        }
    }
}

} // namespace

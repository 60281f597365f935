// Grid sets: the inversion, direction and orientation mode copied into every face, refused writes
// failing before any face is touched; the origin swapped with its contextual aggregation and the
// faces re-referenced; subsets found, made, renamed and removed with the faces' aliases.

#include "KVRGridFixture.h"
#include "KVRIAlias.h"
#include "KVRIMechanicalFeature.h"
#include "KVRITqaContextualManager.h"
#include "KVRIWFXDirection.h"
#include "KVRPlatformTestGrids.h"
#include "KVRPlatformTestGroupResult.h"
#include "KVRPlatformTestMultiSel.h"

namespace {

using namespace KVRPlatformTest;

// The helpers read stored attributes and aliases directly, so a test compares what the edit left
// behind with the result code the grid set returned for it.
class GridSet : public KVRGridFixture {
protected:
    static KVRIWFXGridSet_var Set(const Grid& g) { return g.As<KVRIWFXGridSet>(); }
    static KVRIWFXGridSetProtected_var Protected(const Grid& g) { return g.As<KVRIWFXGridSetProtected>(); }
    static KVRIWFXGridSubset_var Subset(const KVRISpecObject_var& s) { return KVRIWFXGridSubset_var(s); }
    static std::string Alias(const KVRISpecObject_var& f) { return KVRIAlias_var(f)->GetAlias().str(); }
    // The faces' aliases most negative first.
    static std::string Aliases(const Grid& g)
    {
        std::string text;
        for (const auto& [offset, face] : g.faces)
            text += (text.empty() ? "" : " ") + Alias(face);
        return text;
    }
    // What the faces store of an attribute, most negative first ("-" where unvalued).
    static std::string FaceStates(const Grid& g, const std::string& attr)
    {
        std::string text;
        // One character per face holds only for single digits; the values read here run from 0 to
        // 5. A longer value would shift every later position in the expected text.
        for (const auto& [offset, face] : g.faces)
            text += StateOf(face, attr) == State::Valued ? std::to_string(Integer(face, attr)) : "-";
        return text;
    }
};

// Two subsets, so each pass over the faces has to cross from A into B. In the FaceStates text the
// characters stand for offsets -2, -1, 0, 1 and 2.
const std::vector<KVRGridBuild::FaceSpec> kFive = {{-2, "A"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}};

TEST_F(GridSet, InversionToggledIntoEveryFace)
{
    const Grid& g = BuildGrid(kFive);
    const KVRIWFXGridSet_var set = Set(g);
    // 7 is neither TRUE nor FALSE, so a getter that succeeds without writing its output would be
    // noticed.
    KVRBoolean inversion = 7;
    EXPECT_EQ(set->GetInversion(inversion), S_OK);
    EXPECT_EQ(inversion, TRUE);
    // An unvalued inversion reads as TRUE. Setting TRUE therefore changes nothing, answers S_FALSE
    // and leaves the attribute unvalued instead of storing the default.
    EXPECT_EQ(set->SetInversion(TRUE), S_FALSE);
    EXPECT_EQ(StateOf(g.set, "Inversion"), State::Unvalued);

    // Toggling starts from the implied TRUE, so the first call stores 0 and the second stores 1;
    // each value is copied into the faces' InvDirSet.
    EXPECT_EQ(set->ToggleInversion(), S_OK);
    EXPECT_EQ(Integer(g.set, "Inversion"), 0);
    EXPECT_EQ(FaceStates(g, "InvDirSet"), "00000");
    EXPECT_EQ(set->ToggleInversion(), S_OK);
    EXPECT_EQ(FaceStates(g, "InvDirSet"), "11111");

    // A refused write fails before any face is called.
    SetRefuseWrites(g.set, "Inversion", true);
    // The toggle would go from 1 to 0. The grid set's own attribute is written first, so its
    // refusal leaves both the set and the faces at 1.
    EXPECT_EQ(set->ToggleInversion(), E_FAIL);
    EXPECT_EQ(Integer(g.set, "Inversion"), 1);
    EXPECT_EQ(FaceStates(g, "InvDirSet"), "11111");
    SetRefuseWrites(g.set, "Inversion", false);
    // A face that refuses stops the pass.
    SetRefuseWrites(g.Face(0), "InvDirSet", true);
    // Faces -2 and -1 take the 0, face 0 refuses, and faces 1 and 2 are not reached. They keep
    // their 1, which gives 00111.
    EXPECT_EQ(set->SetInversion(FALSE), E_FAIL);
    EXPECT_EQ(FaceStates(g, "InvDirSet"), "00111");

    SetNoAttrAccess(g.set, true);
    inversion = 7;
    // Without attribute access the getter fails and leaves the caller's 7 alone; it does not fall
    // back to the default TRUE.
    EXPECT_EQ(set->GetInversion(inversion), E_FAIL);
    EXPECT_EQ(inversion, 7);
    EXPECT_EQ(set->ToggleInversion(), E_FAIL);
}

TEST_F(GridSet, DirectionCopiedIntoEveryFace)
{
    const Grid& g = BuildGrid(kFive);
    const KVRIWFXGridSet_var set = Set(g);
    const KVRISpecObject_var d1 = Make("WFXDirection"), d2 = Make("WFXDirection");
    EXPECT_EQ(set->SetDirection(KVRIWFXDirection_var(d1)), S_OK);
    EXPECT_EQ(Object(g.set, "Direction"), d1);
    for (const auto& [offset, face] : g.faces)
        EXPECT_EQ(Object(face, "Direction"), d1) << offset;
    EXPECT_EQ(set->SetDirection(KVRIWFXDirection_var(d1)), S_FALSE);
    KVRIWFXDirection_var read;
    EXPECT_EQ(set->GetDirection(read), S_OK);
    // The two smart pointers hold different interfaces, so the objects are compared by identity
    // and not by pointer value.
    EXPECT_EQ(KVRIdentity(read.get()), KVRIdentity(d1.get()));

    SetRefuseWrites(g.set, "Direction", true);
    EXPECT_EQ(set->SetDirection(KVRIWFXDirection_var(d2)), E_FAIL);
    EXPECT_EQ(Object(g.Face(-2), "Direction"), d1) << "no face called after a refused write";
    SetRefuseWrites(g.set, "Direction", false);

    // A stored object that is no direction makes both calls fail. The getter also clears its
    // output, which still held d1 from the read above.
    PlantObject(g.set, "Direction", Make("WFXPoint"));
    EXPECT_EQ(set->GetDirection(read), E_FAIL);
    EXPECT_FALSE(read);
    EXPECT_EQ(set->SetDirection(KVRIWFXDirection_var(d2)), E_FAIL);
}

TEST_F(GridSet, ModeSetterReachesEveryFaceAndReportsTheFirstFailure)
{
    const Grid& g = BuildGrid(kFive);
    const KVRIWFXGridSetProtected_var prot = Protected(g);
    int mode = 9;
    // An unvalued mode is reported as 0 with S_FALSE, which tells the default apart from a stored
    // 0. Setting 0 then counts as no change and writes to no face.
    EXPECT_EQ(prot->GetTopologicalOrientationMode(mode), S_FALSE);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(0), S_FALSE);
    EXPECT_EQ(FaceStates(g, "TopologicalOrientationMode"), "-----");

    // The last face already holds the mode: its S_FALSE is the answer.
    PlantInteger(g.Face(2), "TopologicalOrientationMode", 2);
    // Without a failure, the answer is that of the last face called. The other four faces were
    // unvalued and did take the 2.
    EXPECT_EQ(prot->SetTopologicalOrientationMode(2), S_FALSE);
    EXPECT_EQ(FaceStates(g, "TopologicalOrientationMode"), "22222");
    EXPECT_EQ(prot->GetTopologicalOrientationMode(mode), S_OK);
    EXPECT_EQ(mode, 2);

    SetRefuseWrites(g.Face(-1), "TopologicalOrientationMode", true);
    // Unlike the inversion pass, this one goes on after a refusal: face -1 keeps 2 while the
    // others take 3. The E_FAIL is kept although the later faces succeed.
    EXPECT_EQ(prot->SetTopologicalOrientationMode(3), E_FAIL);
    EXPECT_EQ(FaceStates(g, "TopologicalOrientationMode"), "32333") << "the faces after the refusal too";
    SetRefuseWrites(g.Face(-1), "TopologicalOrientationMode", false);
    // The faces hold 3 or 2 at this point, so 4 is new to each of them and the last one answers
    // S_OK.
    EXPECT_EQ(prot->SetTopologicalOrientationMode(4), S_OK);

    SetRefuseWrites(g.set, "TopologicalOrientationMode", true);
    // The grid set is written before its faces, so a refusal there leaves 4 everywhere.
    EXPECT_EQ(prot->SetTopologicalOrientationMode(5), E_FAIL);
    EXPECT_EQ(FaceStates(g, "TopologicalOrientationMode"), "44444");
    EXPECT_EQ(Integer(g.set, "TopologicalOrientationMode"), 4);
}

TEST_F(GridSet, SubsetsFoundMadeAndRenamed)
{
    const Grid& g = BuildGrid({{-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}});
    const KVRIWFXGridSet_var set = Set(g);
    AttachTool(g.set, 6);
    int count = 0;
    EXPECT_EQ(set->GetSubsetCount(count), S_OK);
    EXPECT_EQ(count, 2);

    struct Row {
        const char* call; // F find, C create, R rename B (an empty name fails the naming)
        const char* name;
        HRESULT expected;
    };
    // The rows run in order on one grid. Renaming B to its own name is accepted, while A is
    // refused because the other subset bears it. The refused creations must leave two subsets
    // listed.
    const Row rows[] = {
        {"F", "B", S_OK}, {"F", "Z", E_INVALIDARG}, {"C", "", E_INVALIDARG}, {"C", "A", E_INVALIDARG},
        {"R", "B", S_OK}, {"R", "A", E_INVALIDARG}, {"R", "", E_FAIL},
    };
    for (const Row& r : rows) {
        KVRIWFXGridSubset_var out;
        // No row expects E_NOTIMPL, so a row whose letter matches no call fails.
        HRESULT hr = E_NOTIMPL;
        if (*r.call == 'F') hr = set->FindSubset(r.name, out);
        if (*r.call == 'C') hr = set->CreateSubset(r.name, out);
        if (*r.call == 'R') hr = set->RenameSubset(Subset(g.subsets.at("B")), r.name);
        EXPECT_EQ(hr, r.expected) << r.call << " " << r.name;
        // Only a successful find fills the output; a refused find or creation leaves it null, and
        // renaming does not use it.
        EXPECT_EQ(KVRIdentity(out.get()),
                  *r.call == 'F' && hr == S_OK ? KVRIdentity(g.subsets.at("B").get()) : nullptr);
    }
    EXPECT_EQ(Count(g.set, "Subsets"), 2);

    // A new subset names every face of the grid set after it, most negative first.
    KVRIWFXGridSubset_var p;
    EXPECT_EQ(set->CreateSubset("P", p), S_OK);
    const KVRISpecObject_var made(p);
    EXPECT_EQ(Object(g.set, "Subsets", 3), made);
    EXPECT_EQ(Owner(made), g.set);
    EXPECT_EQ(String(made, "FaceName"), "P");
    EXPECT_EQ(Alias(made), "P");
    // The numbers are ranks over the whole grid set, not offsets: the face at -1 becomes P.1 and
    // the face at 2 becomes P.4, although they still belong to A and B.
    EXPECT_EQ(Aliases(g), "P.1 P.2 P.3 P.4");
    EXPECT_EQ(ToolFlag(made), 0) << "the subset answers no tool flag here";
    EXPECT_EQ(set->RenameSubset(p, "Q"), S_OK);
    EXPECT_EQ(String(made, "FaceName"), "Q");
    EXPECT_EQ(Aliases(g), "Q.1 Q.2 Q.3 Q.4");

    // A refused name fails and renames no face.
    SetRefuseWrites(made, "FaceName", true);
    EXPECT_EQ(set->RenameSubset(p, "R"), E_FAIL);
    EXPECT_EQ(Aliases(g), "Q.1 Q.2 Q.3 Q.4");
    EXPECT_EQ(CheckGrid(g.set), "");
}

TEST_F(GridSet, SubsetNotListedIsTakenBack)
{
    const Grid& g = BuildGrid({{1, "A"}});
    const KVRIWFXGridSet_var set = Set(g);
    const int before = LiveFeatures(container_, "WFXGridSubset");
    // Refusing the list lets the subset be made but not listed. The new feature must then be
    // deleted again, which is why live features are counted as well as list entries.
    SetRefuseWrites(g.set, "Subsets", true);
    KVRIWFXGridSubset_var out;
    EXPECT_EQ(set->CreateSubset("N", out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(LiveFeatures(container_, "WFXGridSubset"), before);
    EXPECT_EQ(Count(g.set, "Subsets"), 1);
}

TEST_F(GridSet, CountsAndListsSubsetBySubset)
{
    // C is given first, so the subsets are stored as C, A, B, and offset order differs from subset
    // order.
    const Grid& g = BuildGrid({{3, "C"}, {-1, "A"}, {0, "A"}, {1, "B"}, {2, "B"}});
    const KVRIWFXGridSet_var set = Set(g);
    int negatives = 9, positives = 9, count = 0;
    KVRBoolean zero = 9;
    // The zero face is reported as a flag and is in neither count: 1 negative, 1 zero and 3
    // positives make the 5 faces.
    EXPECT_EQ(set->CountFacesBySide(negatives, zero, positives), S_OK);
    EXPECT_EQ(negatives, 1);
    EXPECT_EQ(zero, TRUE);
    EXPECT_EQ(positives, 3);
    EXPECT_EQ(set->GetFaceCount(count), S_OK);
    EXPECT_EQ(count, 5);
    KVRListValKVRISpecObject_var all;
    EXPECT_EQ(set->ListAllFaces(all), S_OK);
    std::string names;
    for (const KVRISpecObject_var& f : all)
        names += Name(f) + " ";
    // The list follows the subsets, so F3 comes before F-1.
    EXPECT_EQ(names, "F3 F-1 F0 F1 F2 ");

    // An entry that is no subset makes all three calls fail, and their outputs are reset, not left
    // with the earlier results or a partial count.
    PlantObject(g.set, "Subsets", Make("WFXPoint"));
    EXPECT_EQ(set->GetFaceCount(count), E_FAIL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(set->ListAllFaces(all), E_FAIL);
    EXPECT_EQ(all.Size(), 0);
    EXPECT_EQ(set->CountFacesBySide(negatives, zero, positives), E_FAIL);
    EXPECT_EQ(negatives + positives + zero, 0);
}

} // namespace

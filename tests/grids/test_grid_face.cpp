// Grid faces: the signed step and its side flag, the flags read as TRUE until written, the orientation
// mode's S_FALSE, the offset from the origin along the chain (cut off when the chain loops), the
// offset-face test, the inputs written only on change, and the subset and grid set found through
// the aggregation.

#include "KVRGridFixture.h"
#include "KVRIWFXDirection.h"

namespace {

using namespace KVRPlatformTest;
using State = KVRPlatformTest::State;

class GridFace : public KVRGridFixture {
protected:
    static KVRIWFXGridFace_var Face(const KVRISpecObject_var& f) { return KVRIWFXGridFace_var(f); }
    static KVRIWFXGridFaceProtected_var Protected(const KVRISpecObject_var& f)
    {
        return KVRIWFXGridFaceProtected_var(f);
    }
    KVRIKpvParm_var Length(double value)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateLengthLiteral(value, "L");
    }
    // A face of its own, in no subset.
    KVRISpecObject_var LooseFace() { return Make("WFXGridFace", "Loose"); }
};

TEST_F(GridFace, SignedStepFollowsTheStoredNegation)
{
    struct Row {
        const char* negative; // "" unvalued, "0", "1"
        bool step;
        double offset;
        KVRBoolean positive;
    };
    const Row rows[] = {
        {"", true, 10.0, TRUE},
        {"0", true, 10.0, TRUE},
        {"1", true, -10.0, FALSE},
        {"1", false, 0.0, FALSE},
    };
    for (const Row& r : rows) {
        const KVRISpecObject_var f = LooseFace();
        if (*r.negative) PlantBoolean(f, "NegativeOffset", r.negative[0] == '1');
        if (r.step) PlantObject(f, "OffsetValue", Length(10.0));
        double offset = 99.0;
        KVRBoolean positive = 7;
        EXPECT_EQ(Face(f)->GetOffset(offset), S_OK);
        EXPECT_EQ(offset, r.offset) << r.negative;
        EXPECT_EQ(Protected(f)->GetPositiveOffset(positive), S_OK);
        EXPECT_EQ(positive, r.positive) << r.negative;
    }
    // A step that is no parameter: the step's reader fails, and so does the signed offset.
    const KVRISpecObject_var f = LooseFace();
    PlantObject(f, "OffsetValue", Make("WFXPoint"));
    KVRIKpvParm_var step = Length(1.0);
    double offset = 99.0;
    EXPECT_EQ(Protected(f)->GetOffsetValue(step), E_FAIL);
    EXPECT_FALSE(step);
    EXPECT_EQ(Face(f)->GetOffset(offset), E_FAIL);
    EXPECT_EQ(offset, 0.0);
    // Without attribute access the side cannot be read: the offset keeps the unsigned value.
    const KVRISpecObject_var g = LooseFace();
    PlantObject(g, "OffsetValue", Length(4.0));
    const KVRIWFXGridFace_var face = Face(g);
    const KVRIWFXGridFaceProtected_var prot = Protected(g);
    SetNoAttrAccess(g, true);
    KVRBoolean positive = 7;
    EXPECT_EQ(prot->GetPositiveOffset(positive), E_FAIL);
    EXPECT_EQ(positive, 7);
    EXPECT_EQ(face->GetOffset(offset), S_OK) << "no access reads as no step";
    EXPECT_EQ(offset, 0.0);
}

TEST_F(GridFace, SideIsStoredAsItsNegationOnlyOnChange)
{
    struct Row {
        const char* before; // "" unvalued, "0", "1" for NegativeOffset
        KVRBoolean argument;
        State after;
        bool negative; // stored, when valued
    };
    const Row rows[] = {
        {"1", 2, State::Valued, false},  // any non-zero argument is positive
        {"", 0, State::Valued, true},    // the unvalued face reads positive
        {"", 1, State::Unvalued, false}, // already positive: nothing written
        {"1", 0, State::Valued, true},   // already negative
        {"0", 5, State::Valued, false},
    };
    for (const Row& r : rows) {
        const KVRISpecObject_var f = LooseFace();
        if (*r.before) PlantBoolean(f, "NegativeOffset", r.before[0] == '1');
        EXPECT_EQ(Protected(f)->SetPositiveOffset(r.argument), S_OK) << r.before << int(r.argument);
        EXPECT_EQ(StateOf(f, "NegativeOffset"), r.after) << r.before << int(r.argument);
        if (r.after == State::Valued) {
            EXPECT_EQ(Integer(f, "NegativeOffset") != 0, r.negative);
        }
    }
    // A refused write fails and leaves the side.
    const KVRISpecObject_var f = LooseFace();
    SetRefuseWrites(f, "NegativeOffset", true);
    EXPECT_EQ(Protected(f)->SetPositiveOffset(FALSE), E_FAIL);
    EXPECT_EQ(StateOf(f, "NegativeOffset"), State::Unvalued);
    SetNoAttrAccess(f, true);
    EXPECT_EQ(Protected(f)->SetPositiveOffset(FALSE), E_FAIL);
}

TEST_F(GridFace, FlagAndModeDefaults)
{
    const KVRISpecObject_var f = LooseFace();
    const KVRIWFXGridFaceProtected_var prot = Protected(f);
    KVRBoolean inv = 7;
    EXPECT_EQ(Face(f)->GetInvDirSet(inv), S_OK);
    EXPECT_EQ(inv, TRUE);
    EXPECT_EQ(prot->SetInvDirSet(TRUE), S_OK);
    EXPECT_EQ(StateOf(f, "InvDirSet"), State::Unvalued) << "TRUE is what it reads: nothing written";
    int mode = 9;
    EXPECT_EQ(prot->GetTopologicalOrientationMode(mode), S_FALSE);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(0), S_FALSE);
    EXPECT_EQ(StateOf(f, "TopologicalOrientationMode"), State::Unvalued);

    EXPECT_EQ(prot->SetInvDirSet(FALSE), S_OK);
    EXPECT_EQ(Integer(f, "InvDirSet"), 0);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(4), S_OK);
    EXPECT_EQ(prot->GetTopologicalOrientationMode(mode), S_OK);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(4), S_FALSE);

    // Refused writes fail and change nothing.
    SetRefuseWrites(f, "InvDirSet", true);
    SetRefuseWrites(f, "TopologicalOrientationMode", true);
    EXPECT_EQ(prot->SetInvDirSet(TRUE), E_FAIL);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(2), E_FAIL);
    EXPECT_EQ(Integer(f, "InvDirSet"), 0);
    EXPECT_EQ(Integer(f, "TopologicalOrientationMode"), 4);

    // Without attribute access: the flag's reader fails with its out untouched, the mode reads S_FALSE.
    const KVRIWFXGridFace_var face = Face(f);
    SetNoAttrAccess(f, true);
    inv = 7;
    EXPECT_EQ(face->GetInvDirSet(inv), E_FAIL);
    EXPECT_EQ(inv, 7);
    EXPECT_EQ(prot->GetTopologicalOrientationMode(mode), S_FALSE);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(prot->SetTopologicalOrientationMode(3), E_FAIL);
}

TEST_F(GridFace, InputsWrittenOnChangeReferenceAlways)
{
    const KVRISpecObject_var f = LooseFace();
    const KVRIWFXGridFaceProtected_var prot = Protected(f);
    const KVRISpecObject_var dirFeature = Make("WFXDirection");
    const KVRIWFXDirection_var direction(dirFeature);
    const KVRIKpvParm_var step = Length(2.0);
    ASSERT_TRUE(direction);
    EXPECT_EQ(prot->SetDirection(direction), S_OK);
    EXPECT_EQ(prot->SetOffsetValue(step), S_OK);
    EXPECT_EQ(prot->SetReference(dirFeature), S_OK);
    EXPECT_EQ(Object(f, "Direction"), dirFeature);
    EXPECT_EQ(Object(f, "OffsetValue"), KVRISpecObject_var(step));
    KVRIWFXDirection_var read;
    EXPECT_EQ(Face(f)->GetDirection(read), S_OK);
    EXPECT_EQ(KVRIdentity(read.get()), KVRIdentity(direction.get()));

    // Refused writes tell which setters write the value they already hold.
    SetRefuseWrites(f, "Direction", true);
    SetRefuseWrites(f, "OffsetValue", true);
    SetRefuseWrites(f, "Reference", true);
    EXPECT_EQ(prot->SetDirection(direction), S_OK);
    EXPECT_EQ(prot->SetOffsetValue(step), S_OK);
    EXPECT_NE(prot->SetReference(dirFeature), S_OK) << "the reference is written without comparing";
    EXPECT_EQ(prot->SetDirection(nullptr), E_FAIL);
    EXPECT_EQ(prot->SetOffsetValue(Length(3.0)), E_FAIL);
    EXPECT_EQ(Object(f, "OffsetValue"), KVRISpecObject_var(step));
    SetRefuseWrites(f, "Direction", false);
    EXPECT_EQ(prot->SetDirection(nullptr), S_OK) << "a null direction is written as such";
    EXPECT_EQ(StateOf(f, "Direction"), State::ValuedNull);

    // A stored feature that is no direction: E_FAIL with a null out, and the setter cannot compare.
    PlantObject(f, "Direction", Make("WFXPoint"));
    read = direction;
    EXPECT_EQ(Face(f)->GetDirection(read), E_FAIL);
    EXPECT_FALSE(read);
    EXPECT_EQ(prot->SetDirection(direction), E_FAIL);
}

TEST_F(GridFace, SubsetAndGridSetThroughTheAggregation)
{
    const Grid& g = BuildGrid({{1, "A"}});
    KVRIWFXGridSubset_var subset;
    KVRIWFXGridSet_var set;
    EXPECT_EQ(Face(g.Face(1))->GetGridSubset(subset), S_OK);
    EXPECT_EQ(KVRIdentity(subset.get()), KVRIdentity(g.subsets.at("A").get()));
    EXPECT_EQ(Face(g.Face(1))->GetGridSet(set), S_OK);
    EXPECT_EQ(KVRIdentity(set.get()), KVRIdentity(g.set.get()));

    // A face under a feature that is no subset, and a subset that no grid set aggregates.
    ASSERT_EQ(g.Face(1)->AddComponent("", g.origin.get(), ""), S_OK);
    EXPECT_EQ(Face(g.Face(1))->GetGridSubset(subset), E_FAIL);
    EXPECT_FALSE(subset);
    EXPECT_EQ(Face(g.Face(1))->GetGridSet(set), E_FAIL);
    EXPECT_FALSE(set);
    ASSERT_EQ(g.Face(1)->AddComponent("", g.subsets.at("A").get(), ""), S_OK);
    ASSERT_EQ(g.subsets.at("A")->AddComponent("", g.origin.get(), ""), S_OK);
    EXPECT_EQ(Face(g.Face(1))->GetGridSet(set), E_FAIL);
    EXPECT_FALSE(set);
}

} // namespace

// The tool path, reached through the dictionary: motion types and the body motion each one needs,
// axis systems, curves and parameter points edited through it, and its own attributes.

#include "KVRIWFXFactory.h"
#include "KVRIWFXToolPath.h"
#include "KVRModuleFixture.h"
#include "KVRToolPathInvariants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Each test drives one tool path feature through toolPath_ and checks the outcome either by
// reading it back through the same interface or by looking at the stored attributes with StateOf
// and Count. The three helpers drop the HRESULT of the getter they call, so a test to which the
// return code matters calls the getter itself.
class ToolPathTest : public KVRFeatureFixture<KVRIWFXToolPath> {
protected:
    ToolPathTest() : KVRFeatureFixture("WFXToolPath") {}
    // A reference to the base's handle, not a second one: assigning toolPath_ also changes
    // interface_, and a test that changes feature_ has to assign it again.
    KVRIWFXToolPath_var& toolPath_ = interface_;

    // The local handle starts null and a failing GetBodyMotion leaves its argument alone, so a
    // null return stands for "no body motion".
    KVRISpecObject_var BodyMotion()
    {
        KVRISpecObject_var bodyMotion;
        toolPath_->GetBodyMotion(bodyMotion);
        return bodyMotion;
    }
    // The word "none" stands in for a null handle, so a test can compare the type as a string
    // without dereferencing null.
    std::string BodyMotionType()
    {
        const KVRISpecObject_var bodyMotion = BodyMotion();
        return bodyMotion ? bodyMotion->GetLateTypeName().str() : "none";
    }
    // Starts at -1, a value no test expects, so a getter that leaves its argument unwritten shows
    // up in the comparison.
    int MotionType()
    {
        int type = -1;
        toolPath_->GetMotionType(type);
        return type;
    }
};

// On a feature type without the extension the conversion gives a null handle; there is no error to
// catch.
TEST_F(ToolPathTest, ServedOnToolPathOnly)
{
    EXPECT_STREQ(toolPath_->IsA(), "KVRWFXToolPathExt");
    EXPECT_FALSE(KVRIWFXToolPath_var(Make("WFXOrient")));
    EXPECT_EQ(MotionType(), 0) << "a new tool path has no motion type";
    EXPECT_EQ(BodyMotionType(), "none");
}

// From each state to each kind of target: the late type of the body motion, whether the one in
// place is kept, and the type read back.
TEST_F(ToolPathTest, MotionTypeStates)
{
    // from and to are both passed to SetMotionType, in that order; kept compares the body motion
    // objects before and after the second call, and reads is what GetMotionType then gives.
    struct Case {
        int from, to;
        const char* lateType;
        bool kept;
        int reads;
    };
    // Types 1 to 3 share one kind of body motion, 4 and 5 have one kind each. A change within 1 to
    // 3 can therefore keep the object and its points, while 1 -> 4 or 4 -> 5 needs a new one.
    const char* const P = "WFXBodyMotionParameters1";
    const char* const A = "WFXBodyMotionAxes";
    const char* const C = "WFXBodyMotionCurve";
    // A target out of range succeeds, reads back as 0 and leaves the body motion in place, as in 1
    // -> 7 and 5 -> -1. From that state the next valid type makes a new body motion even if the
    // kind would fit: 7 -> 2 ends with the same late type but another object.
    const std::vector<Case> cases = {
        {0, 1, P, false, 1}, {0, 4, A, false, 4}, {0, 5, C, false, 5}, {1, 2, P, true, 2},
        {2, 3, P, true, 3},  {3, 1, P, true, 1},  {1, 4, A, false, 4}, {4, 1, P, false, 1},
        {4, 5, C, false, 5}, {5, 4, A, false, 4}, {1, 1, P, true, 1},  {4, 4, A, true, 4},
        {1, 0, P, true, 0},  {1, 7, P, true, 0},  {7, 2, P, false, 2}, {5, -1, C, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        feature_ = Make("WFXToolPath");
        toolPath_ = KVRIWFXToolPath_var(feature_);
        // Going through type 1 first puts a body motion in place, so that 7 -> 2 has one it could
        // have kept.
        if (c.from == 7) {
            ASSERT_EQ(toolPath_->SetMotionType(1), S_OK);
        }
        ASSERT_EQ(toolPath_->SetMotionType(c.from), S_OK);
        // Taken before the second switch and compared as an object, because the late type alone
        // cannot tell a kept body motion from a new one of the same kind.
        const KVRISpecObject_var before = BodyMotion();
        const KVRMotionPoint point = KVRMakeMotionPoint(feature_);
        // The point lists belong to the body motion of types 1 to 3, so nothing is planted for the
        // other starting types, nor when the path has no body motion yet.
        if (before && c.from >= 1 && c.from <= 3) KVRPlantMotionPoints(before, {point});

        EXPECT_EQ(toolPath_->SetMotionType(c.to), S_OK);
        EXPECT_EQ(BodyMotionType(), c.lateType);
        EXPECT_EQ(BodyMotion() == before, c.kept);
        EXPECT_EQ(MotionType(), c.reads);
        if (c.kept && before && c.from >= 1 && c.from <= 3) {
            EXPECT_TRUE(KVRMotionInvariantsHold(BodyMotion(), {point})) << "points kept";
        }
    }
}

// A switch that needs a new body motion writes nothing unless the body motion is made and stored,
// so a retry can still make it.
TEST_F(ToolPathTest, SwitchWithoutANewBodyMotionWritesNothing)
{
    // First of three ways to fail, each one step later than the last: no factory, a factory that
    // makes nothing, and an object that cannot be stored.
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(toolPath_->SetMotionType(4), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "MotionType"), State::Unvalued);
    EXPECT_EQ(StateOf(feature_, "BodyMotion"), State::Unvalued);
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, false);

    kvr::SetCreatorMakesNone(container_.get(), "CreateBodyMotionAxes", true);
    EXPECT_EQ(toolPath_->SetMotionType(4), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "MotionType"), State::Unvalued);
    kvr::SetCreatorMakesNone(container_.get(), "CreateBodyMotionAxes", false);

    // With just the BodyMotion write refused, the new object does get made and then has no owner,
    // which is why the live features are counted around the call.
    KVRPlatformTest::SetRefuseWrites(feature_, "BodyMotion", true);
    const long before = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
    EXPECT_EQ(toolPath_->SetMotionType(4), E_FAIL);
    // Two calls reached the creator: the one that was told to make none and this one. The first
    // attempt had no factory to ask.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateBodyMotionAxes"), 2);
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), before)
        << "the unstored one is removed";
    EXPECT_EQ(StateOf(feature_, "MotionType"), State::Unvalued);
    KVRPlatformTest::SetRefuseWrites(feature_, "BodyMotion", false);

    EXPECT_EQ(toolPath_->SetMotionType(4), S_OK) << "the retry makes it";
    EXPECT_EQ(BodyMotionType(), "WFXBodyMotionAxes");
    EXPECT_EQ(MotionType(), 4);

    // Among the point types nothing is made, so no factory is needed.
    ASSERT_EQ(toolPath_->SetMotionType(1), S_OK);
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(toolPath_->SetMotionType(3), S_OK);
    EXPECT_EQ(MotionType(), 3);

    // From 3 to 1 the body motion stays, so the refused write of the type is the one thing that
    // can make this call fail.
    KVRPlatformTest::SetRefuseWrites(feature_, "MotionType", true);
    EXPECT_EQ(toolPath_->SetMotionType(1), E_FAIL) << "a refused write is no success";
    EXPECT_EQ(MotionType(), 3);
}

TEST_F(ToolPathTest, AxisSystemsEnterTheAxisMotion)
{
    // The null is refused before the switch to type 4, so a fresh path stays without type and body
    // motion.
    EXPECT_EQ(toolPath_->SetAxisSystem(nullptr, 0), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "MotionType"), State::Unvalued) << "not even the type";
    EXPECT_EQ(StateOf(feature_, "BodyMotion"), State::Unvalued);

    // From a point motion: its points stay behind in the old body motion.
    ASSERT_EQ(toolPath_->SetMotionType(2), S_OK);
    // This handle keeps the old body motion within reach after the switch, so its points can still
    // be checked once the path refers to another.
    const KVRISpecObject_var points = BodyMotion();
    const KVRMotionPoint point = KVRMakeMotionPoint(feature_);
    KVRPlantMotionPoints(points, {point});

    const KVRISpecObject_var a1 = Make("WFXPoint"), a2 = Make("WFXPoint"), a3 = Make("WFXPoint");
    // SetAxisSystem changes the type from 2 to 4 itself. Position 0 appends and a position from 1
    // replaces: a1 and a2 are appended, a3 then takes position 1, and the list reads a3, a2.
    EXPECT_EQ(toolPath_->SetAxisSystem(a1, 0), S_OK);
    EXPECT_EQ(MotionType(), 4);
    EXPECT_EQ(BodyMotionType(), "WFXBodyMotionAxes");
    EXPECT_TRUE(KVRMotionInvariantsHold(points, {point}));
    EXPECT_EQ(toolPath_->SetAxisSystem(a2, 0), S_OK);
    EXPECT_EQ(toolPath_->SetAxisSystem(a3, 1), S_OK) << "replaces the first";
    KVRListValKVRISpecObject_var axes;
    EXPECT_EQ(toolPath_->GetAxisSystems(axes), S_OK);
    ASSERT_EQ(axes.Size(), 2);
    EXPECT_TRUE(axes[1] == a3);
    EXPECT_TRUE(axes[2] == a2);

    EXPECT_EQ(toolPath_->RemoveAxisSystem(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(BodyMotion(), "Axes"), 1);
    EXPECT_EQ(toolPath_->RemoveAxisSystem(5), E_FAIL) << "the store's answer";
    // Position 0 means something else here than in SetAxisSystem: with a2 alone in the list, it
    // leaves the list empty.
    EXPECT_EQ(toolPath_->RemoveAxisSystem(0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(BodyMotion(), "Axes"), 0);
}

// SetMotionCurve also enters its own type, 5, on a path that had none, so no SetMotionType comes
// first.
TEST_F(ToolPathTest, CurveEntersTheCurveMotion)
{
    const KVRISpecObject_var curve = Make("WFXLine");
    EXPECT_EQ(toolPath_->SetMotionCurve(curve), S_OK);
    EXPECT_EQ(MotionType(), 5);
    KVRISpecObject_var read;
    EXPECT_EQ(toolPath_->GetMotionCurve(read), S_OK);
    EXPECT_TRUE(read == curve);

    // Unlike SetAxisSystem, this setter accepts null. The stored null then counts as no curve, and
    // the getter fails although the write succeeded.
    EXPECT_EQ(toolPath_->SetMotionCurve(nullptr), S_OK) << "written as it comes";
    read = curve;
    EXPECT_EQ(toolPath_->GetMotionCurve(read), E_FAIL);
}

TEST_F(ToolPathTest, MotionParameters)
{
    ASSERT_EQ(toolPath_->SetMotionType(1), S_OK);
    const KVRISpecObject_var bodyMotion = BodyMotion();
    KVRMotionModel model;
    for (int i = 0; i < 4; ++i)
        model.push_back(KVRMakeMotionPoint(feature_, 10.0 * i));
    KVRPlantMotionPoints(bodyMotion, model);

    // Consistent lists and no axis: the values go out, the call still fails.
    KVRISpecObject_var axis;
    int count = 0;
    KVRListValKVRBaseUnknown_var values;
    EXPECT_EQ(toolPath_->GetMotionParameters(axis, count, values), E_FAIL);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(values.Size(), 20);
    EXPECT_FALSE(axis);

    const KVRISpecObject_var base = Make("WFXPoint");
    EXPECT_EQ(toolPath_->SetMotionAxis(base), S_OK);
    // Emptied so that the size below counts the values of this call alone.
    values.RemoveAll();
    EXPECT_EQ(toolPath_->GetMotionParameters(axis, count, values), S_OK);
    EXPECT_TRUE(axis == base);
    ASSERT_EQ(values.Size(), 20);
    // Values come out point by point, five for each: value 2 of point 3 is at 5 * 2 + 2 = 12 in
    // the 1-based list, and at model[2].values[1].
    for (int i = 1; i <= 4; ++i)
        for (int v = 1; v <= 5; ++v)
            EXPECT_TRUE(values[5 * (i - 1) + v] == KVRBaseUnknown_var(model[i - 1].values[v - 1]));

    // Three A and two Z: count 3, nothing appended.
    ASSERT_EQ(toolPath_->SetMotionType(4), S_OK);
    // Leaving the point types and coming back makes a new, empty body motion, so the four points
    // above are not in the way.
    ASSERT_EQ(toolPath_->SetMotionType(1), S_OK);
    const KVRISpecObject_var unequal = BodyMotion();
    KVRPlantMotionPoints(unequal, {model[0], model[1]});
    // Two whole points plus one more entry in A, B, X and Y give list lengths 3, 3, 3, 3 and 2.
    KVRPlatformTest::PlantObject(unequal, "AParams", KVRBaseUnknown_var(model[2].values[0]));
    for (const char* list : {"BParams", "XParams", "YParams"})
        KVRPlatformTest::PlantObject(unequal, list, KVRBaseUnknown_var(model[2].values[1]));
    values.RemoveAll();
    // E_FAIL alone would not show the unequal lists, since a missing axis gives it too; the empty
    // value list does.
    EXPECT_EQ(toolPath_->GetMotionParameters(axis, count, values), E_FAIL);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(values.Size(), 0);
}

TEST_F(ToolPathTest, WithoutBodyMotionNothingIsReadOrWritten)
{
    KVRListValKVRISpecObject_var axes;
    // The out arguments start with a real object and a count of 7, so the checks below can tell
    // "left alone" from "set to null or zero".
    KVRISpecObject_var read = Make("WFXPoint"), kept = read;
    int count = 7;
    KVRListValKVRBaseUnknown_var values;
    EXPECT_EQ(toolPath_->GetAxisSystems(axes), E_FAIL);
    EXPECT_EQ(toolPath_->RemoveAxisSystem(0), E_FAIL);
    EXPECT_EQ(toolPath_->GetMotionCurve(read), E_FAIL);
    EXPECT_EQ(toolPath_->SetMotionAxis(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(toolPath_->GetMotionParameters(read, count, values), E_FAIL);
    EXPECT_TRUE(read == kept);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(toolPath_->GetBodyMotion(read), E_FAIL);
    EXPECT_TRUE(read == kept) << "keeps";
}

// On a missing value the getters differ: GetToolProfile keeps the caller's object,
// GetToolAxisDirection sets it to null, and GetResultType writes FALSE.
TEST_F(ToolPathTest, OwnAttributes)
{
    KVRISpecObject_var read = Make("WFXPoint"), kept = read;
    EXPECT_EQ(toolPath_->GetToolProfile(read), E_FAIL);
    EXPECT_TRUE(read == kept) << "keeps";
    const KVRISpecObject_var profile = Make("WFXLine"), origin = Make("WFXPoint");
    EXPECT_EQ(toolPath_->SetToolProfile(profile), S_OK);
    EXPECT_EQ(toolPath_->SetToolAxisOrigin(origin), S_OK);
    EXPECT_EQ(toolPath_->GetToolProfile(read), S_OK);
    EXPECT_TRUE(read == profile);
    EXPECT_EQ(toolPath_->GetToolAxisOrigin(read), S_OK);
    EXPECT_TRUE(read == origin);

    // Starts as a real direction, so the null after the failed read must come from the getter.
    KVRIWFXDirection_var direction(Make("WFXDirection"));
    EXPECT_EQ(toolPath_->GetToolAxisDirection(direction), E_FAIL);
    EXPECT_FALSE(direction) << "null whenever nothing was read";
    const KVRIWFXDirection_var stored(Make("WFXDirection"));
    EXPECT_EQ(toolPath_->SetToolAxisDirection(stored), S_OK);
    EXPECT_EQ(toolPath_->GetToolAxisDirection(direction), S_OK);
    EXPECT_TRUE(direction == stored);

    unsigned char result = TRUE;
    EXPECT_EQ(toolPath_->GetResultType(result), E_FAIL);
    EXPECT_EQ(result, FALSE);
    EXPECT_EQ(toolPath_->SetResultType(TRUE), S_OK);
    EXPECT_EQ(toolPath_->GetResultType(result), S_OK);
    EXPECT_EQ(result, TRUE);
}

// Before the first write the getter fails and gives FALSE; a stored FALSE gives the same value
// with S_OK. The return code is what separates the two.
TEST_F(ToolPathTest, AutoProfilePositionIsAddedOnFirstWrite)
{
    unsigned char value = TRUE;
    EXPECT_EQ(toolPath_->GetAutoProfilePosition(value), E_FAIL);
    EXPECT_EQ(value, FALSE);
    EXPECT_EQ(toolPath_->SetAutoProfilePosition(TRUE), S_OK);
    EXPECT_EQ(toolPath_->GetAutoProfilePosition(value), S_OK);
    EXPECT_EQ(value, TRUE);
    EXPECT_EQ(toolPath_->SetAutoProfilePosition(FALSE), S_OK);
    EXPECT_EQ(toolPath_->GetAutoProfilePosition(value), S_OK);
    EXPECT_EQ(value, FALSE);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(toolPath_->SetAutoProfilePosition(TRUE), E_FAIL);
    EXPECT_EQ(toolPath_->GetAutoProfilePosition(value), E_FAIL);
}

TEST_F(ToolPathTest, WithoutAttributeAccess)
{
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(MotionType(), 0);
    EXPECT_EQ(toolPath_->SetMotionType(2), E_FAIL);
    // Without access the type reads as 0, so asking for 0 changes nothing and needs no write,
    // whereas 2 would.
    EXPECT_EQ(toolPath_->SetMotionType(0), S_OK) << "the type in force";
    EXPECT_EQ(toolPath_->SetToolProfile(Make("WFXLine")), E_FAIL);
    // Access comes back before the state is read, which then shows that the refused switch to 2
    // left no body motion behind.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(StateOf(feature_, "BodyMotion"), State::Unvalued);
}

} // namespace

// The blend's coupling mode, which switches the spine and the couplings, the boolean operation, and
// the smoothing values made on the first set.

#include "KVRBlendFixture.h"
#include "KVRLiteral.h"

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;

// The mode is the hub of these tests: setting it can drop the spine or the couplings, and setting
// the spine changes the mode, so the starting state has to hold both before each check.
class BlendOptionsTest : public KVRBlendFixture {
protected:
    // A spine and two couplings, as a blend in mode 1 might hold them.
    KVRISpecObject_var WithSpineAndTwoCouplings()
    {
        const KVRISpecObject_var spine = Curve("Spine");
        // Planted directly, because SetSpine would also write mode 5 and remove couplings.
        KVRPlatformTest::PlantObject(feature_, "Spine", spine);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Couplings()->CreateCoupling(0), S_OK);
        EXPECT_EQ(CouplingCount(), 2);
        return spine;
    }
    // Counts the literals alive in the whole platform, which reveals one that was created and then
    // left behind without being stored.
    long LiveLiterals() const { return KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal); }
};

TEST_F(BlendOptionsTest, TheCouplingModeSwitchesSpineAndCouplings)
{
    struct Case {
        int mode;
        bool keepsSpine;
        int couplings;
    };
    // Mode 5 keeps the spine and drops the couplings, 6 drops both, and 2 drops the spine and
    // keeps the couplings.
    for (const Case c : {Case{5, true, 0}, Case{6, false, 0}, Case{2, false, 2}}) {
        SCOPED_TRACE(c.mode);
        // The helper expects exactly two couplings after adding its own, so none may be left over
        // from the round before.
        KVRPlatformTest::PlantEmptyList(feature_, "LimitCouplingPoints");
        const KVRISpecObject_var spine = WithSpineAndTwoCouplings();
        EXPECT_EQ(interface_->SetCouplingMode(c.mode), S_OK);
        KVRISpecObject_var read;
        EXPECT_EQ(interface_->GetSpine(read), S_OK);
        // A dropped spine still reads with S_OK and gives a null handle, so callers have to test
        // the handle and not the result code.
        EXPECT_EQ(read, c.keepsSpine ? spine : KVRISpecObject_var());
        EXPECT_EQ(CouplingCount(), c.couplings);
        EXPECT_EQ(Integer(feature_, "Coupling"), c.mode);
        int mode = 0;
        EXPECT_EQ(interface_->GetCouplingMode(mode), S_OK);
        EXPECT_EQ(mode, c.mode);
    }
}

TEST_F(BlendOptionsTest, SetSpineEndsInModeFiveWithoutCouplings)
{
    WithSpineAndTwoCouplings();
    const KVRISpecObject_var spine = Curve("New");
    EXPECT_EQ(interface_->SetSpine(spine), S_OK);
    EXPECT_EQ(Object(feature_, "Spine"), spine);
    EXPECT_EQ(Integer(feature_, "Coupling"), 5);
    EXPECT_EQ(CouplingCount(), 0);
    // A null spine is refused before anything changes; it is not a way to remove the one stored.
    EXPECT_EQ(interface_->SetSpine(nullptr), E_FAIL);
    EXPECT_EQ(Object(feature_, "Spine"), spine);

    KVRPlatformTest::SetRefuseWrites(feature_, "Spine", true);
    EXPECT_EQ(interface_->SetSpine(Curve("Refused")), E_FAIL);
    EXPECT_EQ(Object(feature_, "Spine"), spine);
}

TEST_F(BlendOptionsTest, CouplingModeWithoutAccess)
{
    int mode = 0;
    EXPECT_EQ(interface_->GetCouplingMode(mode), S_OK);
    EXPECT_EQ(mode, 1) << "unvalued";
    WithSpineAndTwoCouplings();
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // Mode 6 would drop both the spine and the couplings, so finding both afterwards shows that
    // the failure comes before any removal.
    EXPECT_EQ(interface_->SetCouplingMode(6), E_FAIL);
    mode = 0;
    EXPECT_EQ(interface_->GetCouplingMode(mode), E_FAIL);
    // The getter writes the unvalued default 1 even when it fails, over the 0 put in just before.
    EXPECT_EQ(mode, 1);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(CouplingCount(), 2) << "nothing else done";
    EXPECT_TRUE(Object(feature_, "Spine"));
    EXPECT_FALSE(Valued(feature_, "Coupling"));
}

TEST_F(BlendOptionsTest, BooleanOperationTakesTwoOrThreeAndWritesEveryTime)
{
    EXPECT_EQ(interface_->SetBooleanOperation(1), E_FAIL);
    EXPECT_FALSE(Valued(feature_, "BooleanOperation"));
    EXPECT_EQ(interface_->SetBooleanOperation(3), S_OK);
    // Refusing writes makes a repeated write visible: a setter that skipped an unchanged value
    // would return S_OK here, as SetTransition does on a limit.
    KVRPlatformTest::SetRefuseWrites(feature_, "BooleanOperation", true);
    EXPECT_EQ(interface_->SetBooleanOperation(3), E_FAIL) << "written again, so refused";

    int value = 0;
    EXPECT_EQ(interface_->GetBooleanOperation(value), S_OK);
    EXPECT_EQ(value, 3);
    KVRPlatformTest::SetRefuseWrites(feature_, "BooleanOperation", false);
    // The setter would never let 7 through, so it is planted; the getter rejects it and hands out
    // 1 in its place.
    KVRPlatformTest::PlantInteger(feature_, "BooleanOperation", 7);
    EXPECT_EQ(interface_->GetBooleanOperation(value), E_FAIL);
    EXPECT_EQ(value, 1);
}

TEST_F(BlendOptionsTest, SmoothingValuesMakeOneDistanceLiteralThenChangeIt)
{
    // One row for each smoothing value, with its attribute, the type expected of the literal and
    // the three methods as member pointers, so both run through identical steps.
    struct Quartet {
        const char* attr;
        const char* lateType;
        HRESULT (KVRIWFXBlend::*set)(double);
        HRESULT (KVRIWFXBlend::*get)(double&);
        HRESULT (KVRIWFXBlend::*parameter)(KVRIKpvParm_var&);
    };
    const Quartet quartets[] = {
        {"WFXSmoothAngleThreshold", "KvpAngle", &KVRIWFXBlend::SetSmoothAngleValue,
         &KVRIWFXBlend::GetSmoothAngleValue, &KVRIWFXBlend::GetSmoothAngleThreshold},
        {"WFXSmoothDeviation", "KvpLength", &KVRIWFXBlend::SetSmoothDeviationValue,
         &KVRIWFXBlend::GetSmoothDeviationValue, &KVRIWFXBlend::GetSmoothDeviation},
    };
    // A plain pointer is needed because the built-in ->* does not go through a handle's overloaded
    // ->.
    KVRIWFXBlend* blend = interface_.get();
    for (const Quartet& q : quartets) {
        SCOPED_TRACE(q.attr);
        // -1 cannot be mistaken for the 0.0 that the getter has to write when nothing is stored.
        double value = -1;
        EXPECT_EQ((blend->*q.get)(value), S_OK);
        EXPECT_EQ(value, 0.0) << "nothing stored";

        const long before = LiveLiterals();
        EXPECT_EQ((blend->*q.set)(12.5), S_OK);
        EXPECT_EQ(LiveLiterals(), before + 1);
        KVRIKpvParm_var made;
        EXPECT_EQ((blend->*q.parameter)(made), S_OK);
        ASSERT_TRUE(made);
        // Both literals carry this name, the angle too; only the late type tells an angle from a
        // length.
        EXPECT_STREQ(made->GetName().ConvertToChar(), "Distance");
        EXPECT_EQ(KVRISpecObject_var(made)->GetLateTypeName(), q.lateType);
        (blend->*q.get)(value);
        EXPECT_EQ(value, 12.5);

        EXPECT_EQ((blend->*q.set)(3.0), S_OK);
        EXPECT_EQ(LiveLiterals(), before + 1) << "the second set makes nothing";
        (blend->*q.get)(value);
        EXPECT_EQ(value, 3.0);

        // A parameter without a stored-value view is neither read nor written.
        kvr::SetLiteralWithoutParmAsStored(made.get(), true);
        // Set and get both return S_OK although nothing is transferred. The 3.0 that comes back
        // once the switch is off proves that 8.0 was not kept.
        EXPECT_EQ((blend->*q.set)(8.0), S_OK);
        EXPECT_EQ((blend->*q.get)(value), S_OK);
        EXPECT_EQ(value, 0.0);
        kvr::SetLiteralWithoutParmAsStored(made.get(), false);
        (blend->*q.get)(value);
        EXPECT_EQ(value, 3.0);

        // A store that refuses the new literal: it goes again.
        KVRPlatformTest::PlantUnvalued(feature_, q.attr);
        KVRPlatformTest::SetRefuseWrites(feature_, q.attr, true);
        // Counted after the attribute was emptied, so that only the failing set can change the
        // number.
        const long refused = LiveLiterals();
        EXPECT_EQ((blend->*q.set)(4.0), E_FAIL);
        EXPECT_EQ(LiveLiterals(), refused);
        EXPECT_FALSE(Valued(feature_, q.attr));
    }
}

TEST_F(BlendOptionsTest, SmoothingActivitiesAndParameters)
{
    KVRBoolean on = TRUE;
    EXPECT_EQ(interface_->GetSmoothAngleThresholdActivity(on), S_OK);
    EXPECT_EQ(on, FALSE);
    EXPECT_EQ(interface_->SetSmoothAngleThresholdActivity(TRUE), S_OK);
    EXPECT_EQ(interface_->SetSmoothDeviationActivity(TRUE), S_OK);
    interface_->GetSmoothAngleThresholdActivity(on);
    EXPECT_EQ(on, TRUE);
    // Reset because on already holds TRUE from the angle's activity, which would hide a getter
    // that writes nothing.
    on = FALSE;
    interface_->GetSmoothDeviationActivity(on);
    EXPECT_EQ(on, TRUE);

    const KVRIKpvParm_var angle = Real(30, "A");
    EXPECT_EQ(interface_->SetSmoothAngleThreshold(angle), S_OK);
    KVRIKpvParm_var read;
    interface_->GetSmoothAngleThreshold(read);
    // Both handles are converted to the same interface first, so the comparison is about the
    // object behind them.
    EXPECT_EQ(KVRISpecObject_var(read), KVRISpecObject_var(angle));
    EXPECT_EQ(interface_->SetSmoothDeviation(nullptr), S_OK) << "a null parameter is passed on";
    // read still holds the angle parameter, so the null checked next has to come from the getter.
    interface_->GetSmoothDeviation(read);
    EXPECT_FALSE(read);
}

} // namespace

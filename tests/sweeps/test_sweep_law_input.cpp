// Value-or-law inputs on the circle sweep: the radius (a single law) and the angles (a law pair),
// their list layout, activity and refusals, and the angle lock of a full revolution.

#include "KVRIWFXSweepCircle.h"
#include "KVRSweepFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Drives the circle sweep through its setters, then checks both what the getters return and what
// is stored on to_, so a value that reads back well but is stored wrongly still fails. The angle
// parameters of both laws share one list, while the laws and their types have attributes of their
// own. Where a refusal or a repeated value must not write, store tracing runs around the calls and
// the writes are counted.
class SweepLawInputTest : public KVRCircleSweepFixture {
protected:
    // Stored positions start at 1. The result is in storage order, which differs from the order of
    // the setter's arguments.
    std::vector<KVRISpecObject_var> Angles()
    {
        std::vector<KVRISpecObject_var> listed;
        for (int i = 1; i <= Count(to_, "Angle"); ++i)
            listed.push_back(Object(to_, "Angle", i));
        return listed;
    }
};

// The list interleaves the two laws: position 1 is the first start, 2 the second start, 3 the
// first end and 4 the second end. A position without a parameter of its own gets a start as filler
// when a later position is needed.
TEST_F(SweepLawInputTest, EveryTypePairLaysTheListOutAndReadsBackInItsRoles)
{
    using List = std::vector<int>; // 1 A, 2 B, 3 C, 4 D
    // Types 1 and 3 give 1, 3, 1, 4: the first law has no end, so A fills position 3 and D can
    // stand at 4. Types 4 and 2 give 3, 3, 3, 4: a law brings no parameters, so C fills positions
    // 1 and 3.
    const struct {
        int t1, t2;
        List positions;
    } rows[] = {
        {0, 1, {1, 3}}, {2, 0, {1, 3, 2}},    {1, 3, {1, 3, 1, 4}}, {3, 2, {1, 3, 2, 4}},
        {4, 1, {3, 3}}, {4, 2, {3, 3, 3, 4}}, {1, 4, {1}},          {2, 4, {1, 1, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.t1) + " " + std::to_string(r.t2));
        // The rows share one sweep, so the list is emptied to compare this row's entries alone.
        KVRPlatformTest::PlantEmptyList(to_, "Angle");
        const KVRISpecObject_var a = r.t1 == 4 ? Law("LawA") : KVRISpecObject_var(Angle(10, "A"));
        const KVRISpecObject_var b(Angle(20, "B"));
        const KVRISpecObject_var c = r.t2 == 4 ? Law("LawC") : KVRISpecObject_var(Angle(30, "C"));
        const KVRISpecObject_var d(Angle(40, "D"));
        ASSERT_EQ(circle_->SetAngleSpecs(a, b, r.t1, c, d, r.t2), S_OK);
        const KVRISpecObject_var byIndex[] = {nullptr, a, b, c, d};
        std::vector<KVRISpecObject_var> want;
        for (const int i : r.positions)
            want.push_back(byIndex[i]);
        EXPECT_EQ(Angles(), want);
        // Row 4 2 stores a first law and row 1 4 comes next, so the null expected here also shows
        // that the setter drops an earlier law.
        EXPECT_EQ(Object(to_, "FirstAngleLaw"), r.t1 == 4 ? a : nullptr);
        EXPECT_EQ(Object(to_, "SecondAngleLaw"), r.t2 == 4 ? c : nullptr);

        KVRISpecObject_var ga, gb, gc, gd;
        int t1 = -1, t2 = -1;
        EXPECT_EQ(circle_->GetAngleSpecs(ga, gb, t1, gc, gd, t2), S_OK);
        EXPECT_EQ(ga, a);
        // An end is passed in every row but comes back for types 2 and 3 only.
        EXPECT_EQ(gb, r.t1 == 2 || r.t1 == 3 ? b : nullptr);
        EXPECT_EQ(gc, c);
        EXPECT_EQ(gd, r.t2 == 2 || r.t2 == 3 ? d : nullptr);
        EXPECT_EQ(t1, r.t1);
        EXPECT_EQ(t2, r.t2);
        KVRIKpvParm_var pa, pb, pc, pd;
        // A law cannot be handed out as a parameter, so one on either side fails this getter,
        // although the one above succeeds on the same data.
        EXPECT_EQ(circle_->GetAngles(pa, pb, t1, pc, pd, t2), r.t1 == 4 || r.t2 == 4 ? E_FAIL : S_OK);
    }
}

TEST_F(SweepLawInputTest, TheParameterFormsRefuseLawsAndNoStartWritesNothing)
{
    const KVRIKpvParm_var a = Angle(10, "A"), c = Angle(30, "C");
    // The write count covers all five calls, so a refusal that came after a first write would
    // show.
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(circle_->SetAngles(a, nullptr, 4, c, nullptr, 1), E_FAIL);
    EXPECT_EQ(circle_->SetAngles(a, nullptr, 1, c, nullptr, 4), E_FAIL);
    EXPECT_EQ(circle_->SetAngleSpecs(nullptr, nullptr, 1, nullptr, nullptr, 1), E_FAIL);
    EXPECT_EQ(circle_->SetRadii(KVRIKpvParm_var(Length(5, "R")), nullptr, 0), E_FAIL);
    EXPECT_EQ(circle_->SetRadii(KVRIKpvParm_var(Length(5, "R")), nullptr, 2), E_FAIL);
    EXPECT_EQ(WritesOn(to_), 0);
    KVRPlatformTest::TraceStore(false);

    // The second start's fallback to position 1 is taken for any second type but 0.
    const KVRISpecObject_var kept(Angle(5, "Kept"));
    KVRPlatformTest::PlantObject(to_, "Angle", kept);
    // The law puts nothing in the list. With second type 0, C goes to position 2 and the planted
    // entry stays at 1, whereas row 4 1 above has C at both.
    ASSERT_EQ(circle_->SetAngleSpecs(Law("L"), nullptr, 4, KVRISpecObject_var(c), nullptr, 0), S_OK);
    EXPECT_EQ(Angles(), (std::vector<KVRISpecObject_var>{kept, KVRISpecObject_var(c)}));
}

TEST_F(SweepLawInputTest, TheRadiusIsASingleLaw)
{
    const KVRIKpvParm_var r1 = Length(5, "R1"), r2 = Length(8, "R2", {.enabled = false});
    EXPECT_EQ(circle_->SetRadii(r1, nullptr, 1), S_OK) << "type 1 writes position 1 and the type only";
    EXPECT_EQ(Count(to_, "Radius"), 1);
    EXPECT_EQ(Integer(to_, "RadiusLawType"), 1);
    EXPECT_EQ(circle_->SetRadii(r1, r2, 2), S_OK);
    EXPECT_EQ(Activity(to_, "Radius"), 0) << "follows the disabled parameter";
    KVRIKpvParm_var g1, g2;
    int type = 0;
    EXPECT_EQ(circle_->GetRadii(g1, g2, type), S_OK);
    EXPECT_EQ(g1, r1);
    EXPECT_EQ(g2, r2);
    EXPECT_EQ(type, 2);

    const KVRIKpvLaw_var law(Law("RadiusLaw"));
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(circle_->SetRadiusLaw(law), S_OK);
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(Integer(to_, "RadiusLawType"), 4);
    std::vector<std::string> order;
    // The journal stays readable after tracing ends. The first argument of a store write is the
    // attribute name, so the names are collected in writing order.
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write" && e.subject == to_.get()) order.push_back(e.args.at(0));
    EXPECT_EQ(order, (std::vector<std::string>{"RadiusLawType", "RadiusLaw"})) << "typed 4 first";
    EXPECT_EQ(circle_->SetRadiusLaw(nullptr), S_OK);
    // Clearing stores a null; it does not take the attribute back to Unvalued.
    EXPECT_EQ(StateOf(to_, "RadiusLaw"), State::ValuedNull);
    EXPECT_EQ(Integer(to_, "RadiusLawType"), 4) << "a null law leaves the type";

    // Null removes the last value only.
    EXPECT_EQ(circle_->SetRadius(nullptr, 1), E_FAIL);
    // Position 1 is refused while position 2 is filled. Position 2 is the last one, so the next
    // call can remove it.
    EXPECT_EQ(Count(to_, "Radius"), 2);
    EXPECT_EQ(circle_->SetRadius(nullptr, 2), S_OK);
    EXPECT_EQ(Count(to_, "Radius"), 1);
    // Starts from a set value, so a cleared output can be told from one left alone.
    KVRIKpvParm_var past = r1;
    EXPECT_EQ(circle_->GetRadius(past, 2), E_FAIL);
    EXPECT_FALSE(past);

    // A parameter without a stored view reads 0.0 and S_OK; a missing one fails.
    ASSERT_EQ(circle_->SetRadius(Length(3, "NoView", {.storedView = false}), 2), S_OK);
    double value = 9;
    EXPECT_EQ(circle_->GetRadiusValue(value, 2), S_OK);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(circle_->GetRadiusValue(value, 1), S_OK);
    EXPECT_EQ(value, 5.0);
    EXPECT_EQ(circle_->GetRadiusValue(value, 3), E_FAIL);
    EXPECT_EQ(circle_->SetRadiusValue(6.5, 1), S_OK);
    // The value goes into the parameter object itself, so r1, still held here, shows 6.5 in place
    // of 5.
    EXPECT_EQ(KVRIParmAsStored_var(r1)->GetStoredValue(), 6.5);
}

// A refused write reaches the caller: the first element write of the pair setter that fails.
TEST_F(SweepLawInputTest, APairSetterReportsItsFirstRefusedElementWrite)
{
    // Types 2 and 2 write A, C, B, D in position order. Refusing from position 3 lets A and C
    // through and stops at B, so there is something to undo.
    KVRPlatformTest::SetRefuseWritesFrom(to_, "Angle", 3);
    const KVRISpecObject_var a(Angle(1, "A")), b(Angle(2, "B")), c(Angle(3, "C")), d(Angle(4, "D"));
    EXPECT_EQ(circle_->SetAngleSpecs(a, b, 2, c, d, 2), E_FAIL);
    EXPECT_EQ(Angles(), std::vector<KVRISpecObject_var>{}) << "the positions written before are put back";
    EXPECT_EQ(StateOf(to_, "FirstAngleLawType"), State::Unvalued) << "and so are the types written first";
}

TEST_F(SweepLawInputTest, AVolumeInMode5LocksTheAnglesAtAFullTurn)
{
    const KVRIKpvParm_var first = Angle(15, "First"), second = Angle(45, "Second");
    ASSERT_EQ(circle_->SetAngle(first, 1), S_OK);
    ASSERT_EQ(circle_->SetAngle(second, 2), S_OK);
    // Types 2 and 3, like the values 15 and 45, differ from what the lock stores, so its changes
    // can be seen.
    ASSERT_EQ(circle_->SetAngleLawType(2, 3), S_OK);
    ASSERT_EQ(circle_->SetMode(5), S_OK);

    EXPECT_EQ(circle_->SetContext(1), S_OK);
    EXPECT_EQ(first->IsEnabled(), FALSE);
    EXPECT_EQ(second->IsEnabled(), FALSE);
    EXPECT_EQ(KVRIParmAsStored_var(first)->GetStoredValue(), 0.0);
    EXPECT_EQ(KVRIParmAsStored_var(second)->GetStoredValue(), 360.0);
    int t1 = -1, t2 = -1, context = 0;
    circle_->GetAngleLawType(t1, t2);
    EXPECT_EQ((std::vector<int>{t1, t2}), (std::vector<int>{0, 0}));
    EXPECT_EQ(circle_->GetContext(context), S_OK);
    EXPECT_EQ(context, 1);

    // Under the lock a call that would change an angle, type or inversion fails, and one that
    // repeats the stored state succeeds. Neither may write.
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(circle_->SetAngleValue(90, 1), E_FAIL);
    EXPECT_EQ(circle_->SetAngle(Angle(5, "Other"), 1), E_FAIL);
    EXPECT_EQ(circle_->SetAngles(first, nullptr, 1, second, nullptr, 1), E_FAIL);
    EXPECT_EQ(circle_->SetAngleSpecs(KVRISpecObject_var(first), nullptr, 1, nullptr, nullptr, 1), E_FAIL);
    EXPECT_EQ(circle_->SetAngleLawType(0, 0), S_OK) << "the stored pair";
    EXPECT_EQ(circle_->SetAngleLawType(2, 0), E_FAIL);
    EXPECT_EQ(circle_->SetAngleLawInv(FALSE, FALSE), S_OK);
    EXPECT_EQ(circle_->SetAngleLawInv(TRUE, FALSE), E_FAIL);
    EXPECT_EQ(WritesOn(to_), 0);
    EXPECT_EQ(circle_->SetRadiusValue(4, 1), S_OK) << "the radius is not locked";
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(circle_->RemoveAllAngles(), S_OK) << "clearing is not locked";
    EXPECT_EQ(Count(to_, "Angle"), 0);

    EXPECT_EQ(circle_->SetContext(0), S_OK) << "unlocks";
    // The list is empty by now, but the local still holds the parameter, which keeps its disabled
    // flag.
    EXPECT_EQ(first->IsEnabled(), FALSE) << "nothing switched on again";
    EXPECT_EQ(circle_->SetAngle(first, 1), S_OK);
    // Contexts 2 and -1 are ignored with S_OK, so the status does not tell that nothing was
    // stored.
    for (const int code : {2, -1}) {
        EXPECT_EQ(circle_->SetContext(code), S_OK);
        EXPECT_EQ(Integer(to_, "Context"), 0);
    }

    // Mode 3: the context changes alone; one angle only: position 2 is left alone.
    ASSERT_EQ(circle_->SetMode(3), S_OK);
    // Unlocking left the angle off. It is enabled by hand so that the check after SetContext(1)
    // can show that mode 3 does not disable it.
    first->SetEnabled(KVRKpv::True);
    EXPECT_EQ(circle_->SetContext(1), S_OK);
    EXPECT_EQ(first->IsEnabled(), TRUE);
    EXPECT_EQ(circle_->SetAngleValue(20, 1), S_OK);
    // Back to 0 first, so that the next SetContext(1) is a change made in mode 5. The angle then
    // goes from enabled at 20 to disabled at 0.0.
    ASSERT_EQ(circle_->SetContext(0), S_OK);
    ASSERT_EQ(circle_->SetMode(5), S_OK);
    EXPECT_EQ(circle_->SetContext(1), S_OK);
    EXPECT_EQ(first->IsEnabled(), FALSE);
    EXPECT_EQ(KVRIParmAsStored_var(first)->GetStoredValue(), 0.0);
    EXPECT_EQ(Count(to_, "Angle"), 1);
}

// The context's reach is checked first, so a sweep whose context cannot be written keeps its angles.
TEST_F(SweepLawInputTest, AVolumeThatCannotBeWrittenTouchesNoAngle)
{
    const KVRIKpvParm_var first = Angle(15, "First");
    ASSERT_EQ(circle_->SetAngle(first, 1), S_OK);
    ASSERT_EQ(circle_->SetMode(5), S_OK);
    // Mode 5 is already set, so a lock applied before the context was checked would leave the
    // angle disabled at 0.0. The switch names a type and a key, not this sweep, and is put back
    // before the checks.
    KVRPlatformTest::SetKeyUnresolvable("WFXSweepCircle", "Context", true);
    EXPECT_EQ(circle_->SetContext(1), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXSweepCircle", "Context", false);
    EXPECT_EQ(first->IsEnabled(), TRUE);
    EXPECT_EQ(KVRIParmAsStored_var(first)->GetStoredValue(), 15.0);
}

} // namespace

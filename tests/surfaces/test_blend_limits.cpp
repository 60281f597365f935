// The blend's limits: the bulk getter over stored and unvalued values, the trim flag and border
// readings, the closing point that follows the curve, and limit numbers or limits that do not exist.

#include "KVRBlendFixture.h"

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;

// Values are planted straight on the limit features to test the getters, and the setters are
// checked by looking at the stored attributes, so neither side is used to prove the other.
class BlendLimitsTest : public KVRBlendFixture {
protected:
    struct Read {
        KVRISpecObject_var curves[2], points[2], supports[2];
        // 7 is neither a default nor a planted value, so any entry the getter leaves unwritten
        // fails the comparison.
        int orientations[2] = {7, 7}, transitions[2] = {7, 7}, continuities[2] = {7, 7}, trims[2] = {7, 7};
        HRESULT hr = S_OK;
    };
    Read Limits()
    {
        Read r;
        r.hr = interface_->GetLimits(r.curves, r.orientations, r.points, r.supports, r.transitions,
                                     r.continuities, r.trims);
        return r;
    }
    // The values a limit reads as when nothing is stored on it, and also when the bulk read fails;
    // i is the array index, one below the limit number.
    static void ExpectDefaults(const Read& r, int i)
    {
        EXPECT_FALSE(r.curves[i]);
        EXPECT_EQ(r.orientations[i], 1);
        EXPECT_FALSE(r.points[i]);
        EXPECT_FALSE(r.supports[i]);
        EXPECT_EQ(r.transitions[i], 1);
        EXPECT_EQ(r.continuities[i], 0);
        EXPECT_EQ(r.trims[i], 1);
    }
    // Distinct values for limit i (0 or 1).
    struct Planted {
        KVRISpecObject_var curve, point, support;
        int orientation, transition, continuity;
    };
    Planted Plant(int i)
    {
        const std::string tag = std::to_string(i);
        // Every number differs from its default. For i = 0 the transition is 3 and the continuity
        // 2, for i = 1 they are 4 and 3, so swapped limits show up; the orientation is -1 on both.
        Planted p{Curve("C" + tag), Curve("P" + tag), Curve("S" + tag), -1, 3 + i, 2 + i};
        const KVRISpecObject_var& limit = limits_[i];
        PlantObject(limit, "Curve", p.curve);
        PlantObject(limit, "Point", p.point);
        PlantObject(limit, "Support", p.support);
        PlantInteger(limit, "Orientation", p.orientation);
        PlantInteger(limit, "Transition", p.transition);
        PlantInteger(limit, "Continuity", p.continuity);
        // The flag is stored as a boolean but read through GetLimits as a number: true gives 2,
        // and false or unvalued gives 1.
        KVRPlatformTest::PlantBoolean(limit, "TrimSupport", true);
        return p;
    }
};

TEST_F(BlendLimitsTest, GetLimitsReadsEachLimitOrItsDefaults)
{
    struct Case {
        bool start, end;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string("start ") + (c.start ? "stored" : "unvalued") + ", end " +
                     (c.end ? "stored" : "unvalued"));
        // Each combination needs limits without values, or those planted in the round before would
        // pass for stored ones.
        FreshLimits();
        const bool stored[2] = {c.start, c.end};
        Planted planted[2];
        for (int i = 0; i < 2; ++i)
            if (stored[i]) planted[i] = Plant(i);
        const Read r = Limits();
        EXPECT_EQ(r.hr, S_OK);
        for (int i = 0; i < 2; ++i) {
            if (!stored[i]) {
                ExpectDefaults(r, i);
                continue;
            }
            EXPECT_EQ(r.curves[i], planted[i].curve);
            EXPECT_EQ(r.orientations[i], -1);
            EXPECT_EQ(r.points[i], planted[i].point);
            EXPECT_EQ(r.supports[i], planted[i].support);
            EXPECT_EQ(r.transitions[i], planted[i].transition);
            EXPECT_EQ(r.continuities[i], planted[i].continuity);
            EXPECT_EQ(r.trims[i], 2);
        }
    }
}

TEST_F(BlendLimitsTest, WithoutEndLimitEveryLimitOperationFailsAndTheGettersGiveDefaults)
{
    // Limit 1 holds values here, so the defaults expected for it below show that a missing end
    // limit stops the delivery of both limits, not just its own.
    Plant(0);
    WithoutEndLimit();
    const Read r = Limits();
    EXPECT_EQ(r.hr, E_FAIL);
    ExpectDefaults(r, 0);
    ExpectDefaults(r, 1);

    int borders[2] = {9, 9};
    // Unlike GetLimits, this getter succeeds with a limit missing and fills in that limit's entry.
    EXPECT_EQ(interface_->GetBorders(borders), S_OK);
    EXPECT_EQ(borders[1], 1) << "a missing limit reads 1";

    // Limit 3 names no limit; limit 2 is missing: both refuse, and nothing is written on limit 1.
    for (int number : {3, 2, 0, -1}) {
        SCOPED_TRACE(number);
        // Limit 1 was planted with orientation -1, so a write of 1 that landed there by mistake
        // would be caught after the loop.
        EXPECT_EQ(interface_->SetOrientation(number, 1), E_FAIL);
        EXPECT_EQ(interface_->SetTensionType(number, 3), E_FAIL);
        EXPECT_EQ(interface_->SetCurve(number, Curve("X")), E_FAIL);
        EXPECT_EQ(interface_->RemovePoint(number), E_FAIL);
        EXPECT_EQ(interface_->SetBorder(number, 2), E_FAIL);
    }
    EXPECT_EQ(Integer(LimitOf(1), "Orientation"), -1);
    EXPECT_FALSE(Valued(LimitOf(1), "TensionType"));
}

TEST_F(BlendLimitsTest, TrimSupportStoresTrueOnlyForTwoAndBordersReadZeroAsOne)
{
    // 2 comes first, so the 1 after it has to turn a stored true back into false; 3 shows that
    // larger numbers do not count as true.
    for (const auto& [given, read] : {std::pair{2, 2}, {1, 1}, {0, 1}, {3, 1}}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(interface_->SetTrimSupport(1, given), S_OK);
        EXPECT_EQ(Limits().trims[0], read);
    }

    // Planted rather than set, so that the getter meets a real stored 0 and not an unvalued
    // attribute.
    PlantInteger(LimitOf(1), "Border", 0);
    PlantInteger(LimitOf(2), "Border", 4);
    int borders[2] = {9, 9};
    EXPECT_EQ(interface_->GetBorders(borders), S_OK);
    EXPECT_EQ(borders[0], 1) << "a stored 0 reads 1";
    EXPECT_EQ(borders[1], 4);
    EXPECT_EQ(interface_->SetBorder(1, 3), S_OK);
    interface_->GetBorders(borders);
    EXPECT_EQ(borders[0], 3);
}

TEST_F(BlendLimitsTest, TheClosingPointFollowsTheCurve)
{
    const KVRISpecObject_var closed = Curve("Closed");
    KVRPlatformTest::ScriptClosedWire(closed, 7);
    // The caller's point and indicator start with leftovers, since the method has to overwrite
    // both whatever they held.
    KVRISpecObject_var point = Curve("stale");
    int indicator = -5;
    // Only calls made from here on are counted, so the single journal entry below belongs to the
    // next call.
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(interface_->SetCurveWithClosingPoint(2, closed, point, indicator), S_OK);
    ASSERT_TRUE(point);
    EXPECT_EQ(indicator, 7);
    EXPECT_EQ(Object(LimitOf(2), "Curve"), closed);
    // The point handed back and the one stored on the limit must be the same object, not two
    // vertices made separately.
    EXPECT_EQ(Object(LimitOf(2), "Point"), point);
    ASSERT_EQ(KVRPlatformTest::JournalCount("KVRPylUtilitiesSpec::FeaturizeVertexOnCurve"), 1);
    for (const auto& entry : KVRPlatformTest::Journal()) {
        if (entry.service == "KVRPylUtilitiesSpec::FeaturizeVertexOnCurve") {
            EXPECT_EQ(entry.args, std::vector<std::string>{"0"}) << "the blend's vertex mode";
        }
    }

    // The same limit still holds the closing point of the closed curve, so setting an open curve
    // has to clear the attribute as well as the two outputs.
    EXPECT_EQ(interface_->SetCurveWithClosingPoint(2, Curve("Open"), point, indicator), S_OK);
    EXPECT_FALSE(point);
    EXPECT_EQ(indicator, 0);
    EXPECT_FALSE(Valued(LimitOf(2), "Point")) << "an open curve keeps no closing point";

    // The outputs are reset even when the call fails, so a caller never goes on with a stale point
    // or indicator.
    point = Curve("stale");
    indicator = 3;
    EXPECT_EQ(interface_->SetCurveWithClosingPoint(2, nullptr, point, indicator), E_FAIL);
    EXPECT_FALSE(point);
    EXPECT_EQ(indicator, 0);
    EXPECT_EQ(interface_->SetCurveWithClosingPoint(3, closed, point, indicator), E_FAIL);
}

TEST_F(BlendLimitsTest, LimitSettersWriteOnChangeAndClear)
{
    const KVRISpecObject_var support = Curve("S");
    EXPECT_EQ(interface_->SetSupport(1, support), S_OK);
    EXPECT_EQ(Object(LimitOf(1), "Support"), support);
    EXPECT_EQ(interface_->RemoveSupport(1), S_OK);
    EXPECT_FALSE(Valued(LimitOf(1), "Support"));
    EXPECT_EQ(interface_->RemoveSupport(1), S_OK) << "nothing to remove";
    EXPECT_EQ(interface_->SetCurve(1, nullptr), E_FAIL);

    EXPECT_EQ(interface_->SetTransition(2, 4), S_OK);
    EXPECT_EQ(interface_->SetContinuity(2, 1), S_OK);
    EXPECT_EQ(Integer(LimitOf(2), "Transition"), 4);
    EXPECT_EQ(Integer(LimitOf(2), "Continuity"), 1);
    // With writes refused, the two results tell the cases apart: the same 4 needs no write and
    // succeeds, while 5 has to be written and fails.
    KVRPlatformTest::SetRefuseWrites(LimitOf(2), "Transition", true);
    EXPECT_EQ(interface_->SetTransition(2, 4), S_OK) << "already stored: nothing to write";
    EXPECT_EQ(interface_->SetTransition(2, 5), E_FAIL) << "the store's refusal";

    // Without attribute access the setter cannot compare or write, and it must report that instead
    // of taking the value as unchanged.
    KVRPlatformTest::SetNoAttrAccess(LimitOf(1), true);
    EXPECT_EQ(interface_->SetOrientation(1, -1), E_FAIL);
}

TEST_F(BlendLimitsTest, RuledConnectionsByLimitNumber)
{
    int connection = 0;
    EXPECT_EQ(interface_->GetRuledDevConnection(1, connection), S_OK);
    EXPECT_EQ(connection, 1) << "unvalued";
    EXPECT_EQ(interface_->SetRuledDevConnection(1, 2), S_OK);
    EXPECT_EQ(interface_->SetRuledDevConnection(2, 3), S_OK);
    // The connections are stored on the blend feature itself under one attribute per limit, not on
    // the limit features.
    EXPECT_EQ(Integer(feature_, "RuledDevStartConnection"), 2);
    EXPECT_EQ(Integer(feature_, "RuledDevEndConnection"), 3);
    interface_->GetRuledDevConnection(2, connection);
    EXPECT_EQ(connection, 3);

    // Set to 0 so that the 1 read after the failure can only be the default written by the getter.
    connection = 0;
    EXPECT_EQ(interface_->GetRuledDevConnection(3, connection), E_FAIL);
    EXPECT_EQ(connection, 1);
    EXPECT_EQ(interface_->SetRuledDevConnection(3, 5), E_FAIL) << "no connection for limit 3";
    // 5 must not land on either attribute, which a fallback to one of the two limits would cause.
    EXPECT_EQ(Integer(feature_, "RuledDevStartConnection"), 2);
    EXPECT_EQ(Integer(feature_, "RuledDevEndConnection"), 3);

    // Starts as TRUE so that FALSE proves the getter wrote its answer for an unvalued attribute.
    KVRBoolean ruled = TRUE;
    EXPECT_EQ(interface_->GetRuledDevelopableSurface(ruled), S_OK);
    EXPECT_EQ(ruled, FALSE);
    EXPECT_EQ(interface_->SetRuledDevelopableSurface(TRUE), S_OK);
    interface_->GetRuledDevelopableSurface(ruled);
    EXPECT_EQ(ruled, TRUE);
}

} // namespace

// The two positioned axis systems against worked values, on reference axes turned and away from
// the origin, and the failures that leave the caller's axis as it was.

#include "KVRMathTransformation.h"
#include "KVRPositioningFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;
using P = KVRMathPoint;
using V = KVRMathVector;

// Turned a quarter about K and moved: I = (0, 1, 0), J = (-1, 0, 0).
const KVRMathAxis kFirst(P(1, 2, 3), V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1));
// Its plane is the plane y = 0, with K = (0, -1, 0).
const KVRMathAxis kSecond(P(-4, 0, 1), V(1, 0, 0), V(0, 0, 1), V(0, -1, 0));

enum class OwnerKind { None, Develop, Sweep };

// The positioner answers with kFirst for index 1 and kSecond for index 2. Expected values are
// worked out from these two axes, whose directions differ from the absolute ones, so mixing up the
// frames shows in the numbers.
class PositionedAxisTest : public KVRPositioningFixture {
protected:
    void SetUp() override
    {
        KVRPositioningFixture::SetUp();
        inputs_ = Make("WFXSweepUnspecPosInputs");
        PlantDefaultAxes(inputs_, kFirst, kSecond);
    }
    void TearDown() override
    {
        // The handle is released before the base fixture is torn down.
        inputs_ = nullptr;
        KVRPositioningFixture::TearDown();
    }

    // A positioning in mode 1 with the positioner planted, under the owner given.
    KVRISpecObject_var Positioning(OwnerKind owner)
    {
        KVRISpecObject_var f = Make("WFXPositionTransfo");
        PlantObject(f, "PositioningInputs", inputs_);
        // In mode 1 the stored inputs move the reference axis, while mode 0 hands it back as it
        // is. A case may plant another Mode afterwards.
        PlantInteger(f, "Mode", 1);
        if (owner == OwnerKind::Develop) UnderDevelop(f);
        if (owner == OwnerKind::Sweep) UnderSweep(f);
        return f;
    }
    // A point feature whose result body has `geometry` for dimension 0.
    KVRISpecObject_var PointWith(const KVRGeometry_var& geometry)
    {
        KVRISpecObject_var f = Make("WFXPoint");
        KVRBody_var body = MakeBody(container_);
        // With a null geometry the feature still has a result body, but one without geometry,
        // which is not the same as having no body.
        if (geometry) ScriptGeometry(body, 0, geometry);
        ScriptFirstBody(f, body);
        return f;
    }
    KVRISpecObject_var Point(const P& p) { return PointWith(MakePoint(container_, p)); }
    // Defined by an element, so zero components still count as a direction.
    KVRISpecObject_var ZeroDefinedDirection()
    {
        KVRISpecObject_var f = Make("WFXDirection");
        for (int i = 0; i < 3; ++i)
            PlantReal(f, "Components", 0.0);
        PlantBoolean(f, "ByComponents", false);
        PlantObject(f, "Element", Make("WFXLine"));
        return f;
    }
    void Lengths(const KVRISpecObject_var& f, double a, double b)
    {
        PlantObject(f, "LengthPosi", Length(a));
        PlantObject(f, "LengthPosi", Length(b));
    }

    static HRESULT Positioned(const KVRISpecObject_var& f, int index, KVRMathAxis& axis)
    {
        const KVRIWFXPositionTransfo_var positioning(f);
        return index == 1 ? positioning->GetFirstPositionedAxis(axis)
                          : positioning->GetSecondPositionedAxis(axis);
    }
    // Fails and leaves the caller's axis as it was, for either index.
    static void ExpectUntouched(const KVRISpecObject_var& f, int index)
    {
        // The directions are neither unit nor right-handed, so an axis that was rebuilt or
        // normalised on the way would not compare equal.
        const KVRMathAxis marker(P(7, 7, 7), V(0, 0, 2), V(0, 3, 0), V(4, 0, 0));
        KVRMathAxis axis = marker;
        EXPECT_EQ(Positioned(f, index, axis), E_FAIL) << "index " << index;
        EXPECT_EQ(axis, marker) << "index " << index;
    }

    KVRISpecObject_var inputs_;
};

struct AxisCase {
    const char* name;
    OwnerKind owner;
    int index;
    // Runs after Positioning has planted its defaults, so it can add inputs or replace the Mode.
    std::function<void(const KVRISpecObject_var&)> plant;
    P origin;
    V u;
    V v;
    int handedness; // sign of (U x V).K
};

TEST_F(PositionedAxisTest, WorkedValues)
{
    const double h = 1.0 / std::sqrt(2.0);
    // Points and directions are projected along K: (5, 6, 10) lies 7 above the plane z = 3 and
    // becomes (5, 6, 3), and (h, 0, h) loses its K part and is made unit again as (1, 0, 0).
    const std::vector<AxisCase> cases = {
        {"a point above the plane is projected into it", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "PointPosi", Point(P(5, 6, 10))); }, P(5, 6, 3), V(0, 1, 0),
         V(-1, 0, 0), 1},
        {"a point without a result body gives the absolute origin", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "PointPosi", Make("WFXPoint")); }, P(0, 0, 0), V(0, 1, 0),
         V(-1, 0, 0), 1},
        {"lengths 10 and 20 in the plane", OwnerKind::None, 1, [&](const auto& f) { Lengths(f, 10, 20); },
         P(-19, 12, 3), V(0, 1, 0), V(-1, 0, 0), 1},
        {"no point and no lengths keep the origin", OwnerKind::None, 1, [](const auto&) {}, P(1, 2, 3),
         V(0, 1, 0), V(-1, 0, 0), 1},
        {"a direction along K is passed over for the angle", OwnerKind::None, 1,
         [&](const auto& f) {
             // Nothing is left of this direction once it is projected into the plane, so it cannot
             // give U and the angle takes over.
             PlantObject(f, "DirectionPosi", Direction(0, 0, 5));
             // A quarter turn about K takes I = (0, 1, 0) to (-1, 0, 0) and J = (-1, 0, 0) to (0,
             // -1, 0).
             PlantObject(f, "AnglePosi", Angle(90));
         },
         P(1, 2, 3), V(-1, 0, 0), V(0, -1, 0), 1},
        {"a defined zero direction reads (1, 0, 0)", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "DirectionPosi", ZeroDefinedDirection()); }, P(1, 2, 3),
         V(1, 0, 0), V(0, 1, 0), 1},
        {"a direction in the plane", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "DirectionPosi", Direction(3, 4, 0)); }, P(1, 2, 3),
         V(0.6, 0.8, 0), V(-0.8, 0.6, 0), 1},
        {"a direction out of the plane is projected into it", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "DirectionPosi", Direction(h, 0, h)); }, P(1, 2, 3), V(1, 0, 0),
         V(0, 1, 0), 1},
        {"an undefined direction leaves the angle to decide", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "DirectionPosi", Direction(0, 0, 0)); }, P(1, 2, 3), V(0, 1, 0),
         V(-1, 0, 0), 1},
        {"an angle of 90 turns a quarter about K", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "AnglePosi", Angle(90)); }, P(1, 2, 3), V(-1, 0, 0), V(0, -1, 0),
         1},
        {"an angle of 360 comes back", OwnerKind::None, 1,
         [&](const auto& f) { PlantObject(f, "AnglePosi", Angle(360)); }, P(1, 2, 3), V(0, 1, 0), V(-1, 0, 0),
         1},
        {"inversion 1 inverts V", OwnerKind::None, 1,
         [](const auto& f) { PlantInteger(f, "SwapAxesPosi", 1); }, P(1, 2, 3), V(0, 1, 0), V(1, 0, 0), -1},
        {"inversion 2 inverts U", OwnerKind::None, 1,
         [](const auto& f) { PlantInteger(f, "SwapAxesPosi", 2); }, P(1, 2, 3), V(0, -1, 0), V(-1, 0, 0), -1},
        {"inversion 3 inverts both", OwnerKind::None, 1,
         [](const auto& f) { PlantInteger(f, "SwapAxesPosi", 3); }, P(1, 2, 3), V(0, -1, 0), V(1, 0, 0), 1},
        {"a develop's second axis reaches no length and no angle", OwnerKind::Develop, 2,
         [&](const auto& f) {
             // The second axis reads length indexes 3 and 4 and angle index 2. A develop refuses
             // all three, so kSecond comes back unmoved.
             Lengths(f, 10, 20);
             PlantObject(f, "AnglePosi", Angle(90));
         },
         P(-4, 0, 1), V(1, 0, 0), V(0, 0, 1), 1},
        {"a sweep's second axis reads the lengths and the angle", OwnerKind::Sweep, 2,
         [&](const auto& f) {
             // Under a sweep, indexes 3 and 4 reach these two entries: (-4, 0, 1) moved 10 along
             // (1, 0, 0) and 20 along (0, 0, 1) gives (6, 0, 21).
             Lengths(f, 10, 20);
             // K points to -y here, so the quarter turn takes I = (1, 0, 0) to (0, 0, 1) and J to
             // (-1, 0, 0).
             PlantObject(f, "AnglePosi", Angle(90));
         },
         P(6, 0, 21), V(0, 0, 1), V(-1, 0, 0), 1},
        {"a sweep's first axis reaches none of them", OwnerKind::Sweep, 1,
         [&](const auto& f) {
             // The first axis reads length indexes 1 and 2 and angle index 1, which a sweep
             // refuses although the lists are filled.
             Lengths(f, 10, 20);
             PlantObject(f, "AnglePosi", Angle(90));
         },
         P(1, 2, 3), V(0, 1, 0), V(-1, 0, 0), 1},
        {"the point of index 2 alone, through the swap bit", OwnerKind::None, 2,
         [&](const auto& f) {
             PlantObject(f, "PointPosi", Point(P(0, 5, 0)));
             // Bit 8 gives the one listed point to index 2. Projected into the plane y = 0, (0, 5,
             // 0) becomes the origin.
             PlantInteger(f, "Mode", 1 | 8);
             // The first value belongs to index 1, the second to index 2. The 3 inverts both U and
             // V, so the handedness stays at 1.
             PlantInteger(f, "SwapAxesPosi", 0);
             PlantInteger(f, "SwapAxesPosi", 3);
         },
         P(0, 0, 0), V(-1, 0, 0), V(0, 0, -1), 1},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        KVRISpecObject_var f = Positioning(c.owner);
        c.plant(f);
        KVRMathAxis axis;
        // On failure the axis would not have been filled, and the checks below would have nothing
        // to compare.
        ASSERT_EQ(Positioned(f, c.index, axis), S_OK);
        const KVRMathAxis& reference = c.index == 1 ? kFirst : kSecond;
        EXPECT_TRUE(axis.GetOrigin().IsEqual(c.origin, 1e-9));
        EXPECT_TRUE(axis.GetFirstDirection().IsEqual(c.u, 1e-12))
            << axis.GetFirstDirection().GetX() << " " << axis.GetFirstDirection().GetY() << " "
            << axis.GetFirstDirection().GetZ();
        EXPECT_TRUE(axis.GetSecondDirection().IsEqual(c.v, 1e-12));
        // This one is compared exactly, without a tolerance: K is carried over, while U and V come
        // from a calculation.
        EXPECT_EQ(axis.GetThirdDirection(), reference.GetThirdDirection()) << "K is never recomputed";
        // K stays put when a single direction is inverted, so the axis turns left-handed: with
        // inversion 1, (0, 1, 0) x (1, 0, 0) = (0, 0, -1) against K = (0, 0, 1).
        const double handedness =
            (axis.GetFirstDirection() ^ axis.GetSecondDirection()) * axis.GetThirdDirection();
        EXPECT_EQ(handedness > 0 ? 1 : -1, c.handedness);
    }
}

TEST_F(PositionedAxisTest, ModeZeroGivesTheReferenceAxisExactlyWhateverIsStored)
{
    // Directions as stored, neither unit nor orthogonal: a rebuilt axis would show it.
    const KVRMathAxis skew(P(1, 2, 3), V(0, 2, 0), V(-1, 1, 0), V(0, 0, 3));
    PlantDefaultAxes(inputs_, skew, kSecond);
    KVRISpecObject_var f = Positioning(OwnerKind::None);
    // Bits 1 and 2 are clear, so the mode is 0, while the point swap bit and the shared direction
    // bit are still set.
    PlantInteger(f, "Mode", 8 | 64);
    // In mode 1 each of the inputs from here on could change an axis, so an exact match shows that
    // mode 0 reads past them.
    PlantObject(f, "PointPosi", Point(P(5, 6, 10)));
    PlantObject(f, "DirectionPosi", Direction(3, 4, 0));
    PlantObject(f, "AnglePosi", Angle(90));
    Lengths(f, 10, 20);
    PlantInteger(f, "SwapAxesPosi", 3);
    KVRMathAxis axis;
    ASSERT_EQ(Positioned(f, 1, axis), S_OK);
    EXPECT_EQ(axis, skew);
    ASSERT_EQ(Positioned(f, 2, axis), S_OK);
    EXPECT_EQ(axis, kSecond);
}

TEST_F(PositionedAxisTest, EachFailureLeavesTheCallersAxisUntouched)
{
    // No positioner is planted at all.
    ExpectUntouched(Make("WFXPositionTransfo"), 1);

    KVRISpecObject_var notAPositioner = Positioning(OwnerKind::None);
    // An object is planted, but it does not answer as a positioner.
    PlantObject(notAPositioner, "PositioningInputs", Make("WFXPoint"));
    ExpectUntouched(notAPositioner, 2);

    KVRISpecObject_var unplanted = Positioning(OwnerKind::None);
    // The right kind of feature, but without default axes to give.
    PlantObject(unplanted, "PositioningInputs", Make("WFXSweepUnspecPosInputs"));
    ExpectUntouched(unplanted, 1);

    KVRISpecObject_var failing = Positioning(OwnerKind::None);
    // The failure is set per index, so the first axis can still be computed from the same
    // positioner.
    FailDefaultAxis(inputs_, 2);
    ExpectUntouched(failing, 2);
    KVRMathAxis axis;
    EXPECT_EQ(Positioned(failing, 1, axis), S_OK) << "the first axis still answers";
    FailDefaultAxis(inputs_, 1);
    ExpectUntouched(failing, 1);
    // The positioner is shared by the cases below, so both failures are lifted; otherwise those
    // cases would fail for the wrong reason.
    FailDefaultAxis(inputs_, 1, false);
    FailDefaultAxis(inputs_, 2, false);

    // A point input that is no point geometry, or whose body has none, computes nothing.
    KVRISpecObject_var line = Positioning(OwnerKind::None);
    PlantObject(line, "PointPosi", PointWith(MakeLine(container_, P(0, 0, 0), V(1, 0, 0))));
    ExpectUntouched(line, 1);
    KVRISpecObject_var empty = Positioning(OwnerKind::None);
    // A body without point geometry is a failure, while a point feature with no body at all gives
    // the absolute origin, as the worked values show.
    PlantObject(empty, "PointPosi", PointWith(nullptr));
    ExpectUntouched(empty, 1);

    // The axes were asked for through the positioner's interface, so the failures above did not
    // all come from an earlier exit.
    EXPECT_GT(JournalCount("KVRIWFXDefaultPositioner::GetFirstDefaultAxis"), 0);
}

} // namespace

// Circle edits that write more than one value, against a store that refuses one of them or an
// attribute the call cannot reach: each call reports the failure and leaves what it found, every
// value written before the refusal put back and no feature made for the call left behind.

#include "KVRCircleKindFixture.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCircle.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleCtrRad.h"
#include "KVRPlatformTestCircles.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KVRPlatformTest::JournalCount;

// Kind numbers as the circle's Type attribute holds them. They go to Circle() to build a circle of
// that kind, are planted in Type by hand, or are passed to SetType as the target of a switch.
constexpr int kCtrRad = 0;
constexpr int k3Points = 3;
constexpr int kBitangentRad = 4;
constexpr int kCenterTangent = 7;
// KindSwitch tells this target apart from the others when it plants the activity of the old type
// object.
constexpr int kExplicit = 30;

// Helpers that build the state for one table row and return it as a KVRRefusedEdit: the call
// expected to fail, the features and attributes that must read the same after it, and sometimes
// extra checks. A helper only captures the call; it does not run it, so everything the call needs
// must be held by the closure.
class CircleRefusedWritesTest : public KVRCircleKindFixture {
protected:
    // Returns a new direction feature on each call, given by components (0, 0, 1). The values are
    // planted one at a time under the same attribute name, so their order in the loop matters.
    KVRIWFXDirection_var Direction()
    {
        const KVRISpecObject_var direction = Make("WFXDirection");
        KVRPlatformTest::PlantBoolean(direction, "ByComponents", true);
        for (const double c : {0.0, 0.0, 1.0})
            KVRPlatformTest::PlantReal(direction, "Components", c);
        return KVRIWFXDirection_var(direction);
    }
    // A circle of the centre-and-radius kind, with a defined direction or none.
    KVRISpecObject_var Circled(bool directed)
    {
        // The undirected form matters to the SetDirection row: axis computation can be switched on
        // first, which leaves the making of the lines to the SetDirection call under test.
        const KVRISpecObject_var circle = Circle(kCtrRad).circle;
        if (directed) KVRPlatformTest::PlantObject(circle, "Direction", Direction());
        return circle;
    }
    KVRIKpvParm_var Angle(double degrees, const char* name)
    {
        return factory_->CreateAngleLiteral(degrees, name);
    }

    // A circle of the centre-and-radius kind about to become a three-point one: its old type object
    // aggregates the input the switch moves, before another child, and primes the flag the switch
    // writes.
    KVRRefusedEdit NormalPlane(const char* planted, double value, const char* refused);
    // The second direction of a centre-and-radius circle set to (0, 1, 0).
    static KVRRefusedEdit SecondDirection(const KVRKindCircle& made)
    {
        // The circle is copied into the closure because the call runs after this function has
        // returned, when the reference to made may no longer be valid. The edit goes through the
        // circle, but the attribute watched is on its type object, where the value is stored.
        return KVRRefusedEdit{
            .call =
                [circle = made.circle] {
                    return KVRIWFXCircleCtrRad_var(circle)->SetSecondDirection({0.0, 1.0, 0.0});
                },
            .watched = {{made.typeObject, {"SecondDirection"}}}};
    }
    // Prepares a switch from kind 0 to the given kind. A non-null refused names the one attribute
    // of the circle that rejects writes; null stands for a circle whose attributes cannot be
    // reached at all.
    KVRRefusedEdit KindSwitch(int kind, const char* refused)
    {
        const KVRISpecObject_var circle = Make("WFXCircle", "Switched");
        const KVRISpecObject_var old = Make("WFXCircleCtrRad", "Old");
        KVRPlatformTest::PlantInteger(circle, "Type", kCtrRad);
        KVRPlatformTest::PlantObject(circle, "TypeObject", old);
        // The starting activity depends on the target: 1 when switching to kind 30, 0 when
        // switching to kind 3.
        KVRPlatformTest::PlantActivity(circle, "TypeObject", kind == kExplicit ? 1 : 0);
        KVRPlatformTest::PlantBoolean(circle, "AxisComputation", true);
        KVRPlatformTest::AttachInputManager(circle);
        KVRPlatformTest::AcceptReplacement(container_, "WFXCircle3Points", "Element1", {"WFXPoint"});
        const KVRISpecObject_var point = Make("WFXPoint", "Moved");
        const KVRISpecObject_var other = Make("WFXPoint", "Stays");
        // The order of these two calls is part of the test. With the moved point first the
        // children read "Moved Stays "; a rollback that merely appended the point again would give
        // "Stays Moved " and fail the comparison below.
        point->AddComponent("_FtrList", old.get(), "_FtrList");
        other->AddComponent("_FtrList", old.get(), "_FtrList");
        // The fault is armed last, once the old kind, the type object and the children are in
        // place for the call to find.
        if (refused)
            KVRPlatformTest::SetRefuseWrites(circle, refused, true);
        else
            KVRPlatformTest::SetNoAttrAccess(circle, true);

        // Shared ownership keeps the list alive for the call, which runs after this function has
        // returned and receives only a raw pointer to it.
        auto inputs = std::make_shared<KVRListValKVRISpecObject_var>();
        inputs->Append(point);
        // Shared between the call, which may write it, and the later check, which reads it. It
        // starts at -1 so that the 0 expected afterwards can only come from SetType itself, even
        // when the switch fails.
        auto positions = std::make_shared<int>(-1);
        // Joins the child names in order, each followed by a space, so a single string comparison
        // covers a missing child, an extra one and a changed order.
        const auto children = [old] {
            std::string names;
            for (const auto& child : KVRPlatformTest::Children(old))
                names += child->GetFeatureName().str() + " ";
            return names;
        };
        // Taken now, before the call can move anything; the closure below runs the same listing
        // again and compares.
        auto before = std::make_shared<std::string>(children());
        return KVRRefusedEdit{
            .call =
                [circle, kind, inputs, positions] {
                    return KVRIWFXCircle_var(circle)->SetType(kind, inputs.get(), positions.get());
                },
            .watched = {{circle, {"Type", "TypeObject", "AxisComputation"}}},
            .after =
                [old, point, positions, children, before] {
                    // Ownership alone is not enough, since a point returned to the end of the list
                    // would pass here. The next check covers its position.
                    EXPECT_TRUE(KVRPlatformTest::Owner(point) == old) << "the input is moved back";
                    EXPECT_EQ(children(), *before) << "to its place";
                    EXPECT_EQ(*positions, 0) << "no placement handed out";
                    // The journal records calls, so a datum that was set and then undone would
                    // still count. The failed switch must not have got that far.
                    EXPECT_EQ(JournalCount("KVRPylDatumServices::SetDatum"), 0);
                }};
    }
};

// The normal plane of a bitangent-radius circle set to (0, 0, 1), one component planted and a later
// one refused.
KVRRefusedEdit CircleRefusedWritesTest::NormalPlane(const char* planted, double value, const char* refused)
{
    // The planted component differs from the value being set, so a missed rollback shows. With X
    // planted at 0.5 and Y refused, X is first overwritten with 0.0 and must read 0.5 again
    // afterwards.
    const KVRKindCircle made = Circle(kBitangentRad);
    KVRPlatformTest::PlantReal(made.typeObject, planted, value);
    KVRPlatformTest::SetRefuseWrites(made.typeObject, refused, true);
    // All three components are watched, including the refused one and any that the call should not
    // have reached.
    return KVRRefusedEdit{.call =
                              [circle = made.circle] {
                                  return KVRIWFXCircleBitangentRadius_var(circle)->SetNormalPlane(0.0, 0.0,
                                                                                                  1.0);
                              },
                          .watched = {{made.typeObject, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}}};
}

TEST_F(CircleRefusedWritesTest, EachCallFailsAndLeavesTheStoredStateAsItWas)
{
    // Each row pairs a label with a lambda that builds its edit. Filling the table makes no
    // feature and arms no fault; that happens when a row's lambda is run, so the rows must not
    // depend on one another's state.
    const std::vector<KVRRefusedEditRow> rows = {
        {"SetAngles: the end angle refused on a circle without angles",
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             // Writes are refused from the second one on: the start angle of 10 is accepted and
             // the end angle of 80 is not. The circle must end with no angles rather than with a
             // lone start.
             KVRPlatformTest::SetRefuseWritesFrom(circle, "Angle", 2);
             const KVRIKpvParm_var start = Angle(10.0, "Start"), end = Angle(80.0, "End");
             return KVRRefusedEdit{
                 .call = [circle, start, end] { return KVRIWFXCircle_var(circle)->SetAngles(start, end); },
                 .watched = {{circle, {"Angle"}}}};
         }},
        {"SetAngles: the end angle refused over a stored pair",
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::PlantEmptyList(circle, "Angle");
             KVRPlatformTest::PlantObject(circle, "Angle", Angle(0.0, "OldStart"));
             KVRPlatformTest::PlantObject(circle, "Angle", Angle(90.0, "OldEnd"));
             // Armed after the old pair is planted, so that the count of 2 falls on the new end
             // angle. Afterwards Angle must hold 0 and 90 again, not 10 alone or a mix of old and
             // new.
             KVRPlatformTest::SetRefuseWritesFrom(circle, "Angle", 2);
             const KVRIKpvParm_var start = Angle(10.0, "Start"), end = Angle(80.0, "End");
             return KVRRefusedEdit{
                 .call = [circle, start, end] { return KVRIWFXCircle_var(circle)->SetAngles(start, end); },
                 .watched = {{circle, {"Angle"}}}};
         }},
        {"SetAngles: the angles refused",
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             // Both angles passed are null, yet the call is still expected to fail: a null pair
             // does not excuse it from reporting the refused write.
             KVRPlatformTest::SetRefuseWrites(circle, "Angle", true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetAngles(nullptr, nullptr); },
                 .watched = {{circle, {"Angle"}}}};
         }},
        {"SetAngles: no attribute access",
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::SetNoAttrAccess(circle, true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetAngles(nullptr, nullptr); },
                 .watched = {{circle, {"Angle"}}}};
         }},
        {"SetType: the new type object refused", [this] { return KindSwitch(k3Points, "TypeObject"); }},
        {"SetType: the new kind refused", [this] { return KindSwitch(k3Points, "Type"); }},
        {"SetType to the explicit kind: the type object refused, nothing reset",
         [this] { return KindSwitch(kExplicit, "TypeObject"); }},
        {"SetType: no attribute access", [this] { return KindSwitch(k3Points, nullptr); }},
        {"SetNormalPlane: Y refused after X",
         [this] { return NormalPlane("NormalPlaneX", 0.5, "NormalPlaneY"); }},
        {"SetNormalPlane: Z refused after X and Y",
         [this] { return NormalPlane("NormalPlaneY", -1.0, "NormalPlaneZ"); }},
        {"SetNormalPlane: no type object",
         [this] {
             // With no type object there is nowhere to store the plane. TypeObject is watched
             // because the call must fail without supplying one.
             const KVRISpecObject_var circle = Bare();
             return KVRRefusedEdit{.call =
                                       [circle] {
                                           return KVRIWFXCircleBitangentRadius_var(circle)->SetNormalPlane(
                                               0.0, 0.0, 1.0);
                                       },
                                   .watched = {{circle, {"TypeObject"}}}};
         }},
        {"SetSecondDirection: the second component refused, none stored before",
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             // Of (0, 1, 0) the first component is accepted and the second refused. Nothing was
             // stored before, so a list holding just the first 0 would be a leftover.
             KVRPlatformTest::SetRefuseWritesFrom(made.typeObject, "SecondDirection", 2);
             return SecondDirection(made);
         }},
        {"SetSecondDirection: the direction refused over a stored one",
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             // The stored (0, 0, 1) differs from the new (0, 1, 0), so a list that was emptied or
             // partly replaced before the refusal would show.
             KVRPlatformTest::PlantEmptyList(made.typeObject, "SecondDirection");
             for (const double c : {0.0, 0.0, 1.0})
                 KVRPlatformTest::PlantReal(made.typeObject, "SecondDirection", c, 0);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "SecondDirection", true);
             return SecondDirection(made);
         }},
        {"SetSecondDirection: no type object",
         [this] {
             const KVRISpecObject_var circle = Bare();
             return KVRRefusedEdit{
                 .call =
                     [circle] {
                         return KVRIWFXCircleCtrRad_var(circle)->SetSecondDirection({0.0, 1.0, 0.0});
                     },
                 .watched = {{circle, {"TypeObject"}}}};
         }},
        {"SetRadius: the radius mode refused after the literal",
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             // A diameter of 4 and the new radius of 2 describe the same size. If the literal
             // stayed at 2 while DiameterMode remained true, the circle would silently shrink to
             // half, which is why both attributes are watched together.
             KVRPlatformTest::PlantObject(made.typeObject, "Radius",
                                          factory_->CreateLengthLiteral(4.0, "Diameter"));
             KVRPlatformTest::PlantBoolean(made.typeObject, "DiameterMode", true);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "DiameterMode", true);
             const KVRIKpvParm_var radius = factory_->CreateLengthLiteral(2.0, "Radius");
             return KVRRefusedEdit{
                 .call = [circle = made.circle,
                          radius] { return KVRIWFXCircleCtrRad_var(circle)->SetRadius(radius); },
                 .watched = {{made.typeObject, {"Radius", "DiameterMode"}}}};
         }},
        {"SetAxisComputation on: the flag refused after the lines were made",
         [this] {
             // The direction is present so that the call gets as far as making the axis lines
             // before the flag is refused. Those lines must be gone from Axes afterwards.
             const KVRISpecObject_var circle = Circled(true);
             KVRPlatformTest::SetRefuseWrites(circle, "AxisComputation", true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE); },
                 .watched = {{circle, {"Axes", "AxisComputation"}}}};
         }},
        {"SetAxisComputation off: the flag refused after the lines were taken out",
         [this] {
             const KVRISpecObject_var circle = Circled(true);
             // This first call has to come before the refusal is armed, as it writes the same
             // flag. It creates the lines that the failing call takes out and must put back.
             KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "AxisComputation", true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetAxisComputation(FALSE); },
                 .watched = {{circle, {"Axes", "AxisComputation"}}}};
         }},
        {"SetDirection: the direction refused after the lines were made",
         [this] {
             // Computation is switched on while there is no direction, so SetDirection is the call
             // that makes the lines. When the direction is then refused, both Axes and Direction
             // must return to their earlier state.
             const KVRISpecObject_var circle = Circled(false);
             KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "Direction", true);
             const KVRIWFXDirection_var direction = Direction();
             return KVRRefusedEdit{
                 .call = [circle, direction] { return KVRIWFXCircle_var(circle)->SetDirection(direction); },
                 .watched = {{circle, {"Axes", "Direction"}}}};
         }},
        {"SetCenterComputation on: the flag refused after the point was made",
         [this] {
             const KVRISpecObject_var circle = Circled(false);
             KVRPlatformTest::SetRefuseWrites(circle, "CenterComputation", true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetCenterComputation(TRUE); },
                 .watched = {{circle, {"ComputedCenter", "CenterComputation"}}}};
         }},
        {"SetCenterComputation off: the flag refused after the point was taken out",
         [this] {
             const KVRISpecObject_var circle = Circled(false);
             // Makes the computed centre while the flag can still be written; the failing call
             // then has a point to take out and restore.
             KVRIWFXCircle_var(circle)->SetCenterComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "CenterComputation", true);
             return KVRRefusedEdit{
                 .call = [circle] { return KVRIWFXCircle_var(circle)->SetCenterComputation(FALSE); },
                 .watched = {{circle, {"ComputedCenter", "CenterComputation"}}}};
         }},
        {"InvertOrientation of the centre and tangent: the tangent orientation refused",
         [this] {
             const KVRKindCircle made = Circle(kCenterTangent);
             // The row relies on the inversion writing TangentOrientation for this solution index,
             // since that refusal is what makes the call fail. Orientation is watched too, to
             // catch one that was flipped and not turned back.
             KVRPlatformTest::PlantInteger(made.typeObject, "IndexSol", 2);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "TangentOrientation", true);
             return KVRRefusedEdit{.call =
                                       [circle = made.circle] {
                                           return KVRIWFXCircleCenterTangent_var(circle)->InvertOrientation();
                                       },
                                   .watched = {{made.typeObject, {"Orientation", "TangentOrientation"}}}};
         }},
    };
    // The container is passed along with the rows because a feature made for a failed call could
    // stay there without changing any watched attribute.
    KVRExpectRefused(container_, rows);
}

} // namespace

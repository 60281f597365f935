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
#include "KVRRefusedWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KVRPlatformTest::JournalCount;

constexpr int kCtrRad = 0;
constexpr int k3Points = 3;
constexpr int kBitangentRad = 4;
constexpr int kCenterTangent = 7;
constexpr int kExplicit = 30;

using Scene = KVRRefusedScene;

class CircleRefusedWritesTest : public KVRCircleKindFixture {
protected:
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
    Scene KindSwitch(int kind, const char* refused)
    {
        const KVRISpecObject_var circle = Make("WFXCircle", "Switched");
        const KVRISpecObject_var old = Make("WFXCircleCtrRad", "Old");
        KVRPlatformTest::PlantInteger(circle, "Type", kCtrRad);
        KVRPlatformTest::PlantObject(circle, "TypeObject", old);
        KVRPlatformTest::PlantActivity(circle, "TypeObject", kind == kExplicit ? 1 : 0);
        KVRPlatformTest::PlantBoolean(circle, "AxisComputation", true);
        KVRPlatformTest::AttachInputManager(circle);
        KVRPlatformTest::AcceptReplacement(container_, "WFXCircle3Points", "Element1", {"WFXPoint"});
        const KVRISpecObject_var point = Make("WFXPoint", "Moved");
        const KVRISpecObject_var other = Make("WFXPoint", "Stays");
        point->AddComponent("_FtrList", old.get(), "_FtrList");
        other->AddComponent("_FtrList", old.get(), "_FtrList");
        if (refused)
            KVRPlatformTest::SetRefuseWrites(circle, refused, true);
        else
            KVRPlatformTest::SetNoAttrAccess(circle, true);

        auto inputs = std::make_shared<KVRListValKVRISpecObject_var>();
        inputs->Append(point);
        auto positions = std::make_shared<int>(-1);
        const auto children = [old] {
            std::string names;
            for (const auto& child : KVRPlatformTest::Children(old))
                names += child->GetFeatureName().str() + " ";
            return names;
        };
        auto before = std::make_shared<std::string>(children());
        return {{{circle, {"Type", "TypeObject", "AxisComputation"}}},
                [circle, kind, inputs, positions] {
                    return KVRIWFXCircle_var(circle)->SetType(kind, inputs.get(), positions.get());
                },
                [old, point, positions, children, before] {
                    EXPECT_TRUE(KVRPlatformTest::Owner(point) == old) << "the input is moved back";
                    EXPECT_EQ(children(), *before) << "to its place";
                    EXPECT_EQ(*positions, 0) << "no placement handed out";
                    EXPECT_EQ(JournalCount("KVRPylDatumServices::SetDatum"), 0);
                }};
    }
};

TEST_F(CircleRefusedWritesTest, EachCallFailsAndLeavesTheStoredStateAsItWas)
{
    const struct {
        const char* what;
        HRESULT hr;
        std::function<Scene()> arrange;
    } rows[] = {
        {"SetAngles: the end angle refused on a circle without angles", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::SetRefuseWritesFrom(circle, "Angle", 2);
             const KVRIKpvParm_var start = Angle(10.0, "Start"), end = Angle(80.0, "End");
             return Scene{{{circle, {"Angle"}}},
                          [circle, start, end] { return KVRIWFXCircle_var(circle)->SetAngles(start, end); }};
         }},
        {"SetAngles: the end angle refused over a stored pair", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::PlantEmptyList(circle, "Angle");
             KVRPlatformTest::PlantObject(circle, "Angle", Angle(0.0, "OldStart"));
             KVRPlatformTest::PlantObject(circle, "Angle", Angle(90.0, "OldEnd"));
             KVRPlatformTest::SetRefuseWritesFrom(circle, "Angle", 2);
             const KVRIKpvParm_var start = Angle(10.0, "Start"), end = Angle(80.0, "End");
             return Scene{{{circle, {"Angle"}}},
                          [circle, start, end] { return KVRIWFXCircle_var(circle)->SetAngles(start, end); }};
         }},
        {"SetAngles: the angles refused", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::SetRefuseWrites(circle, "Angle", true);
             return Scene{{{circle, {"Angle"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetAngles(nullptr, nullptr); }};
         }},
        {"SetAngles: no attribute access", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Make("WFXCircle");
             KVRPlatformTest::SetNoAttrAccess(circle, true);
             return Scene{{{circle, {"Angle"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetAngles(nullptr, nullptr); }};
         }},
        {"SetType: the new type object refused", E_FAIL,
         [this] { return KindSwitch(k3Points, "TypeObject"); }},
        {"SetType: the new kind refused", E_FAIL, [this] { return KindSwitch(k3Points, "Type"); }},
        {"SetType to the explicit kind: the type object refused, nothing reset", E_FAIL,
         [this] { return KindSwitch(kExplicit, "TypeObject"); }},
        {"SetType: no attribute access", E_FAIL, [this] { return KindSwitch(k3Points, nullptr); }},
        {"SetNormalPlane: Y refused after X", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kBitangentRad);
             KVRPlatformTest::PlantReal(made.typeObject, "NormalPlaneX", 0.5);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "NormalPlaneY", true);
             return Scene{{{made.typeObject, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}},
                          [circle = made.circle] {
                              return KVRIWFXCircleBitangentRadius_var(circle)->SetNormalPlane(0.0, 0.0, 1.0);
                          }};
         }},
        {"SetNormalPlane: Z refused after X and Y", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kBitangentRad);
             KVRPlatformTest::PlantReal(made.typeObject, "NormalPlaneY", -1.0);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "NormalPlaneZ", true);
             return Scene{{{made.typeObject, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}},
                          [circle = made.circle] {
                              return KVRIWFXCircleBitangentRadius_var(circle)->SetNormalPlane(0.0, 0.0, 1.0);
                          }};
         }},
        {"SetNormalPlane: no type object", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Bare();
             return Scene{{{circle, {"TypeObject"}}}, [circle] {
                              return KVRIWFXCircleBitangentRadius_var(circle)->SetNormalPlane(0.0, 0.0, 1.0);
                          }};
         }},
        {"SetSecondDirection: the second component refused, none stored before", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             KVRPlatformTest::SetRefuseWritesFrom(made.typeObject, "SecondDirection", 2);
             return Scene{{{made.typeObject, {"SecondDirection"}}}, [circle = made.circle] {
                              return KVRIWFXCircleCtrRad_var(circle)->SetSecondDirection({0.0, 1.0, 0.0});
                          }};
         }},
        {"SetSecondDirection: the direction refused over a stored one", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             KVRPlatformTest::PlantEmptyList(made.typeObject, "SecondDirection");
             for (const double c : {0.0, 0.0, 1.0})
                 KVRPlatformTest::PlantReal(made.typeObject, "SecondDirection", c, 0);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "SecondDirection", true);
             return Scene{{{made.typeObject, {"SecondDirection"}}}, [circle = made.circle] {
                              return KVRIWFXCircleCtrRad_var(circle)->SetSecondDirection({0.0, 1.0, 0.0});
                          }};
         }},
        {"SetSecondDirection: no type object", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Bare();
             return Scene{{{circle, {"TypeObject"}}}, [circle] {
                              return KVRIWFXCircleCtrRad_var(circle)->SetSecondDirection({0.0, 1.0, 0.0});
                          }};
         }},
        {"SetRadius: the radius mode refused after the literal", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kCtrRad);
             KVRPlatformTest::PlantObject(made.typeObject, "Radius",
                                          factory_->CreateLengthLiteral(4.0, "Diameter"));
             KVRPlatformTest::PlantBoolean(made.typeObject, "DiameterMode", true);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "DiameterMode", true);
             const KVRIKpvParm_var radius = factory_->CreateLengthLiteral(2.0, "Radius");
             return Scene{{{made.typeObject, {"Radius", "DiameterMode"}}}, [circle = made.circle, radius] {
                              return KVRIWFXCircleCtrRad_var(circle)->SetRadius(radius);
                          }};
         }},
        {"SetAxisComputation on: the flag refused after the lines were made", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Circled(true);
             KVRPlatformTest::SetRefuseWrites(circle, "AxisComputation", true);
             return Scene{{{circle, {"Axes", "AxisComputation"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE); }};
         }},
        {"SetAxisComputation off: the flag refused after the lines were taken out", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Circled(true);
             KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "AxisComputation", true);
             return Scene{{{circle, {"Axes", "AxisComputation"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetAxisComputation(FALSE); }};
         }},
        {"SetDirection: the direction refused after the lines were made", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Circled(false);
             KVRIWFXCircle_var(circle)->SetAxisComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "Direction", true);
             const KVRIWFXDirection_var direction = Direction();
             return Scene{{{circle, {"Axes", "Direction"}}},
                          [circle, direction] { return KVRIWFXCircle_var(circle)->SetDirection(direction); }};
         }},
        {"SetCenterComputation on: the flag refused after the point was made", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Circled(false);
             KVRPlatformTest::SetRefuseWrites(circle, "CenterComputation", true);
             return Scene{{{circle, {"ComputedCenter", "CenterComputation"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetCenterComputation(TRUE); }};
         }},
        {"SetCenterComputation off: the flag refused after the point was taken out", E_FAIL,
         [this] {
             const KVRISpecObject_var circle = Circled(false);
             KVRIWFXCircle_var(circle)->SetCenterComputation(TRUE);
             KVRPlatformTest::SetRefuseWrites(circle, "CenterComputation", true);
             return Scene{{{circle, {"ComputedCenter", "CenterComputation"}}},
                          [circle] { return KVRIWFXCircle_var(circle)->SetCenterComputation(FALSE); }};
         }},
        {"InvertOrientation of the centre and tangent: the tangent orientation refused", E_FAIL,
         [this] {
             const KVRKindCircle made = Circle(kCenterTangent);
             KVRPlatformTest::PlantInteger(made.typeObject, "IndexSol", 2);
             KVRPlatformTest::SetRefuseWrites(made.typeObject, "TangentOrientation", true);
             return Scene{{{made.typeObject, {"Orientation", "TangentOrientation"}}}, [circle = made.circle] {
                              return KVRIWFXCircleCenterTangent_var(circle)->InvertOrientation();
                          }};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KVRExpectLeftAsFound(container_, row.arrange(), row.hr);
    }
}

} // namespace

// Curve edits that write more than one value, against a store that refuses one of them or an
// attribute the call cannot reach: each call reports the failure and leaves what it found, every
// value written before the refusal put back, on the twin of a parallel curve too, and no feature
// made for the call left behind nor one taken out deleted.

#include "KVRIKpvParm.h"
#include "KVRIWFXCorner.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXCurvePar.h"
#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXLawDistProj.h"
#include "KVRIWFXProject.h"
#include "KVRIWFXSilhouette.h"
#include "KVRIWFXSpine.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedWrites.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using KVRPlatformTest::IsDeleted;
using KVRPlatformTest::Object;
using KVRPlatformTest::SetRefuseWrites;
using Scene = KVRRefusedScene;

class CurveRefusedWritesTest : public KVRModuleFixture {
protected:
    KVRIKpvParm_var Literal(double value, const char* name)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(Make("WFXPoint"))
            ->CreateLengthLiteral(value, name);
    }
    KVRIWFXDirection_var Direction() { return KVRIWFXDirection_var(Make("WFXDirection")); }
    // A parallel curve with its twin made from its inputs.
    std::pair<KVRISpecObject_var, KVRISpecObject_var> TwoSided()
    {
        const KVRISpecObject_var curve = Make("WFXCurvePar", "Here");
        KVRPlatformTest::PlantObject(curve, "Offset", Make("WFXPoint", "Ref"));
        KVRPlatformTest::PlantObject(curve, "Support", Make("WFXPlane", "Sup"));
        KVRPlatformTest::PlantObject(curve, "Length1", Literal(5.0, "L1"));
        KVRPlatformTest::PlantInteger(curve, "Type", 3);
        EXPECT_EQ(KVRIWFXCurvePar_var(curve)->SetBothSides(TRUE), S_OK);
        return {curve, Object(curve, "OtherSide")};
    }
};

TEST_F(CurveRefusedWritesTest, EachCallFailsAndLeavesTheStoredStateAsItWas)
{
    const struct {
        const char* what;
        HRESULT hr;
        std::function<Scene()> arrange;
    } rows[] = {
        {"silhouette SetReflectLineType 0: the type refused after the null origin", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             KVRPlatformTest::PlantObject(f, "Origin", Make("WFXPoint", "O"));
             KVRPlatformTest::PlantInteger(f, "ReflectLineType", 1);
             SetRefuseWrites(f, "ReflectLineType", true);
             return Scene{{{f, {"Origin", "ShadowPlane", "ReflectLineType"}}},
                          [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(0); }};
         }},
        {"silhouette SetReflectLineType 1: the type refused after the null shadow plane", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             KVRPlatformTest::PlantObject(f, "ShadowPlane", Make("WFXPlane", "P"));
             SetRefuseWrites(f, "ReflectLineType", true);
             return Scene{{{f, {"Origin", "ShadowPlane", "ReflectLineType"}}},
                          [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(1); }};
         }},
        {"silhouette SetReflectLineType 0: the null origin refused, the type not written", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             KVRPlatformTest::PlantInteger(f, "ReflectLineType", 1);
             SetRefuseWrites(f, "Origin", true);
             return Scene{{{f, {"Origin", "ReflectLineType"}}},
                          [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(0); }};
         }},
        {"constraint point SetTgtDir: the tangent refused after the flag reset", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCurvePt");
             KVRPlatformTest::PlantObject(f, "TgtDir", Direction());
             KVRPlatformTest::PlantInteger(f, "InvertDirection", -1);
             SetRefuseWrites(f, "TgtDir", true);
             const KVRIWFXDirection_var given = Direction();
             return Scene{{{f, {"TgtDir", "InvertDirection"}}},
                          [f, given] { return KVRIWFXCurveCst_var(f)->SetTgtDir(given); }};
         }},
        {"constraint point SetTgtDir: the flag reset refused, the tangent not written", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCurvePt");
             KVRPlatformTest::PlantInteger(f, "InvertDirection", -1);
             SetRefuseWrites(f, "InvertDirection", true);
             const KVRIWFXDirection_var given = Direction();
             return Scene{{{f, {"TgtDir", "InvertDirection"}}},
                          [f, given] { return KVRIWFXCurveCst_var(f)->SetTgtDir(given); }};
         }},
        {"projection SetSolutionType 1: the type refused after the extrapolation reset", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             KVRPlatformTest::PlantInteger(f, "ExtrapolateMode", 2);
             SetRefuseWrites(f, "SolutionType", true);
             return Scene{{{f, {"SolutionType", "ExtrapolateMode"}}},
                          [f] { return KVRIWFXProject_var(f)->SetSolutionType(1); }};
         }},
        {"projection SetSolutionType 1: the extrapolation reset refused, the type not written", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             KVRPlatformTest::PlantInteger(f, "ExtrapolateMode", 2);
             SetRefuseWrites(f, "ExtrapolateMode", true);
             return Scene{{{f, {"SolutionType", "ExtrapolateMode"}}},
                          [f] { return KVRIWFXProject_var(f)->SetSolutionType(1); }};
         }},
        {"projection SetTMSmoothingType: the type refused, the deviation stays out of force", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             KVRPlatformTest::PlantObject(f, "TMDeviation", Literal(0.1, "Dev"));
             KVRPlatformTest::PlantActivity(f, "TMDeviation", 0);
             SetRefuseWrites(f, "TMSmoothingType", true);
             return Scene{{{f, {"TMSmoothingType", "TMDeviation"}}},
                          [f] { return KVRIWFXProject_var(f)->SetTMSmoothingType(1); }};
         }},
        {"corner SetType: the type refused after the direction's activity", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             SetRefuseWrites(f, "Type", true);
             return Scene{{{f, {"Type", "Direction"}}}, [f] { return KVRIWFXCorner_var(f)->SetType(1); }};
         }},
        {"corner InvertOrientation1: the tangent orientation refused after the orientation", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             KVRPlatformTest::PlantInteger(f, "IndexSol", 2);
             SetRefuseWrites(f, "TangentOrientation1", true);
             return Scene{{{f, {"Orientation1", "TangentOrientation1"}}},
                          [f] { return KVRIWFXCorner_var(f)->InvertOrientation1(); }};
         }},
        {"corner SetNormalPlane: Z refused after X and Y", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             KVRPlatformTest::PlantReal(f, "NormalPlaneX", 1.0);
             SetRefuseWrites(f, "NormalPlaneZ", true);
             return Scene{{{f, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}},
                          [f] { return KVRIWFXCorner_var(f)->SetNormalPlane(0.0, 1.0, 0.0); }};
         }},
        {"law by distance SetNormalPlane: Y refused after X", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXLawDistProj");
             SetRefuseWrites(f, "NormalPlaneY", true);
             return Scene{{{f, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}}, [f] {
                              const double plane[3] = {1.0, 2.0, 3.0};
                              return KVRIWFXLawDistProj_var(f)->SetNormalPlane(plane);
                          }};
         }},
        {"intersection SetIntIntersectMode on: the mode refused after the extension mode", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 1);
             SetRefuseWrites(f, "IntIntersectMode", true);
             return Scene{{{f, {"IntIntersectMode", "IntExtendMode"}}},
                          [f] { return KVRIWFXIntersect_var(f)->SetIntIntersectMode(TRUE); }};
         }},
        {"intersection SetIntExtendMode 2: an intersect mode that cannot go off", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             KVRPlatformTest::PlantBoolean(f, "IntIntersectMode", true);
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 3);
             SetRefuseWrites(f, "IntIntersectMode", true);
             return Scene{{{f, {"IntIntersectMode", "IntExtendMode"}}},
                          [f] { return KVRIWFXIntersect_var(f)->SetIntExtendMode(2); }};
         }},
        {"intersection SetIntExtendMode 2: the mode refused after the intersect mode went off", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             KVRPlatformTest::PlantBoolean(f, "IntIntersectMode", true);
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 3);
             SetRefuseWrites(f, "IntExtendMode", true);
             return Scene{{{f, {"IntIntersectMode", "IntExtendMode"}}},
                          [f] { return KVRIWFXIntersect_var(f)->SetIntExtendMode(2); }};
         }},
        {"spine RemoveSection of the first: the start tangent's clearing refused", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXSpine");
             const KVRISpecObject_var a = Make("WFXLine", "A");
             for (const auto& section : {a, Make("WFXLine", "B"), Make("WFXLine", "C")})
                 KVRPlatformTest::PlantObject(f, "Sections", section);
             KVRPlatformTest::PlantObject(f, "StartSectionTangent", Direction());
             SetRefuseWrites(f, "StartSectionTangent", true);
             return Scene{{{f, {"Sections", "StartSectionTangent", "EndSectionTangent"}}},
                          [f, a] { return KVRIWFXSpine_var(f)->RemoveSection(a); }};
         }},
        {"spine RemoveSection of the first of two: the end tangent's clearing refused", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXSpine");
             const KVRISpecObject_var a = Make("WFXLine", "A");
             for (const auto& section : {a, Make("WFXLine", "B")})
                 KVRPlatformTest::PlantObject(f, "Sections", section);
             KVRPlatformTest::PlantObject(f, "StartSectionTangent", Direction());
             KVRPlatformTest::PlantObject(f, "EndSectionTangent", Direction());
             SetRefuseWrites(f, "EndSectionTangent", true);
             return Scene{{{f, {"Sections", "StartSectionTangent", "EndSectionTangent"}}},
                          [f, a] { return KVRIWFXSpine_var(f)->RemoveSection(a); }};
         }},
        {"parallel curve SetType: the twin refuses, this side is put back", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "Type", true);
             return Scene{{{here, {"Type"}}, {there, {"Type"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetType(8); }};
         }},
        {"parallel curve SetNormalPlane: the twin refuses Z", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "NormalPlaneZ", true);
             return Scene{{{here, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}},
                           {there, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetNormalPlane(1.0, 2.0, 3.0); }};
         }},
        {"parallel curve SetLength1Value: the twin refuses, the shared parameter keeps its value", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "Length1", true);
             const KVRIKpvParm_var shared(Object(here, "Length1"));
             return Scene{{{here, {"Length1"}}, {there, {"Length1"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetLength1Value(7.5); },
                          [shared] { EXPECT_EQ(shared->GetValueObject()->ToReal(), 5.0); }};
         }},
        {"parallel curve SetLength2Value: the twin refuses the literal this side made", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "Length2", true);
             return Scene{{{here, {"Length2"}}, {there, {"Length2"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetLength2Value(2.5); }};
         }},
        {"parallel curve SetBothSides off: the flag refused, the twin kept", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(here, "BothSides", true);
             return Scene{{{here, {"OtherSide", "BothSides"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetBothSides(FALSE); },
                          [there] { EXPECT_FALSE(IsDeleted(there)); }};
         }},
        {"parallel curve SetBothSides on: the flag refused, the twin made for it goes", E_FAIL,
         [this] {
             const KVRISpecObject_var here = Make("WFXCurvePar", "Alone");
             KVRPlatformTest::PlantObject(here, "Offset", Make("WFXPoint", "Ref"));
             SetRefuseWrites(here, "BothSides", true);
             return Scene{{{here, {"OtherSide", "BothSides"}}},
                          [here] { return KVRIWFXCurvePar_var(here)->SetBothSides(TRUE); }};
         }},
        {"parallel curve SetPassingPoint: the twin cannot be taken away, the point goes back", E_FAIL,
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(here, "BothSides", true);
             const KVRISpecObject_var point = Make("WFXPoint", "Through");
             return Scene{{{here, {"PassingPoint", "OtherSide", "BothSides"}}},
                          [here, point] { return KVRIWFXCurvePar_var(here)->SetPassingPoint(point); },
                          [there] { EXPECT_FALSE(IsDeleted(there)); }};
         }},
        {"curve smoothing SetCurvatureThreshold: the store refused after the activity", E_FAIL,
         [this] {
             const KVRISpecObject_var f = Make("WFXCurveSmooth");
             const KVRIKpvParm_var old = Literal(0.5, "Old");
             old->SetEnabled(KVRKpv::False);
             KVRPlatformTest::PlantObject(f, "CurvatureThreshold", old);
             KVRPlatformTest::PlantActivity(f, "CurvatureThreshold", 0);
             SetRefuseWrites(f, "CurvatureThreshold", true);
             const KVRIKpvParm_var given = Literal(0.7, "New");
             return Scene{{{f, {"CurvatureThreshold"}}},
                          [f, given] { return KVRIWFXCurveSmooth_var(f)->SetCurvatureThreshold(given); },
                          [old] { EXPECT_EQ(old->IsEnabled(), KVRKpv::False) << "the former threshold"; }};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        KVRExpectLeftAsFound(container_, row.arrange(), row.hr);
    }
}

} // namespace

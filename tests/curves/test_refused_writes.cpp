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
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using KVRPlatformTest::IsDeleted;
using KVRPlatformTest::Object;
using KVRPlatformTest::SetRefuseWrites;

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
        // The inputs have to be in place before SetBothSides, which makes the twin from them.
        // Length1 then serves both sides as one shared parameter of 5.0, and Type starts at 3 so
        // that a later SetType(8) is a real change.
        const KVRISpecObject_var curve = Make("WFXCurvePar", "Here");
        KVRPlatformTest::PlantObject(curve, "Offset", Make("WFXPoint", "Ref"));
        KVRPlatformTest::PlantObject(curve, "Support", Make("WFXPlane", "Sup"));
        KVRPlatformTest::PlantObject(curve, "Length1", Literal(5.0, "L1"));
        KVRPlatformTest::PlantInteger(curve, "Type", 3);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void and
        // this one returns the pair.
        EXPECT_EQ(KVRIWFXCurvePar_var(curve)->SetBothSides(TRUE), S_OK);
        return {curve, Object(curve, "OtherSide")};
    }
};

TEST_F(CurveRefusedWritesTest, EachCallFailsAndLeavesTheStoredStateAsItWas)
{
    // Each row holds a function that plants a starting state, arms one refusal and returns the
    // call to try, with the attributes to watch and sometimes a further check. The returned
    // lambdas outlive that function, so they copy the handles they need instead of referring to
    // its locals.
    const std::vector<KVRRefusedEditRow> rows = {
        {"silhouette SetReflectLineType 0: the type refused after the null origin",
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             // The call clears Origin first and writes the type second. With the type refused, the
             // planted point has to be back in Origin and the type still 1.
             KVRPlatformTest::PlantObject(f, "Origin", Make("WFXPoint", "O"));
             KVRPlatformTest::PlantInteger(f, "ReflectLineType", 1);
             SetRefuseWrites(f, "ReflectLineType", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(0); },
                                   .watched = {{f, {"Origin", "ShadowPlane", "ReflectLineType"}}}};
         }},
        {"silhouette SetReflectLineType 1: the type refused after the null shadow plane",
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             KVRPlatformTest::PlantObject(f, "ShadowPlane", Make("WFXPlane", "P"));
             SetRefuseWrites(f, "ReflectLineType", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(1); },
                                   .watched = {{f, {"Origin", "ShadowPlane", "ReflectLineType"}}}};
         }},
        {"silhouette SetReflectLineType 0: the null origin refused, the type not written",
         [this] {
             const KVRISpecObject_var f = Make("WFXSilhouette");
             // Here the first of the two writes is refused. The type starts at 1 and the call asks
             // for 0, so a type written regardless would show.
             KVRPlatformTest::PlantInteger(f, "ReflectLineType", 1);
             SetRefuseWrites(f, "Origin", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXSilhouette_var(f)->SetReflectLineType(0); },
                                   .watched = {{f, {"Origin", "ReflectLineType"}}}};
         }},
        {"constraint point SetTgtDir: the tangent refused after the flag reset",
         [this] {
             const KVRISpecObject_var f = Make("WFXCurvePt");
             KVRPlatformTest::PlantObject(f, "TgtDir", Direction());
             // The flag is reset before the tangent is stored, so the -1 planted here has to
             // return once the tangent is refused.
             KVRPlatformTest::PlantInteger(f, "InvertDirection", -1);
             SetRefuseWrites(f, "TgtDir", true);
             const KVRIWFXDirection_var given = Direction();
             return KVRRefusedEdit{.call = [f, given] { return KVRIWFXCurveCst_var(f)->SetTgtDir(given); },
                                   .watched = {{f, {"TgtDir", "InvertDirection"}}}};
         }},
        {"constraint point SetTgtDir: the flag reset refused, the tangent not written",
         [this] {
             const KVRISpecObject_var f = Make("WFXCurvePt");
             // No tangent is planted, so TgtDir must still be empty after the flag reset is
             // refused; the given direction would show there if the call went on.
             KVRPlatformTest::PlantInteger(f, "InvertDirection", -1);
             SetRefuseWrites(f, "InvertDirection", true);
             const KVRIWFXDirection_var given = Direction();
             return KVRRefusedEdit{.call = [f, given] { return KVRIWFXCurveCst_var(f)->SetTgtDir(given); },
                                   .watched = {{f, {"TgtDir", "InvertDirection"}}}};
         }},
        {"projection SetSolutionType 1: the type refused after the extrapolation reset",
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             // Solution type 1 resets the extrapolation first, so the 2 planted here has to be
             // restored when the type is refused.
             KVRPlatformTest::PlantInteger(f, "ExtrapolateMode", 2);
             SetRefuseWrites(f, "SolutionType", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXProject_var(f)->SetSolutionType(1); },
                                   .watched = {{f, {"SolutionType", "ExtrapolateMode"}}}};
         }},
        {"projection SetSolutionType 1: the extrapolation reset refused, the type not written",
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             KVRPlatformTest::PlantInteger(f, "ExtrapolateMode", 2);
             SetRefuseWrites(f, "ExtrapolateMode", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXProject_var(f)->SetSolutionType(1); },
                                   .watched = {{f, {"SolutionType", "ExtrapolateMode"}}}};
         }},
        {"projection SetTMSmoothingType: the type refused, the deviation stays out of force",
         [this] {
             const KVRISpecObject_var f = Make("WFXProject");
             KVRPlatformTest::PlantObject(f, "TMDeviation", Literal(0.1, "Dev"));
             // The deviation starts out of force. If a change to its activity outlived the refused
             // type, the deviation would be in force under the old smoothing type.
             KVRPlatformTest::PlantActivity(f, "TMDeviation", 0);
             SetRefuseWrites(f, "TMSmoothingType", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXProject_var(f)->SetTMSmoothingType(1); },
                                   .watched = {{f, {"TMSmoothingType", "TMDeviation"}}}};
         }},
        {"corner SetType: the type refused after the direction's activity",
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             SetRefuseWrites(f, "Type", true);
             // Direction is watched although the call is given only a type, because SetType
             // changes the direction's activity before it writes the type.
             return KVRRefusedEdit{.call = [f] { return KVRIWFXCorner_var(f)->SetType(1); },
                                   .watched = {{f, {"Type", "Direction"}}}};
         }},
        {"corner InvertOrientation1: the tangent orientation refused after the orientation",
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             KVRPlatformTest::PlantInteger(f, "IndexSol", 2);
             // The orientation is already inverted when its tangent counterpart is refused.
             // Leaving it so would change one without the other, which is why both are watched.
             SetRefuseWrites(f, "TangentOrientation1", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXCorner_var(f)->InvertOrientation1(); },
                                   .watched = {{f, {"Orientation1", "TangentOrientation1"}}}};
         }},
        {"corner SetNormalPlane: Z refused after X and Y",
         [this] {
             const KVRISpecObject_var f = Make("WFXCorner");
             // X goes from 1.0 to 0.0 and Y is written as 1.0 before Z is refused. Planting a
             // nonzero X means that its former value, not just zero, must come back.
             KVRPlatformTest::PlantReal(f, "NormalPlaneX", 1.0);
             SetRefuseWrites(f, "NormalPlaneZ", true);
             return KVRRefusedEdit{
                 .call = [f] { return KVRIWFXCorner_var(f)->SetNormalPlane(0.0, 1.0, 0.0); },
                 .watched = {{f, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}}};
         }},
        {"law by distance SetNormalPlane: Y refused after X",
         [this] {
             const KVRISpecObject_var f = Make("WFXLawDistProj");
             SetRefuseWrites(f, "NormalPlaneY", true);
             return KVRRefusedEdit{.call =
                                       [f] {
                                           // The array is local to the call itself, so it is alive
                                           // when the setter reads it; the enclosing function has
                                           // returned by then.
                                           const double plane[3] = {1.0, 2.0, 3.0};
                                           return KVRIWFXLawDistProj_var(f)->SetNormalPlane(plane);
                                       },
                                   .watched = {{f, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}}};
         }},
        {"intersection SetIntIntersectMode on: the mode refused after the extension mode",
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 1);
             SetRefuseWrites(f, "IntIntersectMode", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXIntersect_var(f)->SetIntIntersectMode(TRUE); },
                                   .watched = {{f, {"IntIntersectMode", "IntExtendMode"}}}};
         }},
        {"intersection SetIntExtendMode 2: an intersect mode that cannot go off",
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             // Extension mode 2 needs the intersect mode off. As that write is refused, the
             // extension mode must stay at 3 and not become 2 beside an active intersect mode.
             KVRPlatformTest::PlantBoolean(f, "IntIntersectMode", true);
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 3);
             SetRefuseWrites(f, "IntIntersectMode", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXIntersect_var(f)->SetIntExtendMode(2); },
                                   .watched = {{f, {"IntIntersectMode", "IntExtendMode"}}}};
         }},
        {"intersection SetIntExtendMode 2: the mode refused after the intersect mode went off",
         [this] {
             const KVRISpecObject_var f = Make("WFXIntersect");
             KVRPlatformTest::PlantBoolean(f, "IntIntersectMode", true);
             KVRPlatformTest::PlantInteger(f, "IntExtendMode", 3);
             // The refusal now falls on the second write: the intersect mode has already gone off
             // and must be turned on again, since the extension mode stays at 3.
             SetRefuseWrites(f, "IntExtendMode", true);
             return KVRRefusedEdit{.call = [f] { return KVRIWFXIntersect_var(f)->SetIntExtendMode(2); },
                                   .watched = {{f, {"IntIntersectMode", "IntExtendMode"}}}};
         }},
        {"spine RemoveSection of the first: the start tangent's clearing refused",
         [this] {
             const KVRISpecObject_var f = Make("WFXSpine");
             const KVRISpecObject_var a = Make("WFXLine", "A");
             // Removing the first section also clears the start tangent. When that is refused, A
             // has to return to the list as its first entry, ahead of B and C.
             for (const auto& section : {a, Make("WFXLine", "B"), Make("WFXLine", "C")})
                 KVRPlatformTest::PlantObject(f, "Sections", section);
             KVRPlatformTest::PlantObject(f, "StartSectionTangent", Direction());
             SetRefuseWrites(f, "StartSectionTangent", true);
             return KVRRefusedEdit{
                 .call = [f, a] { return KVRIWFXSpine_var(f)->RemoveSection(a); },
                 .watched = {{f, {"Sections", "StartSectionTangent", "EndSectionTangent"}}}};
         }},
        {"spine RemoveSection of the first of two: the end tangent's clearing refused",
         [this] {
             const KVRISpecObject_var f = Make("WFXSpine");
             const KVRISpecObject_var a = Make("WFXLine", "A");
             for (const auto& section : {a, Make("WFXLine", "B")})
                 KVRPlatformTest::PlantObject(f, "Sections", section);
             // With two sections the removal leaves one, and the end tangent is cleared as well as
             // the start. Both are planted, so when the end's clearing is refused, the start
             // tangent has to be there together with section A.
             KVRPlatformTest::PlantObject(f, "StartSectionTangent", Direction());
             KVRPlatformTest::PlantObject(f, "EndSectionTangent", Direction());
             SetRefuseWrites(f, "EndSectionTangent", true);
             return KVRRefusedEdit{
                 .call = [f, a] { return KVRIWFXSpine_var(f)->RemoveSection(a); },
                 .watched = {{f, {"Sections", "StartSectionTangent", "EndSectionTangent"}}}};
         }},
        {"parallel curve SetType: the twin refuses, this side is put back",
         [this] {
             // TwoSided has to finish before a refusal is armed, as it sets up the curve and its
             // twin. Capturing a structured binding by name, as the lambdas here do, needs C++20.
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "Type", true);
             return KVRRefusedEdit{.call = [here] { return KVRIWFXCurvePar_var(here)->SetType(8); },
                                   .watched = {{here, {"Type"}}, {there, {"Type"}}}};
         }},
        {"parallel curve SetNormalPlane: the twin refuses Z",
         [this] {
             const auto [here, there] = TwoSided();
             // Z on the twin is refused while its X and Y may already be stored, along with this
             // side's components. All six values are therefore watched.
             SetRefuseWrites(there, "NormalPlaneZ", true);
             return KVRRefusedEdit{
                 .call = [here] { return KVRIWFXCurvePar_var(here)->SetNormalPlane(1.0, 2.0, 3.0); },
                 .watched = {{here, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}},
                             {there, {"NormalPlaneX", "NormalPlaneY", "NormalPlaneZ"}}}};
         }},
        {"parallel curve SetLength1Value: the twin refuses, the shared parameter keeps its value",
         [this] {
             const auto [here, there] = TwoSided();
             SetRefuseWrites(there, "Length1", true);
             // Both sides refer to this one parameter, so a new value reaches both at once. The
             // check after the call reads it directly: it must be 5.0 and not 7.5.
             const KVRIKpvParm_var shared(Object(here, "Length1"));
             return KVRRefusedEdit{.call = [here] { return KVRIWFXCurvePar_var(here)->SetLength1Value(7.5); },
                                   .watched = {{here, {"Length1"}}, {there, {"Length1"}}},
                                   .after = [shared] { EXPECT_EQ(shared->GetValueObject()->ToReal(), 5.0); }};
         }},
        {"parallel curve SetLength2Value: the twin refuses the literal this side made",
         [this] {
             const auto [here, there] = TwoSided();
             // TwoSided plants no Length2, so the call has to make a literal first. After the
             // twin's refusal neither side may keep it, and the literal must not stay behind as a
             // feature.
             SetRefuseWrites(there, "Length2", true);
             return KVRRefusedEdit{.call = [here] { return KVRIWFXCurvePar_var(here)->SetLength2Value(2.5); },
                                   .watched = {{here, {"Length2"}}, {there, {"Length2"}}}};
         }},
        {"parallel curve SetBothSides off: the flag refused, the twin kept",
         [this] {
             const auto [here, there] = TwoSided();
             // The refusal is set on this side's flag once the twin exists. Turning both sides off
             // takes the twin away, so the extra check makes sure that a call whose flag was
             // refused has not deleted it.
             SetRefuseWrites(here, "BothSides", true);
             return KVRRefusedEdit{.call = [here] { return KVRIWFXCurvePar_var(here)->SetBothSides(FALSE); },
                                   .watched = {{here, {"OtherSide", "BothSides"}}},
                                   .after = [there] { EXPECT_FALSE(IsDeleted(there)); }};
         }},
        {"parallel curve SetBothSides on: the flag refused, the twin made for it goes",
         [this] {
             // TwoSided is not used here, because the curve must have no twin yet. The twin made
             // during the call must be deleted again and OtherSide left empty once the flag is
             // refused.
             const KVRISpecObject_var here = Make("WFXCurvePar", "Alone");
             KVRPlatformTest::PlantObject(here, "Offset", Make("WFXPoint", "Ref"));
             SetRefuseWrites(here, "BothSides", true);
             return KVRRefusedEdit{.call = [here] { return KVRIWFXCurvePar_var(here)->SetBothSides(TRUE); },
                                   .watched = {{here, {"OtherSide", "BothSides"}}}};
         }},
        {"parallel curve SetPassingPoint: the twin cannot be taken away, the point goes back",
         [this] {
             const auto [here, there] = TwoSided();
             // Setting a passing point makes the call take the twin away. The refused flag
             // prevents that, so PassingPoint must go back to empty with the twin still alive.
             SetRefuseWrites(here, "BothSides", true);
             const KVRISpecObject_var point = Make("WFXPoint", "Through");
             return KVRRefusedEdit{
                 .call = [here, point] { return KVRIWFXCurvePar_var(here)->SetPassingPoint(point); },
                 .watched = {{here, {"PassingPoint", "OtherSide", "BothSides"}}},
                 .after = [there] { EXPECT_FALSE(IsDeleted(there)); }};
         }},
        {"curve smoothing SetCurvatureThreshold: the store refused after the activity",
         [this] {
             const KVRISpecObject_var f = Make("WFXCurveSmooth");
             const KVRIKpvParm_var old = Literal(0.5, "Old");
             // The former threshold is disabled and its attribute has activity 0. The call changes
             // the activity before it stores the new parameter, so both must be as planted after
             // the refusal; the enabled state belongs to the parameter and gets its own check.
             old->SetEnabled(KVRKpv::False);
             KVRPlatformTest::PlantObject(f, "CurvatureThreshold", old);
             KVRPlatformTest::PlantActivity(f, "CurvatureThreshold", 0);
             SetRefuseWrites(f, "CurvatureThreshold", true);
             const KVRIKpvParm_var given = Literal(0.7, "New");
             return KVRRefusedEdit{
                 .call = [f, given] { return KVRIWFXCurveSmooth_var(f)->SetCurvatureThreshold(given); },
                 .watched = {{f, {"CurvatureThreshold"}}},
                 .after = [old] { EXPECT_EQ(old->IsEnabled(), KVRKpv::False) << "the former threshold"; }};
         }},
    };
    KVRExpectRefused(container_, rows);
}

} // namespace

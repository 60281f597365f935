// Edits that a refused or unreachable write stops part-way: each row arms one fault on a feature the
// edit writes, makes the call and expects the failure, every attribute the edit writes as it was
// before the call, and no sub-feature made for the edit left behind.

#include "KVRIWFXAffinity.h"
#include "KVRIWFXOrient.h"
#include "KVRIWFXPositionTransfo.h"
#include "KVRIWFXToolPath.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"
#include "KVRToolPathInvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// The attributes compared for each edit of a body motion's points or corners. The whole set is
// compared rather than the refused list alone, so a list changed earlier in the same edit and not
// put back also fails the row.
const std::vector<std::string> kMotionLists = {"AParams",         "BParams",         "XParams",
                                               "YParams",         "ZParams",         "CornerDef",
                                               "CornerDP",        "CornerATensions", "CornerBTensions",
                                               "CornerXTensions", "CornerYTensions", "CornerZTensions"};

class TransformationRefusedWritesTest : public KVRModuleFixture {
protected:
    KVRIWFXPrivateFactory_var Factory()
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()));
    }
    KVRIKpvParm_var Real(double value) { return Factory()->CreateRealLiteral(value, "r"); }

    // A tool path in the first point motion with five points and a corner on point `corner`.
    KVRIWFXToolPath_var ToolPath(int corner, KVRISpecObject_var& bodyMotion)
    {
        // The order matters: the motion type is set before the body motion is asked for, and the
        // points are planted on that body motion before SetCorner addresses one of them by number.
        const KVRISpecObject_var toolPath = Make("WFXToolPath");
        const KVRIWFXToolPath_var path(toolPath);
        EXPECT_EQ(path->SetMotionType(1), S_OK);
        EXPECT_EQ(path->GetBodyMotion(bodyMotion), S_OK);
        KVRMotionModel points;
        // The points are built from 0, 10, 20, 30 and 40, so no two start from the same number and
        // a shifted or missing entry shows in the comparison.
        for (int i = 0; i < 5; ++i)
            points.push_back(KVRMakeMotionPoint(toolPath, 10.0 * i));
        KVRPlantMotionPoints(bodyMotion, points);
        const auto c = KVRMakeCorner(toolPath, 100.0);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void and this one returns the path.
        EXPECT_EQ(
            path->SetCorner(corner, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]),
            S_OK);
        return path;
    }
    // An edit of the points and corners of such a tool path with one of the body motion's lists refused.
    KVRRefusedEdit MotionEdit(int corner, const char* refused, std::function<HRESULT(KVRIWFXToolPath&)> edit)
    {
        KVRISpecObject_var bodyMotion;
        const KVRIWFXToolPath_var path = ToolPath(corner, bodyMotion);
        // The refusal is armed only once the path is complete. Armed sooner, it would hit the
        // set-up itself, which writes the same corner lists through SetCorner.
        SetRefuseWrites(bodyMotion, refused, true);
        // The lambda copies `path` and `edit`, since it is called after this function has
        // returned. The last field is empty: these edits change lists and are not expected to make
        // sub-features.
        return KVRRefusedEdit{[=] { return edit(*path); }, E_FAIL, {{bodyMotion, kMotionLists}}, {}};
    }
    KVRISpecObject_var Direction(double x, double y, double z)
    {
        KVRISpecObject_var f = Make("WFXDirection");
        // Three plants on one attribute give x, y and z in that order as the components.
        for (const double c : {x, y, z})
            PlantReal(f, "Components", c);
        PlantBoolean(f, "ByComponents", true);
        return f;
    }
};

TEST_F(TransformationRefusedWritesTest, TheFailureAndTheStateBeforeTheCall)
{
    // Each row holds a builder, not a finished edit. The outer lambda makes its features and arms
    // its fault when the row is run, and may capture by reference because the test is still on the
    // stack. The inner lambda captures by value, because it outlives the builder's locals.
    const std::vector<KVRRefusedEditRow> rows = {
        {"affinity values, second ratio refused",
         [&] {
             const KVRISpecObject_var f = Make("WFXAffinity");
             const KVRIWFXAffinity_var affinity(f);
             // The ratios before the call, 5, 6 and 7, share no value with the 1, 2 and 3 of the
             // edit. If the first new ratio stayed behind, the list would start with 1 instead of
             // 5.
             EXPECT_EQ(affinity->SetRatioValues(5, 6, 7), S_OK);
             SetRefuseWritesFrom(f, "Ratio", 2);
             return KVRRefusedEdit{
                 [=] { return affinity->SetRatioValues(1, 2, 3); }, E_FAIL, {{f, {"Ratio"}}}, {"KvpReal"}};
         }},
        {"affinity parameters, second ratio refused",
         [&] {
             const KVRISpecObject_var f = Make("WFXAffinity");
             const KVRIWFXAffinity_var affinity(f);
             EXPECT_EQ(affinity->SetRatios(Real(5), Real(6), Real(7)), S_OK);
             SetRefuseWritesFrom(f, "Ratio", 2);
             // The parameter exists before the edit starts, so it belongs to the caller. That is
             // why this row names no sub-feature kind, while the row that passes plain values
             // names KvpReal.
             const KVRIKpvParm_var r = Real(2);
             return KVRRefusedEdit{
                 [=] { return affinity->SetRatios(r, r, r); }, E_FAIL, {{f, {"Ratio"}}}, {}};
         }},
        {"affinity values, ratio key unresolvable",
         [&] {
             const KVRISpecObject_var f = Make("WFXAffinity");
             const KVRIWFXAffinity_var affinity(f);
             // This fault is set on the type and attribute name, not on one feature. No ratio was
             // set beforehand, so the state to keep is that of a new affinity.
             SetKeyUnresolvable("WFXAffinity", "Ratio", true);
             return KVRRefusedEdit{
                 [=] { return affinity->SetRatioValues(1, 2, 3); }, E_FAIL, {{f, {"Ratio"}}}, {}};
         }},
        {"tool path point removal, flag removal refused",
         [&] {
             // The corner sits on point 3 and point 2 is removed, so the corner itself survives
             // the edit; the refusal comes on the list of corner flags.
             return MotionEdit(3, "CornerDef",
                               [](KVRIWFXToolPath& p) { return p.RemoveMotionParameters(2); });
         }},
        {"tool path first point removal taking a corner along, last point list refused",
         [&] {
             // Here the corner is on point 2 and point 1 is removed, which takes the corner along.
             // The edit therefore concerns the corner lists as well as the point lists, and
             // ZParams is the last of the latter.
             return MotionEdit(2, "ZParams", [](KVRIWFXToolPath& p) { return p.RemoveMotionParameters(1); });
         }},
        {"tool path corner removal, last corner list refused",
         [&] {
             return MotionEdit(3, "CornerZTensions", [](KVRIWFXToolPath& p) { return p.RemoveCorner(3); });
         }},
        {"tool path corner, last corner list refused",
         [&] {
             // The new corner is built from 200 against 100 for the one on point 3, and it goes on
             // point 2, which had none. It is made outside the edit and copied into the lambda.
             const auto c = KVRMakeCorner(Make("WFXPoint"), 200.0);
             return MotionEdit(3, "CornerZTensions", [c](KVRIWFXToolPath& p) {
                 return p.SetCorner(2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10],
                                    c[11]);
             });
         }},
        {"tool path point insertion, last point list refused",
         [&] {
             // One value for each of the five point lists, built from 500, well away from the 0 to
             // 40 of the planted points.
             const auto v = KVRMakeMotionPoint(Make("WFXPoint"), 500.0).values;
             return MotionEdit(3, "ZParams", [v](KVRIWFXToolPath& p) {
                 return p.InsertMotionParameters(2, v[0], v[1], v[2], v[3], v[4]);
             });
         }},
        {"tool path motion type, type refused after the new body motion",
         [&] {
             KVRISpecObject_var bm;
             const KVRIWFXToolPath_var path = ToolPath(3, bm);
             const KVRISpecObject_var f(path);
             // Armed after ToolPath, which sets the motion type to 1 itself and would otherwise
             // fail.
             SetRefuseWrites(f, "MotionType", true);
             // Type 4 needs a body motion of another kind, which is made before the type is
             // written. When the type is refused, BodyMotion must refer to the earlier body motion
             // again and the new WFXBodyMotionAxes must be gone.
             return KVRRefusedEdit{[=] { return path->SetMotionType(4); },
                                   E_FAIL,
                                   {{f, {"MotionType", "BodyMotion"}}},
                                   {"WFXBodyMotionAxes"}};
         }},
        {"tool path axis system, axes out of reach on the new body motion",
         [&] {
             KVRISpecObject_var bm;
             const KVRIWFXToolPath_var path = ToolPath(3, bm);
             const KVRISpecObject_var f(path), axis = Make("WFXPoint");
             // The body motion that will hold the axes does not exist yet, so the fault can't be
             // armed on a feature and is armed on its type instead.
             SetKeyUnresolvable("WFXBodyMotionAxes", "Axes", true);
             return KVRRefusedEdit{[=] { return path->SetAxisSystem(axis, 0); },
                                   E_FAIL,
                                   {{f, {"MotionType", "BodyMotion"}}, {bm, kMotionLists}},
                                   {"WFXBodyMotionAxes"}};
         }},
        {"orient element of two domains, reference point refused",
         [&] {
             const KVRISpecObject_var f = Make("WFXOrient");
             const KVRIWFXOrient_var orient(f);
             // Both attributes are valued first, so the row tells an attribute put back to its
             // earlier object from one merely cleared.
             PlantObject(f, "ToOrient", Make("WFXLine"));
             PlantObject(f, "RefPoint", Make("WFXPoint"));
             const KVRISpecObject_var element = Make("WFXLine");
             ScriptBodyFromSpec(element, MakeBody(container_, {MakeDomain(1, {}), MakeDomain(1, {})}));
             SetRefuseWrites(f, "RefPoint", true);
             return KVRRefusedEdit{
                 [=] { return orient->SetToOrient(element); }, E_FAIL, {{f, {"ToOrient", "RefPoint"}}}, {}};
         }},
        {"positioning point of index 2, mode refused",
         [&] {
             const KVRISpecObject_var f = Make("WFXPositionTransfo");
             const KVRIWFXPositionTransfo_var positioning(f);
             const KVRISpecObject_var point = Make("WFXPoint");
             // Only the mode is refused. The point can be written, so the row fails if PointPosi
             // keeps it after the call.
             SetRefuseWrites(f, "Mode", true);
             return KVRRefusedEdit{[=] { return positioning->SetPointPosi(point, 2); },
                                   E_FAIL,
                                   {{f, {"PointPosi", "Mode"}}},
                                   {}};
         }},
        {"positioning swap of index 2, its entry refused after the default of index 1",
         [&] {
             const KVRISpecObject_var f = Make("WFXPositionTransfo");
             const KVRIWFXPositionTransfo_var positioning(f);
             // The list starts empty, so setting index 2 first needs a default entry for index 1.
             // That entry is accepted and the next refused; the list must end empty, not holding
             // the lone default.
             SetRefuseWritesFrom(f, "SwapAxesPosi", 2);
             return KVRRefusedEdit{
                 [=] { return positioning->SetSwapAxesPosi(1, 2); }, E_FAIL, {{f, {"SwapAxesPosi"}}}, {}};
         }},
        {"positioning defined first direction, its computation mode refused",
         [&] {
             const KVRISpecObject_var f = Make("WFXPositionTransfo");
             const KVRIWFXPositionTransfo_var positioning(f);
             const KVRIWFXDirection_var direction(Direction(1, 0, 0));
             // With a mode already stored, the state to return to is the value 1 rather than an
             // unvalued attribute.
             PlantInteger(f, "InitialDirCompMode", 1);
             SetRefuseWrites(f, "InitialDirCompMode", true);
             return KVRRefusedEdit{[=] { return positioning->SetDirectionPosi(direction, 1); },
                                   E_FAIL,
                                   {{f, {"DirectionPosi", "Mode", "InitialDirCompMode"}}},
                                   {}};
         }},
    };
    KVRExpectRefused(container_, rows);
}

} // namespace

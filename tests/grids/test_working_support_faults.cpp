// Grids, working supports and their set when the attribute-access query of a feature raises a
// platform error: each reads as a feature without access, no error leaves a method, and nothing is
// written.

#include "KVRRefusedEdit.h"
#include "KVRWorkingSupportFixture.h"

#include <memory>

namespace {

using namespace KVRPlatformTest;

class WorkingSupportFaultTest : public KVRWorkingSupportFixture {};

TEST_F(WorkingSupportFaultTest, AGridWhoseAccessRaisesReadsZeroAndCannotBeWritten)
{
    const KVRISpecObject_var grid = Make("WFXGrid");
    PlantInteger(grid, "Visible", 7);
    const KVRIWFXGrid_var bits(grid);
    SetAttrAccessThrows(grid, true);
    EXPECT_EQ(bits->GetVisibleFlag0() + bits->GetVisibleFlag1() + bits->GetVisibleFlag2(), 0);
    EXPECT_EQ(bits->SetVisibleFlag1(1), E_FAIL);
    EXPECT_EQ(bits->SetVisibleFlag0(0), S_OK); // read as 0: nothing to do
    SetAttrAccessThrows(grid, false);
    EXPECT_EQ(Integer(grid, "Visible"), 7);
}

TEST_F(WorkingSupportFaultTest, AWorkingSupportWhoseAccessRaises)
{
    MakeWorkingSupport();
    PlantReferencePoint({1.0, 2.0, 3.0});
    MakeGrid();
    PlantObject(workingSupport_, "GeometricData", Make("WFXPoint", "Data1"));
    const KVRISpecObject_var marked = Make("WFXPoint", "Marked");
    ScriptHigherDimension(marked, 0);
    ASSERT_EQ(WorkingSupport()->SetOnSupport(marked), S_OK);
    const std::vector<std::string> watched = {"Support", "RefPoint", "GridIn", "GeometricData"};
    const std::string before = KVRStateLine(workingSupport_, watched);
    const int grids = LiveFeatures(container_, "WFXCartGrid");

    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    SetAttrAccessThrows(workingSupport_, true);
    KVRISpecObject_var read;
    EXPECT_EQ(ws->GetSupport(read), E_FAIL);
    EXPECT_EQ(ws->GetRefPoint(read), E_FAIL);
    EXPECT_FALSE(read);
    KVRMathPoint origin{-7.0, -7.0, -7.0};
    EXPECT_EQ(ws->GetOriginPoint(origin), E_FAIL);
    EXPECT_EQ(origin, KVRMathPoint(-7.0, -7.0, -7.0));
    int type = 0;
    EXPECT_EQ(ws->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
    KVRIWFXGrid_var grid(grid_);
    EXPECT_EQ(ws->GetGridIn(grid), E_FAIL);
    EXPECT_FALSE(grid);
    EXPECT_EQ(ws->GetGeometricData(read, 1), E_FAIL);
    EXPECT_EQ(ws->SetSupport(MakePlaneFeature()), E_FAIL);
    EXPECT_EQ(ws->SetRefPoint(Make("WFXPoint", "New")), E_FAIL);
    EXPECT_EQ(ws->SetGridType(2), E_FAIL);
    EXPECT_EQ(ws->SetGridType(1), S_OK); // read as no grid: nothing to do
    KVRListValKVRISpecObject_var list;
    EXPECT_EQ(ws->ListElementsOnSupport(list), S_OK); // no support reached: nothing lies on it
    EXPECT_EQ(list.Size(), 0);
    SetAttrAccessThrows(workingSupport_, false);
    EXPECT_EQ(KVRStateLine(workingSupport_, watched), before);
    EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), grids);
}

// The element's or the old reference point's own access raising counts as none.
TEST_F(WorkingSupportFaultTest, AnElementWhoseAccessRaises)
{
    MakeWorkingSupport();
    const KVRISpecObject_var element = Make("WFXPoint", "Element");
    SetAttrAccessThrows(element, true);
    EXPECT_EQ(WorkingSupport()->SetOnSupport(element), E_FAIL);
    SetAttrAccessThrows(element, false);
    EXPECT_FALSE(DynamicCodes(element, "OnSupport"));

    for (int i = 1; i <= 3; ++i)
        PlantObject(workingSupport_, "GeometricData", Make("WFXPoint", "Data" + std::to_string(i)));
    const KVRISpecObject_var old = Make("WFXProject", "Old");
    PlantDynamic(old, "NO_MODIFY", kvr::schema::ValueClass::Numeric, tk_integer, kvr::Value{1LL});
    PlantObject(workingSupport_, "RefPoint", old);
    const std::string data = KVRStateLine(workingSupport_, {"GeometricData"});
    const KVRISpecObject_var point = Make("WFXPoint", "New");
    SetAttrAccessThrows(old, true);
    EXPECT_EQ(WorkingSupport()->SetRefPoint(point), S_OK);
    SetAttrAccessThrows(old, false);
    EXPECT_EQ(KVRStateLine(workingSupport_, {"GeometricData"}), data);
    EXPECT_EQ(KVRIdentity(Object(workingSupport_, "RefPoint").get()), KVRIdentity(point.get()));
}

TEST_F(WorkingSupportFaultTest, ASetWhoseAccessRaises)
{
    const KVRISpecObject_var ws = Make("WFXWSupport", "First");
    PlantObject(set_, "MaFtrList", ws);
    PlantObject(set_, "ActiveGrid", ws);
    const std::vector<std::string> watched = {"MaFtrList", "ActiveGrid"};
    const std::string before = KVRStateLine(set_, watched);
    const KVRIWFXWorkingSupportSet_var set = Set();
    KVRBaseUnknown_var handle(ws.get());
    ClearJournal();
    SetAttrAccessThrows(set_, true);
    EXPECT_EQ(std::unique_ptr<KVRListValKVRBaseUnknown_var>(set->ListWorkingSupports()), nullptr);
    KVRIWFXWorkingSupport_var active(ws);
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_FALSE(active);
    EXPECT_EQ(set->IsActiveGrid(handle), FALSE);
    EXPECT_EQ(set->AddWorkingSupport(handle, 1), E_FAIL);
    EXPECT_EQ(Dispatches(), 1);
    EXPECT_EQ(set->SetActiveGrid(handle), E_FAIL);
    EXPECT_EQ(Dispatches(), 2);
    EXPECT_EQ(set->RemoveWorkingSupport(handle), E_FAIL);
    SetAttrAccessThrows(set_, false);
    EXPECT_EQ(KVRStateLine(set_, watched), before);
}

// An attribute-set query that raises counts as no attribute set: every write through it fails and
// leaves the state as it was; the set's event still goes out.
TEST_F(WorkingSupportFaultTest, AnAttributeSetQueryThatRaisesFailsTheWrites)
{
    MakeWorkingSupport();
    PlantObject(workingSupport_, "GridIn", Make("WFXGrid", "Plain"));
    for (int i = 1; i <= 3; ++i)
        PlantObject(workingSupport_, "GeometricData", Make("WFXPoint", "Data" + std::to_string(i)));
    const std::vector<std::string> watched = {"Support", "RefPoint", "GridIn", "GeometricData"};
    const std::string before = KVRStateLine(workingSupport_, watched);
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    SetAttrSetThrows(workingSupport_, true);
    EXPECT_EQ(ws->SetSupport(MakePlaneFeature()), E_FAIL);
    EXPECT_EQ(ws->SetRefPoint(Make("WFXPoint", "New")), E_FAIL);
    EXPECT_EQ(ws->SetGridType(2), E_FAIL);
    KVRISpecObject_var data;
    EXPECT_EQ(ws->GetGeometricData(data, 1), E_FAIL);
    SetAttrSetThrows(workingSupport_, false);
    EXPECT_EQ(KVRStateLine(workingSupport_, watched), before);
    EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), 0);

    KVRBaseUnknown_var handle(workingSupport_.get());
    ClearJournal();
    SetAttrSetThrows(set_, true);
    EXPECT_EQ(Set()->SetActiveGrid(handle), E_FAIL);
    SetAttrSetThrows(set_, false);
    EXPECT_EQ(Dispatches(), 1);
    EXPECT_EQ(StateOf(set_, "ActiveGrid"), State::Unvalued);
}

} // namespace

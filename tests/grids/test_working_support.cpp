// The working support: where its origin comes from, the reference point that keeps an old
// projection, the switch between no grid and a cartesian grid, the on-support mark and the listing
// of the features that really lie on it.

#include "KVRRefusedEdit.h"
#include "KVRWorkingSupportFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

class WorkingSupportTest : public KVRWorkingSupportFixture {
protected:
    // A "WFXProject" feature, with a "NO_MODIFY" attribute when asked.
    KVRISpecObject_var MakeProjection(const std::string& name, bool noModify)
    {
        const KVRISpecObject_var projection = Make("WFXProject", name);
        if (noModify) MarkNotToModify(projection);
        return projection;
    }
    // The working support's grid: a cartesian grid it aggregates.
    KVRISpecObject_var ExpectAggregatedCartesianGrid() const
    {
        const KVRISpecObject_var grid = Object(workingSupport_, "GridIn");
        EXPECT_TRUE(grid && grid->IsOfLateType("WFXCartGrid"));
        EXPECT_EQ(KVRIdentity(Owner(grid).get()), KVRIdentity(workingSupport_.get()));
        return grid;
    }
};

// --- support and reference point ---

TEST_F(WorkingSupportTest, GettersKeepTheCallersHandleWhenNothingIsStored)
{
    MakeWorkingSupport(Support::None);
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    const KVRISpecObject_var mine = Make("WFXPoint", "Mine");
    for (auto get : {&KVRIWFXWorkingSupport::GetSupport, &KVRIWFXWorkingSupport::GetRefPoint}) {
        KVRISpecObject_var handle = mine;
        EXPECT_EQ((ws.get()->*get)(handle), S_OK);
        EXPECT_EQ(KVRIdentity(handle.get()), KVRIdentity(mine.get()));
        KVRISpecObject_var empty;
        EXPECT_EQ((ws.get()->*get)(empty), E_FAIL);
        EXPECT_FALSE(empty);
    }
    const KVRISpecObject_var plane = MakePlaneFeature();
    ASSERT_EQ(ws->SetSupport(plane), S_OK);
    KVRISpecObject_var read = mine;
    EXPECT_EQ(ws->GetSupport(read), S_OK);
    EXPECT_EQ(KVRIdentity(read.get()), KVRIdentity(plane.get()));
}

// The reference point first, else the support: its first cell centre, or the plane's origin read
// through the axis the modification level asks for.
TEST_F(WorkingSupportTest, OriginPoint)
{
    const OriginRow rows[] = {
        {"reference point",
         [this] {
             MakeWorkingSupport();
             PlantReferencePoint({4.0, 5.0, 6.0});
             MakeGrid();
         },
         S_OK,
         {4.0, 5.0, 6.0},
         -1},
        {"reference point that is no point",
         [this] {
             MakeWorkingSupport();
             PlantObject(workingSupport_, "RefPoint", Make("WFXLine", "NoPoint"));
         },
         E_FAIL, kCallersPoint, -1},
        {"non-planar support without a cell centre",
         [this] {
             MakeWorkingSupport(Support::None);
             const KVRISpecObject_var surface = Make("WFXExtrude", "Bare");
             ScriptBodyFromSpec(surface, MakeBody(container_));
             PlantObject(workingSupport_, "Support", surface);
         },
         E_FAIL, kCallersPoint, -1},
        {"plane, modification unset", OnPlane(0), S_OK, kPlaneOrigin, 0},
    };
    ExpectOriginPoints(rows);
}

TEST_F(WorkingSupportTest, SetRefPointKeepsAnOldProjectionMarkedNotToBeModified)
{
    const OldReferencePointRow rows[] = {
        {"projection with the mark, one datum (no room)", "WFXProject", true, 1, false},
    };
    ExpectOldReferencePoints(rows);
}

// A refused or unreachable write changes nothing: a refused point also takes the kept projection
// back out of the geometric data.
TEST_F(WorkingSupportTest, RefusedWritesChangeNothing)
{
    const KVRISpecObject_var point = Make("WFXPoint", "New");
    using Call = HRESULT (KVRIWFXWorkingSupport::*)(const KVRISpecObject_var&);
    const auto row = [&](Call call, const char* attr, std::function<void(const KVRISpecObject_var&)> arm) {
        return [this, point, call, attr, arm] {
            MakeWorkingSupport();
            PlantGeometricData(3);
            PlantObject(workingSupport_, "RefPoint", MakeProjection("Old", true));
            arm(workingSupport_);
            const KVRIWFXWorkingSupport_var ws = WorkingSupport();
            return KVRRefusedEdit{[ws, point, call] { return (ws.get()->*call)(point); },
                                  E_FAIL,
                                  {{workingSupport_, {attr, "GeometricData"}}}};
        };
    };
    const auto refuse = [](const char* attr) {
        return [attr](const KVRISpecObject_var& ws) { SetRefuseWrites(ws, attr, true); };
    };
    const auto noSet = [](const KVRISpecObject_var& ws) { SetNoAttrSet(ws, true); };
    const auto noAccess = [](const KVRISpecObject_var& ws) { SetNoAttrAccess(ws, true); };
    const Call setRefPoint = &KVRIWFXWorkingSupport::SetRefPoint;
    const Call setSupport = &KVRIWFXWorkingSupport::SetSupport;
    KVRExpectRefused(container_, {{"refused point", row(setRefPoint, "RefPoint", refuse("RefPoint"))},
                                  {"point without attribute set", row(setRefPoint, "RefPoint", noSet)},
                                  {"point without attribute access", row(setRefPoint, "RefPoint", noAccess)},
                                  {"refused support", row(setSupport, "Support", refuse("Support"))},
                                  {"support without attribute set", row(setSupport, "Support", noSet)}});
}

// --- whether it is the active one ---

// The set names the feature; each extension object of it, this one or another, answers for it.
TEST_F(WorkingSupportTest, IsActiveWhenItsSetNamesItsFeature)
{
    MakeWorkingSupport();
    const KVRISpecObject_var first = workingSupport_;
    MakeWorkingSupport(Support::Plane, "Other");
    const KVRISpecObject_var other = workingSupport_;
    KVRBaseUnknown_var made = KVRIWFXWorkingSupport_var(first);
    ASSERT_EQ(Set()->SetActiveGrid(made), S_OK);
    const KVRIWFXWorkingSupport_var a(first), b(first);
    ASSERT_NE(static_cast<KVRBaseUnknown*>(a.get()), static_cast<KVRBaseUnknown*>(b.get()));
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(KVRIWFXWorkingSupport_var(other)->IsActive());
}

TEST_F(WorkingSupportTest, NotActiveWithoutSetOrFactory)
{
    MakeWorkingSupport();
    PlantObject(set_, "ActiveGrid", workingSupport_);
    ExpectInactiveWithoutSetOrFactory();
}

// --- grid type ---

TEST_F(WorkingSupportTest, GridTypeFollowsTheStoredGrid)
{
    MakeWorkingSupport();
    int type = 0;
    EXPECT_EQ(WorkingSupport()->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
    PlantObject(workingSupport_, "GridIn", Make("WFXGrid", "PlainGrid"));
    EXPECT_EQ(WorkingSupport()->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
    MakeGrid();
    EXPECT_EQ(WorkingSupport()->GetGridType(type), S_OK);
    EXPECT_EQ(type, 2);
    KVRIWFXGrid_var grid;
    EXPECT_EQ(WorkingSupport()->GetGridIn(grid), S_OK);
    EXPECT_EQ(KVRIdentity(grid.get()), KVRIdentity(grid_.get()));
}

TEST_F(WorkingSupportTest, SetGridTypeToCartesianMakesOneAggregatedGrid)
{
    MakeWorkingSupport();
    kvr::SetJournalEdits(true);
    ASSERT_EQ(WorkingSupport()->SetGridType(2), S_OK);
    const KVRISpecObject_var grid = ExpectAggregatedCartesianGrid();
    EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), 1);

    // Asking again for what it already has makes nothing.
    ClearJournal();
    EXPECT_EQ(WorkingSupport()->SetGridType(2), S_OK);
    EXPECT_EQ(JournalCount("KVRIWFXWorkingSupportFactory::CreateCartesianGrid"), 0);
    EXPECT_EQ(KVRIdentity(Object(workingSupport_, "GridIn").get()), KVRIdentity(grid.get()));
    kvr::SetJournalEdits(false);
}

TEST_F(WorkingSupportTest, SetGridTypeToNoneRemovesTheGridAndItsData)
{
    MakeWorkingSupport();
    MakeGrid();
    PlantGeometricData(4);
    EXPECT_EQ(WorkingSupport()->SetGridType(1), S_OK);
    EXPECT_EQ(StateOf(workingSupport_, "GridIn"), State::Unvalued);
    EXPECT_FALSE(Owner(grid_));
    ASSERT_EQ(Count(workingSupport_, "GeometricData"), 1);
    EXPECT_EQ(Object(workingSupport_, "GeometricData", 1)->GetFeatureName().str(), "Data4");
    int type = 0;
    WorkingSupport()->GetGridType(type);
    EXPECT_EQ(type, 1);
}

// A cartesian grid held in "GridIn" without being aggregated there is no component to remove: the
// switch to no grid still leaves none, and a refused unset leaves grid and data as they were.
TEST_F(WorkingSupportTest, SetGridTypeToNoneTakesOutAGridItDoesNotAggregate)
{
    const std::vector<std::string> watched = {"GridIn", "GeometricData"};
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "unset");
        MakeWorkingSupport();
        PlantObject(workingSupport_, "GridIn", Make("WFXCartGrid", "Loose"));
        PlantGeometricData(3);
        const std::string before = KVRStateLine(workingSupport_, watched);
        SetRefuseWrites(workingSupport_, "GridIn", refused);
        EXPECT_EQ(WorkingSupport()->SetGridType(1), refused ? E_FAIL : S_OK);
        SetRefuseWrites(workingSupport_, "GridIn", false);
        int type = 0;
        WorkingSupport()->GetGridType(type);
        if (refused) {
            EXPECT_EQ(KVRStateLine(workingSupport_, watched), before);
            EXPECT_EQ(type, 2);
        } else {
            EXPECT_EQ(StateOf(workingSupport_, "GridIn"), State::Unvalued);
            EXPECT_EQ(Count(workingSupport_, "GeometricData"), 0);
            EXPECT_EQ(type, 1);
        }
    }
}

// A grid that is no cartesian one reads as type 1: asking for 2 replaces it.
TEST_F(WorkingSupportTest, SetGridTypeReplacesAPlainGrid)
{
    MakeWorkingSupport();
    PlantGeometricData(3);
    const KVRISpecObject_var old = Make("WFXGrid", "Old");
    PlantObject(workingSupport_, "GridIn", old);
    ASSERT_EQ(KVRIDescendants_var(workingSupport_)->AddChild(old.get()), S_OK);
    ASSERT_EQ(WorkingSupport()->SetGridType(2), S_OK);
    ExpectAggregatedCartesianGrid();
    EXPECT_FALSE(Owner(old));
    EXPECT_EQ(Count(workingSupport_, "GeometricData"), 0);
}

// Nothing is removed when no new grid can be had or stored.
TEST_F(WorkingSupportTest, SetGridTypeWithoutNewGridRemovesNothing)
{
    const std::vector<std::string> watched = {"GridIn", "GeometricData"};
    struct Row {
        const char* name;
        std::function<void()> arm;
        std::function<void()> disarm;
    };
    const Row rows[] = {
        {"no working-support factory",
         [this] { SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, true); },
         [this] { SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, false); }},
        {"the factory makes no grid",
         [this] { kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", true); },
         [this] { kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", false); }},
        {"the grid write is refused", [this] { SetRefuseWrites(workingSupport_, "GridIn", true); },
         [this] { SetRefuseWrites(workingSupport_, "GridIn", false); }},
        {"no attribute set to remove the old data", [this] { SetNoAttrSet(workingSupport_, true); },
         [this] { SetNoAttrSet(workingSupport_, false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWorkingSupport();
        PlantObject(workingSupport_, "GridIn", Make("WFXGrid", "Plain"));
        PlantGeometricData(3);
        const std::string before = KVRStateLine(workingSupport_, watched);
        const int grids = LiveFeatures(container_, "WFXCartGrid");
        row.arm();
        EXPECT_EQ(WorkingSupport()->SetGridType(2), E_FAIL);
        row.disarm();
        EXPECT_EQ(KVRStateLine(workingSupport_, watched), before);
        EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), grids);
    }
}

// The old grid's data go after the new grid stands; a removal the store refuses is what the call
// answers, the new grid staying written.
TEST_F(WorkingSupportTest, SetGridTypeAnswersTheLastDataRemoval)
{
    MakeWorkingSupport();
    PlantObject(workingSupport_, "GridIn", Make("WFXGrid", "Plain"));
    PlantGeometricData(3);
    SetRefuseWrites(workingSupport_, "GeometricData", true);
    EXPECT_EQ(WorkingSupport()->SetGridType(2), E_FAIL);
    SetRefuseWrites(workingSupport_, "GeometricData", false);
    ExpectAggregatedCartesianGrid();
    EXPECT_EQ(Count(workingSupport_, "GeometricData"), 3);
}

// --- geometric data ---

TEST_F(WorkingSupportTest, GeometricDataByPosition)
{
    MakeWorkingSupport();
    PlantGeometricData(2);
    KVRISpecObject_var data;
    EXPECT_EQ(WorkingSupport()->GetGeometricData(data, 2), S_OK);
    EXPECT_EQ(data->GetFeatureName().str(), "Data2");
    for (int position : {0, 3, -1}) {
        EXPECT_EQ(WorkingSupport()->GetGeometricData(data, position), E_FAIL) << position;
        EXPECT_FALSE(data);
    }
    SetNoAttrAccess(workingSupport_, true);
    EXPECT_EQ(WorkingSupport()->GetGeometricData(data, 1), E_FAIL);
    SetNoAttrAccess(workingSupport_, false);
}

// --- the on-support mark ---

TEST_F(WorkingSupportTest, SetOnSupportMarksTheElement)
{
    MakeWorkingSupport();
    const KVRISpecObject_var point = Make("WFXPoint", "Marked");
    EXPECT_EQ(WorkingSupport()->SetOnSupport(point), S_OK);
    EXPECT_EQ(DynamicCodes(point, "OnSupport"), (AttrCodes{tk_specobject, 0}));
    EXPECT_EQ(KVRIdentity(Object(point, "OnSupport").get()), KVRIdentity(workingSupport_.get()));

    // Marked again on another working support: the one attribute now names that one.
    const KVRISpecObject_var first = workingSupport_;
    MakeWorkingSupport(Support::Plane, "Other");
    EXPECT_EQ(WorkingSupport()->SetOnSupport(point), S_OK);
    EXPECT_EQ(KVRIdentity(Object(point, "OnSupport").get()), KVRIdentity(workingSupport_.get()));
}

TEST_F(WorkingSupportTest, SetOnSupportRefusals)
{
    MakeWorkingSupport();
    const KVRISpecObject_var otherSupport = Make("WFXWSupport", "OtherSupport");
    const KVRISpecObject_var refusing = Make("WFXPoint", "Refusing");
    SetRefuseWritesWhenAdded(refusing, "OnSupport");
    const KVRISpecObject_var noAccess = Make("WFXPoint", "NoAccess");
    SetNoAttrAccess(noAccess, true);
    struct Row {
        const char* name;
        KVRISpecObject_var element;
    };
    const Row rows[] = {
        {"a working support", otherSupport},
        {"the working support itself", workingSupport_},
        {"null", nullptr},
        {"a refused write", refusing},
        {"no attribute access", noAccess},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WorkingSupport()->SetOnSupport(row.element), E_FAIL);
        if (row.element) {
            EXPECT_FALSE(DynamicCodes(row.element, "OnSupport"));
        }
    }
    SetNoAttrAccess(noAccess, false);
}

// --- elements on the support ---

TEST_F(WorkingSupportTest, ListElementsOnSupport)
{
    MakeWorkingSupport();
    struct Row {
        const char* name;
        int dimension;
        std::function<void(const KVRISpecObject_var&)> arrange;
        bool listed;
    };
    const auto laidDown = [](HRESULT hr, int diagnostic) {
        return [hr, diagnostic](const KVRISpecObject_var& e) { ScriptFullLayDown(e, hr, diagnostic); };
    };
    const auto components = [this](std::vector<const char*> lateTypes) {
        return [this, lateTypes](const KVRISpecObject_var& e) {
            std::vector<KVRISpecObject_var> made;
            for (const char* lateType : lateTypes)
                made.push_back(Make(lateType));
            ScriptComponents(e, made);
        };
    };
    const auto nothing = [](const KVRISpecObject_var&) {};
    const Row rows[] = {
        {"point", 0, nothing, true},
        {"curve laid down fully (302)", 1, laidDown(S_OK, 302), true},
        {"curve laid down within tolerance (303)", 1, laidDown(S_OK, 303), true},
        {"curve left at the primed diagnostic (301)", 1, laidDown(S_OK, -1), false},
        {"curve with another diagnostic", 1, laidDown(S_OK, 304), false},
        {"curve whose check fails", 1, laidDown(E_FAIL, 302), false},
        {"surface with a grid point", 2, components({"WFXLine", "WFXGridPoint"}), true},
        {"surface with a grid translation", 2, components({"WFXGridTranslate"}), true},
        {"surface without grid component", 2, components({"WFXLine", "WFXPoint"}), false},
        {"surface with no components listed", 2, components({}), false},
        {"surface without component list", 2, nothing, false},
        {"solid", 3, nothing, false},
        {"no geometry", -1, nothing, false},
    };
    std::vector<std::string> expected = {"Before"};
    for (const Row& row : rows) {
        const KVRISpecObject_var element = Make("WFXPoint", row.name);
        if (row.dimension >= 0) ScriptHigherDimension(element, row.dimension);
        row.arrange(element);
        ASSERT_EQ(WorkingSupport()->SetOnSupport(element), S_OK) << row.name;
        if (row.listed) expected.push_back(row.name);
    }
    // An element marked on another working support is not this one's.
    const KVRISpecObject_var first = workingSupport_;
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    MakeWorkingSupport(Support::Plane, "Other");
    const KVRISpecObject_var elsewhere = Make("WFXPoint", "Elsewhere");
    ScriptHigherDimension(elsewhere, 0);
    WorkingSupport()->SetOnSupport(elsewhere);

    KVRListValKVRISpecObject_var list;
    list.Append(Make("WFXPoint", "Before"));
    TraceQueries(true);
    EXPECT_EQ(ws->ListElementsOnSupport(list), S_OK);
    TraceQueries(false);
    EXPECT_EQ(Names(list), expected);

    // The lay-down check is primed with 301 and the default tolerance.
    bool seen = false;
    for (const auto& entry : Journal())
        if (entry.service == "KVRPylUtilitiesOperators::CanBeFullyLaidDown") {
            seen = true;
            ASSERT_EQ(entry.args.size(), 3u);
            EXPECT_EQ(entry.args[1], "301");
            EXPECT_EQ(std::stod(entry.args[2]), 0.001);
        }
    EXPECT_TRUE(seen);
}

TEST_F(WorkingSupportTest, ListElementsOnSupportUsesTheElementsStoredTolerance)
{
    MakeWorkingSupport();
    const KVRISpecObject_var curve = Make("WFXLine", "Curve");
    ScriptHigherDimension(curve, 1);
    ScriptFullLayDown(curve, S_OK, 302);
    PlantDynamic(curve, "NewTMLayDownTolerance", kvr::schema::ValueClass::Real, tk_double, kvr::Value{0.05});
    ASSERT_EQ(WorkingSupport()->SetOnSupport(curve), S_OK);
    KVRListValKVRISpecObject_var list;
    TraceQueries(true);
    EXPECT_EQ(WorkingSupport()->ListElementsOnSupport(list), S_OK);
    TraceQueries(false);
    EXPECT_EQ(list.Size(), 1);
    int calls = 0;
    for (const auto& entry : Journal())
        if (entry.service == "KVRPylUtilitiesOperators::CanBeFullyLaidDown") {
            ++calls;
            EXPECT_EQ(std::stod(entry.args.at(2)), 0.05);
        }
    EXPECT_EQ(calls, 1);
}

TEST_F(WorkingSupportTest, ListElementsOnSupportWithoutSupportListsNothing)
{
    MakeWorkingSupport(Support::None);
    const KVRISpecObject_var point = Make("WFXPoint", "Point");
    ScriptHigherDimension(point, 0);
    ASSERT_EQ(WorkingSupport()->SetOnSupport(point), S_OK);
    KVRListValKVRISpecObject_var list;
    EXPECT_EQ(WorkingSupport()->ListElementsOnSupport(list), S_OK);
    EXPECT_EQ(list.Size(), 0);
}

} // namespace

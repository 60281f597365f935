// Working supports seen from their interfaces alone: the grid's visibility bits and properties flag,
// the working support, its set, the cartesian grid and the coupling of its steps, each checked
// against the values and result codes its callers rely on.

#include "KVRError.h"
#include "KVRIKpvRelationFactory.h"
#include "KVRWorkingSupportFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// Compares features and not pointers: handles on different extension objects of one feature have
// different addresses but the same identity. Comparing get() results directly would break the
// checks that reach a feature through several interfaces.
bool Same(const KVRBaseUnknown* a, const KVRBaseUnknown* b) { return KVRIdentity(a) == KVRIdentity(b); }

// The tests share the fixture's current objects: MakeWorkingSupport sets up workingSupport_ and
// MakeGrid sets up grid_, and WorkingSupport() and CartesianGrid() give their interfaces. A test
// that needs both makes the working support first, and calls MakeGrid again when it wants a fresh
// grid. Calls go through the interfaces, while faults are planted on, and results read from, the
// attributes beneath them.
class FromPartsTest : public KVRWorkingSupportFixture {
protected:
    void TearDown() override
    {
        // Both switches are turned off here as well as in the tests, because a fatal assertion
        // leaves a test early and would otherwise carry them into the next one.
        kvr::SetJournalEdits(false);
        TraceQueries(false);
        KVRWorkingSupportFixture::TearDown();
    }
    // Relations of the container that are not deleted.
    int LiveRelations() const { return LiveFeatures(container_, "KvpRelation"); }
    // A switched-on relation of the container driving `output` from a fresh parameter.
    KVRIKpvRelation_var Driver(const KVRIKpvParm_var& output, const std::string& name)
    {
        const KVRIKpvParm_var input = parameters_->CreateLengthLiteral(1.0, name + "In");
        KVRIKpvRelation_var relation =
            relations_->CreateLinearRelation(name, "c", "f", input, output, 1.0, 0.0);
        EXPECT_TRUE(relation);
        if (relation) relation->SwitchOn();
        return relation;
    }
};

// ---------------------------------------------------------------- grid

TEST_F(FromPartsTest, GridBitsAreReadMaskedAndWrittenOneAtATime)
{
    using Setter = HRESULT (KVRIWFXGrid::*)(int);
    struct Row {
        const char* name;
        std::optional<int> stored; // none: "Visible" unvalued
        Setter set;
        int arg;
        bool refuse;
        HRESULT hr;
        std::optional<int> after; // none: still unvalued
    };
    // The three flags weigh 1, 2 and 4 in one word. From 5 (4 + 1), clearing bit 0 leaves 4 and
    // setting bit 1 gives 7. Bits above them survive: 8 + 16 + 1 = 25 becomes 24, and 8 + 1 = 9
    // with bit 2 becomes 13. The argument is a plain yes or no: 7 passed to SetVisibleFlag1 turns
    // 8 into 10, not 15.
    const Row rows[] = {
        {"unvalued, bit 1 on", std::nullopt, &KVRIWFXGrid::SetVisibleFlag1, 1, false, S_OK, 2},
        {"unvalued, bit 0 off: nothing to do", std::nullopt, &KVRIWFXGrid::SetVisibleFlag0, 0, true, S_OK,
         std::nullopt},
        {"5, bit 0 off", 5, &KVRIWFXGrid::SetVisibleFlag0, 0, false, S_OK, 4},
        {"5, bit 2 on again writes nothing", 5, &KVRIWFXGrid::SetVisibleFlag2, 1, true, S_OK, 5},
        {"5, bit 1 with 1", 5, &KVRIWFXGrid::SetVisibleFlag1, 1, false, S_OK, 7},
        {"high bits kept, bit 0 off", 8 | 16 | 1, &KVRIWFXGrid::SetVisibleFlag0, 0, false, S_OK, 24},
        {"high bits kept, bit 2 on", 8 | 1, &KVRIWFXGrid::SetVisibleFlag2, 1, false, S_OK, 13},
        {"7 means on", 8, &KVRIWFXGrid::SetVisibleFlag1, 7, false, S_OK, 10},
        {"7 on bit 2 of 2", 2, &KVRIWFXGrid::SetVisibleFlag2, 7, false, S_OK, 6},
        {"refused write", std::nullopt, &KVRIWFXGrid::SetVisibleFlag1, 1, true, E_FAIL, std::nullopt},
        {"refused write keeps the word", 1, &KVRIWFXGrid::SetVisibleFlag2, 1, true, E_FAIL, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KVRISpecObject_var feature = Make("WFXGrid");
        if (row.stored) PlantInteger(feature, "Visible", *row.stored);
        // Rows that combine a refused write with S_OK prove that no write was tried: the bit
        // already had the wanted value, so the refusal was never met.
        SetRefuseWrites(feature, "Visible", row.refuse);
        const KVRIWFXGrid_var grid(feature);
        ASSERT_TRUE(grid);
        EXPECT_EQ((grid.get()->*row.set)(row.arg), row.hr);
        if (row.after)
            EXPECT_EQ(Integer(feature, "Visible"), *row.after);
        else
            EXPECT_EQ(StateOf(feature, "Visible"), State::Unvalued);
    }

    // Getters: the masked word, 0 without a value or without attribute access.
    const KVRISpecObject_var feature = Make("WFXGrid");
    const KVRIWFXGrid_var grid(feature);
    EXPECT_EQ(grid->GetVisibleFlag0() + grid->GetVisibleFlag1() + grid->GetVisibleFlag2(), 0);
    // 13 is 8 + 4 + 1. The getters return the weight of the bit, not 1, so flag 2 reads as 4 and
    // callers have to test for non-zero instead of comparing with TRUE.
    PlantInteger(feature, "Visible", 5 | 8);
    EXPECT_EQ(grid->GetVisibleFlag0(), 1);
    EXPECT_EQ(grid->GetVisibleFlag1(), 0);
    EXPECT_EQ(grid->GetVisibleFlag2(), 4);
    PlantInteger(feature, "Visible", 2);
    EXPECT_EQ(grid->GetVisibleFlag1(), 2);
    SetNoAttrAccess(feature, true);
    // The stored word is 2, yet the getter gives 0 without access, so a 0 may mean either a
    // cleared bit or an unreadable one. The setter does report the difference, with E_FAIL.
    EXPECT_EQ(grid->GetVisibleFlag1(), 0);
    EXPECT_EQ(grid->SetVisibleFlag0(1), E_FAIL);
    SetNoAttrAccess(feature, false);
    EXPECT_EQ(Integer(feature, "Visible"), 2);
}

TEST_F(FromPartsTest, GridPropertiesFlagBelongsToTheExtensionObject)
{
    KVRExpectPropertiesFlagOfTheExtension(Make("WFXGrid"));
    // The grid of a working support answers both interfaces.
    MakeWorkingSupport();
    MakeGrid();
    // Both interfaces have to be reachable from the same grid feature.
    EXPECT_TRUE(KVRIWFXGrid_var(grid_));
    EXPECT_TRUE(KVRIWFXGridProperties_var(grid_));
}

// ---------------------------------------------------------------- working support

TEST_F(FromPartsTest, SupportAndReferencePointGettersAssignOnlyAValue)
{
    MakeWorkingSupport();
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    KVRISpecObject_var support;
    EXPECT_EQ(ws->GetSupport(support), S_OK);
    EXPECT_TRUE(Same(support.get(), support_.get()));
    const KVRISpecObject_var mine = Make("WFXPoint", "Mine");
    // The result code follows the handle as it stands after the call. `mine` goes in, nothing is
    // stored, the handle stays non-null and the answer is S_OK, whereas an empty handle gives
    // E_FAIL. S_OK is thus no proof that a reference point is stored.
    KVRISpecObject_var point = mine;
    EXPECT_EQ(ws->GetRefPoint(point), S_OK) << "a non-null handle meets an unvalued attribute";
    EXPECT_TRUE(Same(point.get(), mine.get()));
    KVRISpecObject_var none;
    EXPECT_EQ(ws->GetRefPoint(none), E_FAIL);

    // SetSupport writes without checking, a null handle too; a refused write fails.
    EXPECT_EQ(ws->SetSupport(mine), S_OK);
    EXPECT_TRUE(Same(Object(workingSupport_, "Support").get(), mine.get()));
    // Passing null is the way to take the support away: the call succeeds and the attribute no
    // longer holds a value.
    EXPECT_EQ(ws->SetSupport(KVRISpecObject_var()), S_OK);
    EXPECT_NE(StateOf(workingSupport_, "Support"), State::Valued);
    SetRefuseWrites(workingSupport_, "Support", true);
    EXPECT_EQ(ws->SetSupport(support_), E_FAIL);
    SetRefuseWrites(workingSupport_, "Support", false);
    // The refusal on the single attribute has been lifted by now, so this failure comes from the
    // missing attribute-set access alone.
    SetNoAttrSet(workingSupport_, true);
    EXPECT_EQ(ws->SetSupport(support_), E_FAIL);
}

TEST_F(FromPartsTest, OriginPointTable)
{
    // The first row gives the working support both a grid and a reference point, and the point's
    // own coordinates 1, 1.5, 2 have to come back. In the second the origin is that of the plane,
    // kPlaneOrigin.
    const OriginRow rows[] = {
        {"reference point wins over a grid",
         [this] {
             MakeWorkingSupport();
             MakeGrid();
             PlantReferencePoint({1.0, 1.5, 2.0});
         },
         S_OK,
         {1.0, 1.5, 2.0},
         -1},
        {"plane, level 3: flag 1", OnPlane(3), S_OK, kPlaneOrigin, 1},
    };
    ExpectOriginPoints(rows);
}

TEST_F(FromPartsTest, SetRefPointKeepsAnOldProjectionMarkedNotToModify)
{
    const OldReferencePointRow rows[] = {
        {"projection with the mark, no entry", "WFXProject", true, 0, false},
    };
    ExpectOldReferencePoints(rows);
    // A refused write of the new point fails and keeps the old one.
    const KVRISpecObject_var old = Object(workingSupport_, "RefPoint");
    SetRefuseWrites(workingSupport_, "RefPoint", true);
    EXPECT_EQ(WorkingSupport()->SetRefPoint(Make("WFXPoint")), E_FAIL);
    EXPECT_TRUE(Same(Object(workingSupport_, "RefPoint").get(), old.get()));
}

TEST_F(FromPartsTest, GridTypeSwitchesBetweenNoGridAndOneCartesianGrid)
{
    MakeWorkingSupport();
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    // Starts at 0, which is neither of the two types used here, so the 1 must have been written by
    // the getter. Type 1 means no cartesian grid and type 2 means one.
    int type = 0;
    EXPECT_EQ(ws->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
    const KVRISpecObject_var plain = Make("WFXGrid");
    // Filled beforehand so that the null after the failed call is visibly the getter's doing.
    KVRIWFXGrid_var grid(plain);
    EXPECT_EQ(ws->GetGridIn(grid), E_FAIL);
    EXPECT_FALSE(grid) << "always assigned";

    kvr::SetJournalEdits(true);
    ClearJournal();
    EXPECT_EQ(ws->SetGridType(2), S_OK);
    const KVRISpecObject_var made = Object(workingSupport_, "GridIn");
    ASSERT_TRUE(made && made->IsOfLateType("WFXCartGrid"));
    // The new grid is not just pointed at by "GridIn" but owned by the working support, and
    // exactly one such grid lives in the container.
    EXPECT_TRUE(Same(Owner(made).get(), workingSupport_.get()));
    EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), 1);
    EXPECT_EQ(ws->GetGridType(type), S_OK);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(ws->GetGridIn(grid), S_OK);
    EXPECT_TRUE(Same(grid.get(), made.get()));

    ClearJournal();
    // Asking for the type already in place must not make a second grid, since a replacement would
    // lose the settings of the first. The journal shows that the creator was not called, and the
    // identity shows that "GridIn" was not touched.
    EXPECT_EQ(ws->SetGridType(2), S_OK);
    EXPECT_EQ(JournalCount("KVRIWFXWorkingSupportFactory::CreateCartesianGrid"), 0);
    EXPECT_TRUE(Same(Object(workingSupport_, "GridIn").get(), made.get()));

    // Back to no grid: data 3, 2 and 1 and the grid go, "GridIn" stays unvalued.
    PlantGeometricData(4);
    EXPECT_EQ(ws->SetGridType(1), S_OK);
    EXPECT_EQ(ws->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
    EXPECT_NE(StateOf(workingSupport_, "GridIn"), State::Valued);
    EXPECT_FALSE(Owner(made)) << "the old grid is no longer the working support's component";
    ASSERT_EQ(Count(workingSupport_, "GeometricData"), 1);
    EXPECT_EQ(Object(workingSupport_, "GeometricData", 1)->GetFeatureName().str(), "Data4");
}

TEST_F(FromPartsTest, GridTypeThatCanMakeNoGridRemovesNothing)
{
    // A plain grid reads as type 1, so asking for 2 replaces it.
    const std::function<void()> faults[] = {
        [this] { SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, true); },
        [this] { kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", true); },
    };
    for (const auto& fault : faults) {
        MakeWorkingSupport();
        const KVRISpecObject_var plain = Make("WFXGrid", "Plain");
        // The old grid and its data are planted so that their survival can be checked. This
        // requires the new grid to be made before anything old is removed.
        PlantObject(workingSupport_, "GridIn", plain);
        PlantObject(workingSupport_, "GeometricData", Make("WFXPoint", "Data1"));
        int type = 0;
        EXPECT_EQ(WorkingSupport()->GetGridType(type), S_OK);
        EXPECT_EQ(type, 1);
        fault();
        EXPECT_EQ(WorkingSupport()->SetGridType(2), E_FAIL);
        EXPECT_TRUE(Same(Object(workingSupport_, "GridIn").get(), plain.get()));
        EXPECT_FALSE(IsDeleted(plain));
        EXPECT_EQ(Count(workingSupport_, "GeometricData"), 1);
        EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), 0);
        // Both faults are cleared in each round, whichever one was set, so the second round starts
        // without the first one's fault.
        SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, false);
        kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", false);
    }
}

// The last removal of the old grid's data answers the switch, the new grid being written already.
TEST_F(FromPartsTest, GridTypeAnswersTheLastDataRemoval)
{
    MakeWorkingSupport();
    const KVRISpecObject_var plain = Make("WFXGrid", "Plain");
    PlantObject(workingSupport_, "GridIn", plain);
    PlantObject(workingSupport_, "GeometricData", Make("WFXPoint", "Data1"));
    SetRefuseWrites(workingSupport_, "GeometricData", true);
    // E_FAIL does not mean that the type is unchanged. As the checks below show, "GridIn" already
    // holds the new cartesian grid, so a caller has to read the type again after a failure.
    EXPECT_EQ(WorkingSupport()->SetGridType(2), E_FAIL);
    SetRefuseWrites(workingSupport_, "GeometricData", false);
    const KVRISpecObject_var grid = Object(workingSupport_, "GridIn");
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->IsOfLateType("WFXCartGrid"));
}

TEST_F(FromPartsTest, GeometricDataIsReadByPositionIntoAClearedHandle)
{
    MakeWorkingSupport();
    PlantGeometricData(3);
    // A non-null handle goes in, so a getter that failed without clearing it would be caught.
    // Positions count from 1: position 2 is Data2, and position 4 lies past the end of three.
    KVRISpecObject_var data = Make("WFXPoint", "Mine");
    EXPECT_EQ(WorkingSupport()->GetGeometricData(data, 2), S_OK);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetFeatureName().str(), "Data2");
    EXPECT_EQ(WorkingSupport()->GetGeometricData(data, 4), E_FAIL);
    EXPECT_FALSE(data);
    data = Make("WFXPoint", "Mine");
    SetNoAttrAccess(workingSupport_, true);
    EXPECT_EQ(WorkingSupport()->GetGeometricData(data, 1), E_FAIL);
    EXPECT_FALSE(data);
}

TEST_F(FromPartsTest, OnSupportMarksOtherFeaturesOnly)
{
    MakeWorkingSupport();
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    const KVRISpecObject_var other = Make("WFXWSupport", "Other");
    // A working support is refused as an element, and the refusal comes before the "OnSupport"
    // attribute is added to it. A null handle fails in the same way.
    EXPECT_EQ(ws->SetOnSupport(other), E_FAIL);
    EXPECT_FALSE(DynamicCodes(other, "OnSupport"));
    EXPECT_EQ(ws->SetOnSupport(KVRISpecObject_var()), E_FAIL);

    const KVRISpecObject_var point = Make("WFXPoint", "P");
    EXPECT_EQ(ws->SetOnSupport(point), S_OK);
    EXPECT_EQ(DynamicCodes(point, "OnSupport"), (AttrCodes{23, 0}));
    // The attribute is added to the marked feature and points back at the working support, which
    // itself keeps no list of marked features in this check. Finding the elements therefore means
    // looking for the features that point at it.
    EXPECT_TRUE(Same(Object(point, "OnSupport").get(), workingSupport_.get()));
    // Marked again, by another working support: the one attribute is rewritten.
    const KVRIWFXWorkingSupport_var second(other);
    // There is one attribute per feature, so the last working support to mark the point replaces
    // the earlier one.
    EXPECT_EQ(second->SetOnSupport(point), S_OK);
    EXPECT_TRUE(Same(Object(point, "OnSupport").get(), other.get()));

    const KVRISpecObject_var refusing = Make("WFXPoint", "R");
    // The attribute does not exist on the feature yet, so the refusal is arranged for the moment
    // it is added.
    SetRefuseWritesWhenAdded(refusing, "OnSupport");
    EXPECT_EQ(ws->SetOnSupport(refusing), E_FAIL);
    const KVRISpecObject_var closed = Make("WFXPoint", "C");
    SetNoAttrAccess(closed, true);
    EXPECT_EQ(ws->SetOnSupport(closed), E_FAIL);
}

TEST_F(FromPartsTest, ElementsOnSupportAreAppendedWhenTheyReallyLieThere)
{
    // `dimension` is what the element reports as its higher dimension, `script` prepares the
    // answers that the check for this dimension will get, and `listed` is the expected outcome.
    struct Row {
        const char* name;
        int dimension;
        std::function<void(const KVRISpecObject_var&)> script;
        bool listed;
    };
    const auto layDown = [](HRESULT hr, int diagnostic) {
        // Captured by value because the returned function runs later, when the parameters of the
        // outer lambda are gone.
        return [hr, diagnostic](const KVRISpecObject_var& e) { ScriptFullLayDown(e, hr, diagnostic); };
    };
    const auto components = [this](const char* lateType) {
        return [this, lateType](const KVRISpecObject_var& e) {
            ScriptComponents(e, {Make("WFXLine"), Make(lateType)});
        };
    };
    const auto nothing = [](const KVRISpecObject_var&) {};
    // The dimension chooses the test. A point is listed without further checks. A curve needs a
    // lay-down check that returns S_OK and also reports 302 or 303. A surface needs a grid point
    // or grid translation among its components. A volume is not listed.
    const Row rows[] = {
        {"point", 0, nothing, true},
        {"curve, 302", 1, layDown(S_OK, 302), true},
        {"curve, 303", 1, layDown(S_OK, 303), true},
        {"curve, 301 back", 1, layDown(S_OK, 301), false},
        {"curve, diagnostic untouched", 1, layDown(S_OK, -1), false},
        {"curve, 302 but failed", 1, layDown(E_FAIL, 302), false},
        {"surface with a grid point", 2, components("WFXGridPoint"), true},
        {"surface with a grid translation", 2, components("WFXGridTranslate"), true},
        {"surface with neither", 2, components("WFXPoint"), false},
        {"surface with no component list", 2, nothing, false},
        {"volume", 3, nothing, false},
    };
    MakeWorkingSupport();
    const KVRIWFXWorkingSupport_var ws = WorkingSupport();
    // The caller's own entry comes first, because elements are appended to the list that was
    // passed in and the list is not cleared.
    std::vector<std::string> expected{"Caller"};
    int n = 0;
    for (const Row& row : rows) {
        const std::string name = "E" + std::to_string(++n);
        const KVRISpecObject_var element = Make("WFXGeom", name);
        ScriptHigherDimension(element, row.dimension);
        row.script(element);
        // Marking succeeds for each row, including those that are not listed later: SetOnSupport
        // does not judge the geometry, ListElementsOnSupport does.
        ASSERT_EQ(ws->SetOnSupport(element), S_OK) << row.name;
        // The names number the rows, so the expected list comes out as Caller, E1, E2, E3, E7, E8.
        if (row.listed) expected.push_back(name);
    }
    // A feature pointing at the working support through another attribute is not listed.
    const KVRISpecObject_var unmarked = Make("WFXWSupport", "Unmarked");
    // It refers to the same working support, but through "Support" instead of "OnSupport", so
    // following every reference back to the working support would list it by mistake.
    PlantObject(unmarked, "Support", workingSupport_);

    KVRListValKVRISpecObject_var list;
    list.Append(Make("WFXPoint", "Caller"));
    EXPECT_EQ(ws->ListElementsOnSupport(list), S_OK);
    EXPECT_EQ(Names(list), expected);

    // The lay-down check primes 301 and passes 0.001, or the element's stored tolerance.
    const KVRISpecObject_var curve = Make("WFXLine", "Tolerant");
    ScriptHigherDimension(curve, 1);
    ScriptFullLayDown(curve, S_OK, 302);
    PlantReal(curve, "NewTMLayDownTolerance", 0.25);
    ASSERT_EQ(ws->SetOnSupport(curve), S_OK);
    // Drops the checks made by the first listing, so that the calls collected below belong to the
    // second one.
    ClearJournal();
    KVRListValKVRISpecObject_var again;
    EXPECT_EQ(ws->ListElementsOnSupport(again), S_OK);
    std::vector<std::vector<std::string>> calls;
    // The other marked curves go through the same check, so entries are filtered by the identity
    // of this curve. Exactly one call has to remain.
    for (const auto& entry : Journal())
        if (entry.service == "KVRPylUtilitiesOperators::CanBeFullyLaidDown" &&
            entry.subject == KVRIdentity(curve.get()))
            calls.push_back(entry.args);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].at(1), "301");
    EXPECT_EQ(calls[0].at(2), "0.25");
    // This list started empty, so Caller is missing, but the tolerant curve was added: E1, E2, E3,
    // E7, E8 and Tolerant make 6, the same as the size of `expected`.
    EXPECT_EQ(again.Size(), static_cast<int>(expected.size()));

    // Without a support nothing is listed.
    PlantUnvalued(workingSupport_, "Support");
    KVRListValKVRISpecObject_var none;
    EXPECT_EQ(ws->ListElementsOnSupport(none), S_OK);
    EXPECT_EQ(none.Size(), 0);
}

// ---------------------------------------------------------------- working-support set

TEST_F(FromPartsTest, SetListsAddsAndNamesItsActiveWorkingSupport)
{
    const KVRIWFXWorkingSupportSet_var set = Set();
    EXPECT_EQ(set->ListWorkingSupports(), nullptr) << "no list yet";
    PlantEmptyList(set_, "MaFtrList");
    {
        // The list belongs to the caller, who has to delete it, the empty one included.
        KVRListValKVRBaseUnknown_var* empty = set->ListWorkingSupports();
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->Size(), 0);
        delete empty;
    }
    const KVRISpecObject_var a = MakeWorkingSupport(Support::Plane, "A");
    const KVRISpecObject_var b = MakeWorkingSupport(Support::Plane, "B");
    KVRBaseUnknown_var ha(a.get()), hb(b.get());
    ClearJournal();
    EXPECT_EQ(set->AddWorkingSupport(ha, 0), S_OK);
    EXPECT_EQ(Dispatches(), 0);
    EXPECT_EQ(Activity(set_, "MaFtrList"), 1);
    EXPECT_EQ(set->AddWorkingSupport(hb, 1), S_OK);
    EXPECT_EQ(Dispatches(), 1);
    // The same working support a second time, without making it active: the list becomes a, b, a
    // and the event count is not raised by design of the 0 passed here.
    EXPECT_EQ(set->AddWorkingSupport(ha, 0), S_OK);
    KVRListValKVRBaseUnknown_var* listed = set->ListWorkingSupports();
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->Size(), 3);
    EXPECT_TRUE(Same((*listed)[1].get(), a.get()));
    EXPECT_TRUE(Same((*listed)[2].get(), b.get()));
    EXPECT_TRUE(Same((*listed)[3].get(), a.get()));
    EXPECT_TRUE(KVRISpecObject_var((*listed)[1]));
    delete listed;

    // Active across extension objects of one feature, from both sides.
    KVRIWFXWorkingSupport_var active;
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_TRUE(Same(active.get(), b.get()));
    const KVRIWFXWorkingSupport_var wsOfB(b);
    // Built from the working-support interface of b, whereas the set was given a handle on the
    // feature. Both have to be recognised as one feature, here through a second handle on the set
    // as well.
    KVRBaseUnknown_var viaWs{wsOfB.get()};
    EXPECT_EQ(KVRIWFXWorkingSupportSet_var(set_)->IsActiveGrid(viaWs), TRUE);
    EXPECT_EQ(set->IsActiveGrid(ha), FALSE);
    KVRBaseUnknown_var none;
    EXPECT_EQ(set->IsActiveGrid(none), FALSE);
    // The working support gives the same answer as its set: b is active and a is not, although a
    // is listed twice.
    EXPECT_TRUE(KVRIWFXWorkingSupport_var(b)->IsActive());
    EXPECT_FALSE(KVRIWFXWorkingSupport_var(a)->IsActive());

    // Removing takes out one entry; the active one stays active; an absent one is no failure.
    EXPECT_EQ(set->RemoveWorkingSupport(ha), S_OK);
    // The entries go from a, b, a to two when one a is taken out, and to one when b is. The
    // stranger changes nothing, and the refused removal at the end keeps the last a.
    EXPECT_EQ(Count(set_, "MaFtrList"), 2);
    EXPECT_EQ(set->RemoveWorkingSupport(hb), S_OK);
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_TRUE(Same(active.get(), b.get()));
    const KVRISpecObject_var strangerFeature = Make("WFXWSupport", "Stranger");
    KVRBaseUnknown_var stranger(strangerFeature.get());
    EXPECT_EQ(set->RemoveWorkingSupport(stranger), S_OK);
    EXPECT_EQ(Count(set_, "MaFtrList"), 1);
    SetRefuseWrites(set_, "MaFtrList", true);
    EXPECT_EQ(set->RemoveWorkingSupport(ha), E_FAIL);
    EXPECT_EQ(Count(set_, "MaFtrList"), 1);
}

TEST_F(FromPartsTest, SetActiveFailureIsReportedAndStillAnnounced)
{
    const KVRIWFXWorkingSupportSet_var set = Set();
    KVRBaseUnknown_var ws(MakeWorkingSupport().get());
    SetRefuseWrites(set_, "ActiveGrid", true);
    ClearJournal();
    EXPECT_EQ(set->SetActiveGrid(ws), E_FAIL);
    EXPECT_EQ(Dispatches(), 1);
    EXPECT_EQ(set->AddWorkingSupport(ws, 1), E_FAIL);
    EXPECT_EQ(Dispatches(), 2);
    // The entry is kept although the call answers E_FAIL, so the caller cannot take the failure to
    // mean that nothing was changed.
    EXPECT_EQ(Count(set_, "MaFtrList"), 1) << "the first step still ran";
    KVRIWFXWorkingSupport_var active;
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    // With every write refused, nothing was stored: the getter still answers S_OK and hands out a
    // null handle.
    EXPECT_FALSE(active);
    // The event names the working-support change, no notification, no data.
    const auto& journal = Journal();
    ASSERT_FALSE(journal.empty());
    // Starts as false, so a journal without any dispatch fails the test too. The emptiness check
    // comes first because at(0) on an empty argument list would throw.
    bool named = false;
    for (const auto& entry : journal)
        if (entry.service == "KVRCallbackManager::DispatchCallbacks")
            named = !entry.args.empty() && entry.args.at(0) == "CurrentWorkingSupportEvent";
    EXPECT_TRUE(named);
    // Without access to the list the add fails before making anything active.
    SetRefuseWrites(set_, "ActiveGrid", false);
    SetNoAttrAccess(set_, true);
    // With 0 as the second argument there is no activation step, so this E_FAIL comes from the
    // listing alone.
    EXPECT_EQ(set->AddWorkingSupport(ws, 0), E_FAIL);
}

TEST_F(FromPartsTest, SetWithoutItsListOrItsEventsOrItsAccess)
{
    const KVRIWFXWorkingSupportSet_var set = Set();
    const KVRISpecObject_var feature = MakeWorkingSupport();
    KVRBaseUnknown_var ws(feature.get());
    // The list's name not found: nothing listed, the failure returned, the second step still run.
    const KVRISpecObject_var keyless = Make("WFXWSupportSet", "Keyless");
    // This set is made directly by the test, so it gets its interface events here. Without them
    // the dispatch count below would stay at 0.
    AttachInterfaceEvents(keyless);
    SetFindKeyMisses(keyless, "MaFtrList");
    const KVRIWFXWorkingSupportSet_var blind(keyless);
    ClearJournal();
    EXPECT_EQ(blind->AddWorkingSupport(ws, 1), E_FAIL);
    EXPECT_EQ(Dispatches(), 1);
    // Only the listing step depends on the name "MaFtrList". It failed, while the activation went
    // through, as the next check shows.
    EXPECT_NE(Count(keyless, "MaFtrList"), 1);
    EXPECT_EQ(blind->IsActiveGrid(ws), TRUE);
    EXPECT_EQ(blind->RemoveWorkingSupport(ws), E_FAIL) << "a list it cannot reach";

    // Without attribute access: no list, no active one, removal fails.
    ASSERT_EQ(set->AddWorkingSupport(ws, 0), S_OK);
    SetNoAttrAccess(set_, true);
    EXPECT_EQ(set->ListWorkingSupports(), nullptr);
    // Holds a working support beforehand, so the empty handle after the call shows that the getter
    // cleared it.
    KVRIWFXWorkingSupport_var active(feature);
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_FALSE(active);
    EXPECT_EQ(set->RemoveWorkingSupport(ws), E_FAIL);
    SetNoAttrAccess(set_, false);
    EXPECT_EQ(Count(set_, "MaFtrList"), 1);

    // A set whose events give no callback manager sends nothing; the write still counts.
    const KVRISpecObject_var mute = Make("WFXWSupportSet", "Mute");
    // Here the events exist but lead to no callback manager, unlike a set that has no events at
    // all.
    AttachInterfaceEvents(mute, false);
    ClearJournal();
    EXPECT_EQ(KVRIWFXWorkingSupportSet_var(mute)->SetActiveGrid(ws), S_OK);
    EXPECT_EQ(Dispatches(), 0);
    EXPECT_TRUE(Same(Object(mute, "ActiveGrid").get(), feature.get()));

    // A working support is active only through its container's set.
    EXPECT_FALSE(WorkingSupport()->IsActive());
    ASSERT_EQ(set->SetActiveGrid(ws), S_OK);
    EXPECT_TRUE(WorkingSupport()->IsActive());
    ExpectInactiveWithoutSetOrFactory();
}

TEST_F(FromPartsTest, GridTypeWhoseGridCannotBeStoredKeepsNoGrid)
{
    MakeWorkingSupport();
    SetRefuseWrites(workingSupport_, "GridIn", true);
    EXPECT_EQ(WorkingSupport()->SetGridType(2), E_FAIL);
    EXPECT_EQ(StateOf(workingSupport_, "GridIn"), State::Unvalued);
    // The creator has already run when the store refuses the reference, so the new grid has to be
    // deleted again. Otherwise each failed switch would leave an unused grid in the container.
    EXPECT_EQ(LiveFeatures(container_, "WFXCartGrid"), 0) << "the grid made is not left behind";
    int type = 0;
    EXPECT_EQ(WorkingSupport()->GetGridType(type), S_OK);
    EXPECT_EQ(type, 1);
}

// ---------------------------------------------------------------- cartesian grid

TEST_F(FromPartsTest, StepAndRangeListsAreBuiltInPositionOrder)
{
    MakeWorkingSupport();
    for (const KVRGridListPosition& slot : kGridListPositions) {
        // Each position is tried against lists of 0 to 5 entries, which covers a gap before it,
        // the place right after the end, an existing entry and a list longer than four.
        for (int count = 0; count <= 5; ++count) {
            SCOPED_TRACE(std::string(slot.attr) + " " + std::to_string(slot.n) + " of " +
                         std::to_string(count));
            MakeGrid();
            // Keeps the planted parameters so that each position can be compared by identity
            // afterwards.
            std::vector<KVRIKpvParm_var> held;
            for (int i = 1; i <= count; ++i) {
                held.push_back(parameters_->CreateLengthLiteral(i, "P" + std::to_string(i)));
                PlantObject(grid_, slot.attr, held.back());
            }
            const KVRIWFXCartesianGrid_var grid = CartesianGrid();
            const KVRIKpvParm_var mine = parameters_->CreateLengthLiteral(99.0, "Mine");
            // Filled with a parameter that is not in the list, so a getter that fails but still
            // writes its output is noticed.
            KVRIKpvParm_var out = mine;
            const bool present = count >= slot.n;
            EXPECT_EQ((grid.get()->*slot.get)(out), present ? S_OK : E_FAIL);
            EXPECT_TRUE(Same(out.get(), present ? held[slot.n - 1].get() : mine.get()));

            // Appends right after the last one, replaces an existing one (position 4 only in a
            // list of exactly four), refuses anything else.
            const bool appends = count == slot.n - 1;
            // For position 2, a list of 0 is refused, a list of 1 grows to 2, and lists of 2 to 5
            // have the entry replaced. For position 4, a list of 3 grows to 4, a list of 4 has its
            // last entry replaced, and a list of 5 is refused.
            const bool replaces = slot.n == 4 ? count == 4 : count >= slot.n;
            const KVRIKpvParm_var fresh = parameters_->CreateLengthLiteral(7.0, "Fresh");
            EXPECT_EQ((grid.get()->*slot.set)(fresh), appends || replaces ? S_OK : E_FAIL);
            EXPECT_EQ(Count(grid_, slot.attr), appends ? count + 1 : count);
            if (appends || replaces) {
                EXPECT_TRUE(Same(Object(grid_, slot.attr, slot.n).get(), fresh.get()));
            }
            // The other entries must keep both their place and their identity. The entry at the
            // position itself is left out only when it was replaced.
            for (int i = 1; i <= count; ++i)
                if (i != slot.n || !replaces) {
                    EXPECT_TRUE(Same(Object(grid_, slot.attr, i).get(), held[i - 1].get())) << i;
                }

            // Refused, and unreachable: the setter fails with the list as it was.
            if (appends || replaces) {
                // The position holds an entry by now, and an appended list for position 4 has
                // exactly four, so the calls below would replace it and succeed if nothing were in
                // the way. Each E_FAIL is therefore due to the fault just set.
                const int now = Count(grid_, slot.attr);
                SetRefuseWrites(grid_, slot.attr, true);
                EXPECT_EQ((grid.get()->*slot.set)(mine), E_FAIL);
                SetRefuseWrites(grid_, slot.attr, false);
                SetNoAttrSet(grid_, true);
                EXPECT_EQ((grid.get()->*slot.set)(mine), E_FAIL);
                SetNoAttrSet(grid_, false);
                EXPECT_EQ(Count(grid_, slot.attr), now);
                EXPECT_TRUE(Same(Object(grid_, slot.attr, slot.n).get(), fresh.get()));
            }
            SetNoAttrAccess(grid_, true);
            out = mine;
            // As with the reference point, S_OK goes with a handle that was non-null on entry and
            // is left as it was.
            EXPECT_EQ((grid.get()->*slot.get)(out), S_OK) << "getter without access";
            EXPECT_TRUE(Same(out.get(), mine.get()));
            EXPECT_EQ((grid.get()->*slot.set)(mine), E_FAIL) << "setter without access";
            SetNoAttrAccess(grid_, false);
        }
    }
}

TEST_F(FromPartsTest, StepValuesReadTheStoredRealOrTheInteger)
{
    MakeWorkingSupport();
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    double real = -1.0;
    int integer = -1;
    // There is no step yet, so the call fails and leaves the caller's -1 alone.
    EXPECT_EQ(grid->GetStep1Value(real), E_FAIL);
    EXPECT_EQ(real, -1.0);
    // The four steps hold 10, 5, 20 and 7. Steps 1 and 3 are lengths read as reals, steps 2 and 4
    // are counts read as integers.
    PlantSteps(4);
    EXPECT_EQ(grid->GetStep1Value(real), S_OK);
    EXPECT_DOUBLE_EQ(real, 10.0);
    EXPECT_EQ(grid->GetStep2Value(integer), S_OK);
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(grid->GetStep3Value(real), S_OK);
    EXPECT_DOUBLE_EQ(real, 20.0);
    EXPECT_EQ(grid->GetStep4Value(integer), S_OK);
    EXPECT_EQ(integer, 7);
}

TEST_F(FromPartsTest, SecondDirectionIsNormalisedAndKeptPerpendicular)
{
    struct Row {
        const char* name;
        bool owned;
        std::vector<double> stored;
        std::optional<KVRMathVector> first; // components set on the first direction
        HRESULT hr;
        KVRMathVector out;
        std::vector<double> after;
    };
    // A value no row expects as a result, so it marks the cases in which the getter must not write
    // its output at all.
    const KVRMathVector untouched{-5.0, -5.0, -5.0};
    // The result is a unit vector, while the stored triple is rewritten only when the plane's
    // direction takes over. (3, 4, 0) has length 5 and gives (0.6, 0.8, 0), which is not
    // perpendicular to the first direction; that one lies in the plane, so (0, 1, 0) is returned
    // and stored. (0, 3, 4) is oblique to (0, 0, 1), but that direction leaves the plane, so (0,
    // 0.6, 0.8) is returned and (0, 3, 4) stays.
    const Row rows[] = {
        {"(0, 0, 0) without owner", false, {0, 0, 0}, std::nullopt, E_FAIL, {1, 0, 0}, {0, 0, 0}},
        {"(0, 2, 0) perpendicular", true, {0, 2, 0}, std::nullopt, S_OK, {0, 1, 0}, {0, 2, 0}},
        {"unit vector kept as stored", true, {0, 1, 0}, std::nullopt, S_OK, {0, 1, 0}, {0, 1, 0}},
        {"oblique, first in the plane: the plane's",
         true,
         {3, 4, 0},
         std::nullopt,
         S_OK,
         {0, 1, 0},
         {0, 1, 0}},
        {"oblique, first out of the plane: kept",
         true,
         {0, 3, 4},
         KVRMathVector{0, 0, 1},
         S_OK,
         {0, 0.6, 0.8},
         {0, 3, 4}},
        {"two values", true, {0, 1}, std::nullopt, E_FAIL, untouched, {0, 1}},
        {"unvalued, owned: the plane's", true, {}, std::nullopt, S_OK, {0, 1, 0}, {0, 1, 0}},
        {"unvalued, no owner", false, {}, std::nullopt, E_FAIL, untouched, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWorkingSupport();
        MakeGrid(row.owned);
        const KVRIWFXCartesianGrid_var grid = CartesianGrid();
        // The first direction made beforehand, so that reading it writes nothing here.
        if (row.owned) {
            KVRIWFXDirection_var direction;
            ASSERT_EQ(grid->GetDirection(direction), S_OK);
            if (row.first) {
                ASSERT_EQ(direction->SetComponents(row.first->GetX(), row.first->GetY(), row.first->GetZ()),
                          S_OK);
            }
        }
        // This has to follow the making of the first direction, because GetDirection fills
        // "Position" as well. Done earlier, the row's values would be added to those of the plane.
        PlantUnvalued(grid_, "Position");
        for (double v : row.stored)
            PlantReal(grid_, "Position", v, 0);
        KVRMathVector out = untouched;
        // In the first row the call fails and yet writes (1, 0, 0), so a failure does not imply an
        // untouched output. Two stored values, in contrast, are no triple, and the output keeps
        // its -5s.
        EXPECT_EQ(grid->GetPosition(out), row.hr);
        EXPECT_NEAR(out.GetX(), row.out.GetX(), 1e-12);
        EXPECT_NEAR(out.GetY(), row.out.GetY(), 1e-12);
        EXPECT_NEAR(out.GetZ(), row.out.GetZ(), 1e-12);
        ASSERT_EQ(Count(grid_, "Position"), static_cast<int>(row.after.size()));
        for (std::size_t i = 0; i < row.after.size(); ++i)
            EXPECT_DOUBLE_EQ(Real(grid_, "Position", static_cast<int>(i) + 1), row.after[i]) << i;
    }

    // An invalid tolerance object reaches the caller.
    MakeWorkingSupport();
    MakeGrid();
    PlantReal(grid_, "Position", 1.0, 0);
    PlantReal(grid_, "Position", 1.0, 0);
    PlantReal(grid_, "Position", 0.0, 0);
    SetToleranceInvalid(container_);
    KVRMathVector out;
    bool raised = false;
    // The other failures in this test arrive as result codes, but this one is thrown through the
    // getter. A caller that checks only the HRESULT would miss it.
    try {
        CartesianGrid()->GetPosition(out);
    } catch (const KVRError::ThrowSmartPtr& caught) {
        raised = caught.get() && caught.get()->IsAKindOf("KVRToleranceError");
    }
    EXPECT_TRUE(raised);
    // The container outlives this block, so the tolerance object is made valid again.
    SetToleranceInvalid(container_, false);
}

// The in-plane test of the first direction allows the factory's direction tolerance, and nothing
// without a geometric factory.
TEST_F(FromPartsTest, SecondDirectionToleranceComesFromTheGeometricFactory)
{
    for (bool factory : {true, false}) {
        SCOPED_TRACE(factory ? "with a geometric factory" : "without");
        MakeWorkingSupport();
        MakeGrid();
        const KVRIWFXCartesianGrid_var grid = CartesianGrid();
        KVRIWFXDirection_var first;
        ASSERT_EQ(grid->GetDirection(first), S_OK);
        // The first direction leaves the plane by 1e-9. With the factory that is within the
        // tolerance and counts as in the plane; without one the tolerance is zero and it counts as
        // out of it.
        ASSERT_EQ(first->SetComponents(1.0, 0.0, 1e-9), S_OK); // out of the plane by less than 1e-6
        ASSERT_EQ(grid->SetPosition(3.0, 4.0, 0.0), S_OK);
        // Switched off only around GetPosition, after the first direction has been made and set.
        SetNoGeoFactory(!factory);
        KVRMathVector out;
        EXPECT_EQ(grid->GetPosition(out), S_OK);
        // (3, 4, 0) normalises to (0.6, 0.8, 0), which is not perpendicular to the first
        // direction. In the plane it gives way to (0, 1, 0), so both checked values are 0. Out of
        // the plane it is kept, so 3 stays stored and 0.6 is returned.
        SetNoGeoFactory(false);
        // In the plane within the tolerance: the plane's second direction replaces the stored one.
        EXPECT_EQ(Real(grid_, "Position", 1), factory ? 0.0 : 3.0);
        EXPECT_NEAR(out.GetX(), factory ? 0.0 : 0.6, 1e-12);
    }
}

// Which feature and mode each derivation hands the axis helper, always with the configuration.
TEST_F(FromPartsTest, AxisRequestsOfTheDerivations)
{
    struct Row {
        const char* name;
        std::function<void(const KVRIWFXCartesianGrid_var&)> prepare, call;
        std::vector<std::string> args; // feature ("Grid": the grid's), mode, flag, configuration
    };
    const auto none = [](const KVRIWFXCartesianGrid_var&) {};
    const auto direction = [](const KVRIWFXCartesianGrid_var& g) {
        KVRIWFXDirection_var d;
        g->GetDirection(d);
    };
    const auto position = [](const KVRIWFXCartesianGrid_var& g) {
        KVRMathVector v;
        g->GetPosition(v);
    };
    // Where a direction has no stored value the request carries no feature, and where one is
    // stored it names the grid. The mode is 1 for the first direction and for the full axis, and 0
    // for the second direction.
    const Row rows[] = {
        {"grid axis",
         none,
         [](const KVRIWFXCartesianGrid_var& g) {
             double x, y, z;
             KVRMathVector a, b;
             g->GetGridAxis(x, y, z, a, b);
         },
         {"Grid", "1", "0", "config"}},
        {"default first direction", none, direction, {"null", "1", "0", "config"}},
        {"second direction, unvalued", none, position, {"null", "0", "0", "config"}},
        {"second direction, not perpendicular",
         [direction](const KVRIWFXCartesianGrid_var& g) {
             // The direction comes first because making it also fills "Position". SetPosition then
             // overwrites that with the oblique (1, 1, 0), which would be lost in the other order.
             direction(g);
             g->SetPosition(1, 1, 0);
         },
         position,
         {"Grid", "0", "0", "config"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWorkingSupport();
        MakeGrid();
        const KVRIWFXCartesianGrid_var grid = CartesianGrid();
        row.prepare(grid);
        // Tracing starts after the preparation, and the journal is cleared, so requests made while
        // preparing the grid are not counted.
        TraceQueries(true);
        ClearJournal();
        row.call(grid);
        TraceQueries(false);
        std::vector<std::vector<std::string>> requests;
        for (const auto& entry : Journal())
            if (entry.service == "KVRWFXGetAxis") requests.push_back(entry.args);
        ASSERT_FALSE(requests.empty());
        std::vector<std::string> expected = row.args;
        if (expected[0] == "Grid") expected[0] = grid_->GetFeatureName().str();
        // Only the last request is compared, which leaves a call free to make others before it,
        // for instance to obtain the first direction.
        EXPECT_EQ(requests.back(), expected);
    }
}

// Without attribute access every value getter gives its default.
TEST_F(FromPartsTest, ValueGettersWithoutAccessGiveTheirDefaults)
{
    MakeWorkingSupport();
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Each stored value differs from the default expected below (5 against 2, 3 against 0, -1
    // against 1), so a getter that still read the attribute would be noticed.
    ASSERT_EQ(grid->SetType(5), S_OK);
    ASSERT_EQ(grid->SetGridParams(3), S_OK);
    ASSERT_EQ(grid->SetOrientation1(-1), S_OK);
    ASSERT_EQ(grid->SetLabels(4, "A", "B"), S_OK);
    SetNoAttrAccess(grid_, true);
    EXPECT_EQ(grid->GetType(), 2);
    EXPECT_EQ(grid->GetGridParams(), 0);
    EXPECT_EQ(grid->GetOrientation1(), 1);
    int position = 9;
    KVRUnicodeString first("x"), second("y");
    EXPECT_EQ(grid->GetLabels(position, first, second), E_FAIL);
    // The position is reset even though the call fails, while the two texts keep what the caller
    // put in.
    EXPECT_EQ(position, 0);
    EXPECT_EQ(first.str() + second.str(), "xy");
    EXPECT_EQ(grid->SetLabels(1, "C", "D"), E_FAIL);
    KVRMathVector v(5, 5, 5);
    EXPECT_EQ(grid->GetPosition(v), E_FAIL);
    EXPECT_EQ(grid->IsStepsCoupled(), FALSE);
    SetNoAttrAccess(grid_, false);
    EXPECT_EQ(grid->GetLabels(position, first, second), S_OK);
    // The labels are still A and B, so the refused SetLabels wrote neither C nor D.
    EXPECT_EQ(first.str() + second.str(), "AB");
}

// Whatever path a derived value takes, the working support's configuration is given back.
TEST_F(FromPartsTest, ConfigurationIsReleasedOnEveryPath)
{
    for (bool withSupport : {true, false}) {
        SCOPED_TRACE(withSupport ? "support" : "no support");
        MakeWorkingSupport(withSupport ? Support::Plane : Support::None);
        MakeGrid();
        const KVRIWFXCartesianGrid_var grid = CartesianGrid();
        // Taken after the setup and compared at the end, so the test asks for balance and not for
        // a count of zero.
        const long taken = ConfigurationsHeld();
        KVRIWFXDirection_var direction;
        KVRMathVector a, b;
        double x, y, z;
        grid->GetDirection(direction);
        grid->GetPosition(a);
        // (3, 4, 0) is oblique to the first direction, so the next GetPosition takes another path
        // than the one before it. The result codes are not checked, since without a support some
        // of these calls may fail and the release has to happen all the same.
        grid->SetPosition(3, 4, 0);
        grid->GetPosition(a);
        grid->GetGridAxis(x, y, z, a, b);
        EXPECT_EQ(ConfigurationsHeld(), taken);
    }
}

TEST_F(FromPartsTest, FirstDirectionIsMadeOnceFromTheSupportPlane)
{
    MakeWorkingSupport(Support::None);
    // The plane's directions are (0, 1, 0) and (-1, 0, 0), so the values read below cannot be
    // mistaken for the x and y axes.
    PlantObject(workingSupport_, "Support", MakePlaneFeature({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    KVRIWFXDirection_var first;
    EXPECT_EQ(grid->GetDirection(first), S_OK);
    ASSERT_TRUE(first);
    double x = 9, y = 9, z = 9;
    EXPECT_EQ(first->GetComponents(x, y, z), S_OK);
    EXPECT_EQ(KVRMathVector(x, y, z), KVRMathVector(0, 1, 0));
    // GetDirection is not a pure read: on its first call it makes the direction feature, stores it
    // under "Direction" and fills "Position" with the plane's second direction.
    ASSERT_EQ(Count(grid_, "Position"), 3);
    EXPECT_EQ(
        KVRMathVector(Real(grid_, "Position", 1), Real(grid_, "Position", 2), Real(grid_, "Position", 3)),
        KVRMathVector(-1, 0, 0));
    EXPECT_TRUE(Same(Object(grid_, "Direction").get(), first.get()));
    const int directions = LiveFeatures(container_, "WFXDirection");
    KVRIWFXDirection_var again;
    EXPECT_EQ(grid->GetDirection(again), S_OK);
    EXPECT_TRUE(Same(again.get(), first.get()));
    // The second call hands back the stored feature, and the unchanged count shows that no other
    // one was made and dropped.
    EXPECT_EQ(LiveFeatures(container_, "WFXDirection"), directions);

    // Without "Direction" and without a feature factory nothing can be made.
    MakeGrid();
    SetServiceOff(container_, IID_KVRIWFXFactory, true);
    KVRIWFXDirection_var none;
    EXPECT_EQ(CartesianGrid()->GetDirection(none), E_FAIL);
    double ox, oy, oz;
    KVRMathVector a, b;
    // The second direction is given before the first is needed, and stays given.
    ASSERT_EQ(CartesianGrid()->SetPosition(0, 2, 0), S_OK);
    a = KVRMathVector(5, 5, 5);
    // The output is already (0, 1, 0), normalised from (0, 2, 0), when the first direction turns
    // out to be impossible to make. The call fails, yet the caller's vector has changed.
    EXPECT_EQ(CartesianGrid()->GetPosition(a), E_FAIL);
    EXPECT_EQ(a, KVRMathVector(0, 1, 0));
    MakeGrid(false);
    ASSERT_EQ(CartesianGrid()->SetPosition(0, 0, 3), S_OK);
    b = KVRMathVector(5, 5, 5);
    EXPECT_EQ(CartesianGrid()->GetGridAxis(ox, oy, oz, a, b), E_FAIL);
    SetServiceOff(container_, IID_KVRIWFXFactory, false);
    // A refused direction write fails.
    MakeGrid();
    SetRefuseWrites(grid_, "Direction", true);
    EXPECT_EQ(CartesianGrid()->SetDirection(first), E_FAIL);
}

TEST_F(FromPartsTest, GridAxisComesFromTheSupportPlaneUnderAWorkingSupport)
{
    MakeWorkingSupport(Support::None);
    PlantObject(workingSupport_, "Support", MakePlaneFeature({5, 5, 5}, {0, 0, 1}, {1, 0, 0}));
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Stores (0, 1, 0) as the second direction, which differs from the plane's (1, 0, 0). The
    // result below therefore shows that the plane is used and not the stored triple.
    PlantReal(grid_, "Position", 0.0, 0);
    PlantReal(grid_, "Position", 1.0, 0);
    PlantReal(grid_, "Position", 0.0, 0);
    double x = 9, y = 9, z = 9;
    KVRMathVector first, second;
    // The origin starts at 9, 9, 9, so the zeros are written by the call. Without a valid
    // "AxisOrigin" the origin is 0, 0, 0, even though the plane lies at 5, 5, 5.
    EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), S_OK);
    EXPECT_EQ(KVRMathPoint(x, y, z), KVRMathPoint(0, 0, 0)) << "not the plane's origin";
    EXPECT_EQ(first, KVRMathVector(0, 0, 1));
    EXPECT_EQ(second, KVRMathVector(1, 0, 0));
    EXPECT_EQ(grid->SetAxisOrigin(1, 2, 3), S_OK);
    EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), S_OK);
    EXPECT_EQ(KVRMathPoint(x, y, z), KVRMathPoint(1, 2, 3));
    // Appends a fourth value to the triple. An origin is read only from exactly three values, so
    // 1, 2, 3 is ignored as a whole instead of being cut from the longer list.
    PlantReal(grid_, "AxisOrigin", 4.0, 0);
    EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), S_OK);
    EXPECT_EQ(KVRMathPoint(x, y, z), KVRMathPoint(0, 0, 0)) << "four values count as none";

    // Under a working support without support: failure, directions untouched.
    PlantUnvalued(workingSupport_, "Support");
    // The 7s are a marker: after the failure they must still be there.
    first = second = KVRMathVector(7, 7, 7);
    EXPECT_EQ(grid->GetGridAxis(x, y, z, first, second), E_FAIL);
    EXPECT_EQ(first, KVRMathVector(7, 7, 7));
    EXPECT_EQ(second, KVRMathVector(7, 7, 7));

    // Without owner: the stored directions, normalised, and still a failure.
    MakeGrid(false);
    const KVRIWFXCartesianGrid_var loose = CartesianGrid();
    KVRIWFXDirection_var direction;
    ASSERT_EQ(loose->GetDirection(direction), S_OK);
    ASSERT_EQ(direction->SetComponents(0, 0, 2), S_OK);
    EXPECT_EQ(loose->SetPosition(0, 3, 0), S_OK);
    // The outputs are filled although the call fails: (0, 0, 2) becomes (0, 0, 1) and (0, 3, 0)
    // becomes (0, 1, 0). This differs from the failure just above, which leaves them alone.
    EXPECT_EQ(loose->GetGridAxis(x, y, z, first, second), E_FAIL);
    EXPECT_EQ(first, KVRMathVector(0, 0, 1));
    EXPECT_EQ(second, KVRMathVector(0, 1, 0));
}

// The two attributes written as a whole triple, and their writers.
using TripleWriter = HRESULT (KVRIWFXCartesianGrid::*)(double, double, double);
// Both writers follow the same rules, so the tests below run over this table. `write` is a pointer
// to a member function and is called on the raw interface pointer.
const std::pair<const char*, TripleWriter> kTriples[] = {
    {"AxisOrigin", &KVRIWFXCartesianGrid::SetAxisOrigin},
    {"Position", &KVRIWFXCartesianGrid::SetPosition},
};

TEST_F(FromPartsTest, TripleWritesReplaceTheWholeListOrNothing)
{
    MakeWorkingSupport();
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    for (const auto& [attr, write] : kTriples) {
        SCOPED_TRACE(attr);
        EXPECT_EQ((grid.get()->*write)(1, 2, 3), S_OK);
        // The second write shows that the list is replaced and not extended: the count stays at 3.
        // For "Position", (0, 4, 5) also shows that nothing is normalised on the way in.
        EXPECT_EQ((grid.get()->*write)(0, 4, 5), S_OK);
        ASSERT_EQ(Count(grid_, attr), 3);
        EXPECT_EQ(Real(grid_, attr, 1), 0.0);
        EXPECT_EQ(Real(grid_, attr, 3), 5.0) << "stored as passed";
        SetRefuseWrites(grid_, attr, true);
        EXPECT_EQ((grid.get()->*write)(7, 8, 9), E_FAIL);
        SetRefuseWrites(grid_, attr, false);
        ASSERT_EQ(Count(grid_, attr), 3);
        // The 4 of the earlier triple is still in place, so the refused write of 7, 8, 9 neither
        // emptied nor changed the list.
        EXPECT_EQ(Real(grid_, attr, 2), 4.0);
        SetNoAttrAccess(grid_, true);
        EXPECT_EQ((grid.get()->*write)(7, 8, 9), E_FAIL);
        SetNoAttrAccess(grid_, false);
    }
    // Unsetting: S_OK, nothing to do when unvalued even if refused; a refusal fails and keeps it.
    SetRefuseWrites(grid_, "AxisOrigin", true);
    EXPECT_EQ(grid->UnsetAxisOrigin(), E_FAIL);
    EXPECT_EQ(Count(grid_, "AxisOrigin"), 3);
    SetRefuseWrites(grid_, "AxisOrigin", false);
    EXPECT_EQ(grid->UnsetAxisOrigin(), S_OK);
    EXPECT_EQ(StateOf(grid_, "AxisOrigin"), State::Unvalued);
    SetRefuseWrites(grid_, "AxisOrigin", true);
    // The attribute has no value any more, so no write is needed and the refusal is not met.
    EXPECT_EQ(grid->UnsetAxisOrigin(), S_OK);
}

// The store refusing the list's value writes from the nth on while still letting it be emptied.
TEST_F(FromPartsTest, TripleWriteRefusedMidwayKeepsTheOldTriple)
{
    MakeWorkingSupport();
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    for (const auto& [attr, write] : kTriples) {
        for (int nth : {1, 2, 3}) {
            SCOPED_TRACE(std::string(attr) + " refused from " + std::to_string(nth));
            ASSERT_EQ((grid.get()->*write)(1, 2, 3), S_OK);
            // With 2, for instance, the list can be emptied and the 7 written before the 8 is
            // refused. A writer that cleared and appended without restoring would leave a single
            // value.
            SetRefuseWritesFrom(grid_, attr, nth);
            EXPECT_EQ((grid.get()->*write)(7, 8, 9), E_FAIL);
            // Lifts the refusal before the old triple is checked and before the next round writes
            // it again.
            SetRefuseWritesFrom(grid_, attr, 0);
            ASSERT_EQ(Count(grid_, attr), 3);
            // The old triple adds up to 1 + 2 + 3 = 6, whereas 7, 8, 9 would give 24.
            EXPECT_EQ(Real(grid_, attr, 1) + Real(grid_, attr, 2) + Real(grid_, attr, 3), 6.0);
        }
    }
}

TEST_F(FromPartsTest, IntegerSettingsOrientationsLabelsAndReferences)
{
    MakeWorkingSupport();
    MakeGrid();
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    EXPECT_EQ(grid->GetType(), 2);
    EXPECT_EQ(grid->GetGridParams(), 0);
    EXPECT_EQ(grid->GetOrientation1(), 1);
    EXPECT_EQ(grid->GetOrientation2(), 1);

    using Put = HRESULT (KVRIWFXCartesianGrid::*)(int);
    using Read = int (KVRIWFXCartesianGrid::*)();
    struct Setting {
        const char* attr;
        Put put;
        Read read;
        int value;
    };
    for (const Setting& s :
         {Setting{"Type", &KVRIWFXCartesianGrid::SetType, &KVRIWFXCartesianGrid::GetType, 5},
          Setting{"GridParams", &KVRIWFXCartesianGrid::SetGridParams, &KVRIWFXCartesianGrid::GetGridParams,
                  3}}) {
        SCOPED_TRACE(s.attr);
        EXPECT_EQ((grid.get()->*s.put)(s.value), S_OK);
        EXPECT_EQ((grid.get()->*s.read)(), s.value);
        SetRefuseWrites(grid_, s.attr, true);
        // Storing the same value again succeeds under refusal because no write is made; the next
        // value up does need one and fails.
        EXPECT_EQ((grid.get()->*s.put)(s.value), S_OK) << "already stored";
        EXPECT_EQ((grid.get()->*s.put)(s.value + 1), E_FAIL);
        EXPECT_EQ((grid.get()->*s.read)(), s.value);
        SetRefuseWrites(grid_, s.attr, false);
        SetNoAttrAccess(grid_, true);
        EXPECT_EQ((grid.get()->*s.put)(1), E_FAIL);
        SetNoAttrAccess(grid_, false);
    }

    // Orientations: -1 stores FALSE, every other value TRUE.
    struct Orientation {
        int arg;
        int read;
    };
    for (auto [attr, put, read] :
         {std::tuple<const char*, Put, Read>{"Orientation1", &KVRIWFXCartesianGrid::SetOrientation1,
                                             &KVRIWFXCartesianGrid::GetOrientation1},
          std::tuple<const char*, Put, Read>{"Orientation2", &KVRIWFXCartesianGrid::SetOrientation2,
                                             &KVRIWFXCartesianGrid::GetOrientation2}}) {
        SCOPED_TRACE(attr);
        // 0 counts as TRUE, so it does not switch an orientation off; only -1 does. The order
        // moves between both states more than once and ends on 2, which leaves TRUE stored for the
        // refusal checks below.
        for (const Orientation& o : {Orientation{-1, -1}, Orientation{0, 1}, Orientation{1, 1},
                                     Orientation{-1, -1}, Orientation{2, 1}}) {
            EXPECT_EQ((grid.get()->*put)(o.arg), S_OK) << o.arg;
            // FALSE is stored as a value. An orientation of -1 is not the same as an attribute
            // without a value, which reads as 1.
            EXPECT_EQ(StateOf(grid_, attr), State::Valued) << o.arg;
            EXPECT_EQ((grid.get()->*read)(), o.read) << o.arg;
        }
        SetRefuseWrites(grid_, attr, true);
        EXPECT_EQ((grid.get()->*put)(5), S_OK) << "TRUE already stored";
        EXPECT_EQ((grid.get()->*put)(-1), E_FAIL);
        EXPECT_EQ((grid.get()->*read)(), 1);
        SetRefuseWrites(grid_, attr, false);
    }

    // Labels: nothing read before a position is stored, texts kept where none is stored.
    PlantString(grid_, "LabelFirstDir", "U");
    int position = 9;
    KVRUnicodeString first("mine1"), second("mine2");
    EXPECT_EQ(grid->GetLabels(position, first, second), E_FAIL);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(first.str(), "mine1");
    PlantInteger(grid_, "LabelPosition", 4);
    EXPECT_EQ(grid->GetLabels(position, first, second), S_OK);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(first.str(), "U");
    EXPECT_EQ(second.str(), "mine2");
    EXPECT_EQ(grid->SetLabels(6, "X", "Y"), S_OK);
    EXPECT_EQ(grid->GetLabels(position, first, second), S_OK);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(first.str() + second.str(), "XY");
    SetRefuseWrites(grid_, "LabelSecondDir", true);
    // The second text is refused after a new position and first text were asked for. Neither 7 nor
    // "P" may stay, or the labels would be a mix of old and new.
    EXPECT_EQ(grid->SetLabels(7, "P", "Q"), E_FAIL);
    SetRefuseWrites(grid_, "LabelSecondDir", false);
    EXPECT_EQ(grid->GetLabels(position, first, second), S_OK);
    EXPECT_EQ(std::to_string(position) + first.str() + second.str(), "6XY") << "labels written together";

    // Origin for ranges and label height: cleared handles.
    KVRISpecObject_var origin = Make("WFXPoint");
    // A missing origin is S_OK with a null handle, while the missing label height below is E_FAIL
    // with a null handle. Callers of the first have to test the handle, not the result code.
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_FALSE(origin);
    const KVRISpecObject_var point = Make("WFXPoint", "O");
    EXPECT_EQ(grid->SetOriginForRanges(point), S_OK);
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_TRUE(Same(origin.get(), point.get()));
    SetNoAttrAccess(grid_, true);
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_FALSE(origin);
    EXPECT_EQ(grid->SetOriginForRanges(point), E_FAIL);
    SetNoAttrAccess(grid_, false);
    KVRIKpvParm_var height = parameters_->CreateLengthLiteral(1.0, "H0");
    EXPECT_EQ(grid->GetLabelHeight(height), E_FAIL);
    EXPECT_FALSE(height);
    const KVRIKpvParm_var h = parameters_->CreateLengthLiteral(2.5, "H");
    EXPECT_EQ(grid->SetLabelHeight(h), S_OK);
    EXPECT_EQ(grid->GetLabelHeight(height), S_OK);
    EXPECT_TRUE(Same(height.get(), h.get()));
    SetRefuseWrites(grid_, "LabelHeight", true);
    // Clearing the height with a null handle is a write too, and fails when refused.
    EXPECT_EQ(grid->SetLabelHeight(KVRIKpvParm_var()), E_FAIL);
}

// ---------------------------------------------------------------- step coupling

TEST_F(FromPartsTest, CouplingStateTable)
{
    enum class From { Never, Coupled, Uncoupled };
    struct Row {
        From from;
        int on;
        bool coupled;
        int madeRelations; // relations created by this call
    };
    // 1 makes the pair of relations the first time and later only switches it on, 0 switches it
    // off, and 2 acts on an existing pair only. So 2 on a grid never coupled changes nothing, but
    // after an uncoupling it couples again without making a relation.
    const Row rows[] = {
        {From::Never, 1, true, 2},     {From::Never, 0, false, 0},     {From::Never, 2, false, 0},
        {From::Coupled, 1, true, 0},   {From::Coupled, 0, false, 0},   {From::Coupled, 2, true, 0},
        {From::Uncoupled, 1, true, 0}, {From::Uncoupled, 0, false, 0}, {From::Uncoupled, 2, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.from)) + " with " + std::to_string(row.on));
        MakeWorkingSupport();
        MakeGrid();
        // Emptied so that the indexes of steps_ refer to the steps of this round's grid.
        steps_.clear();
        PlantSteps(4);
        const KVRIWFXCartesianGrid_var grid = CartesianGrid();
        if (row.from != From::Never) {
            ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
        }
        if (row.from == From::Uncoupled) {
            ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
        }
        const KVRISpecObject_var formula = Object(grid_, "Formula");
        // The container may still hold relations from earlier rounds, so only the difference is
        // compared.
        const int before = LiveRelations();
        EXPECT_EQ(grid->IsStepsCoupled(), row.from == From::Coupled ? TRUE : FALSE);
        EXPECT_EQ(grid->SetStepsCoupled(row.on), S_OK);
        EXPECT_EQ(grid->IsStepsCoupled(), row.coupled ? TRUE : FALSE);
        EXPECT_EQ(LiveRelations() - before, row.madeRelations);
        if (row.from != From::Never) {
            // Uncoupling keeps the relation and coupling again reuses it, hence the same feature
            // before and after.
            EXPECT_TRUE(Same(Object(grid_, "Formula").get(), formula.get()));
        }
        if (row.madeRelations) {
            const KVRISpecObject_var rel1 = Object(grid_, "Formula"), rel2 = Object(grid_, "Formula2");
            ASSERT_TRUE(rel1 && rel2);
            EXPECT_EQ(rel1->GetFeatureName().str(), "SymRel");
            EXPECT_EQ(rel2->GetFeatureName().str(), "SymRel2");
            EXPECT_TRUE(Same(Owner(rel1).get(), grid_.get()));
            EXPECT_TRUE(Same(Owner(rel2).get(), grid_.get()));
            const kvr::LinearRelation* linear = kvr::AsLinearRelation(rel1.get());
            ASSERT_NE(linear, nullptr);
            EXPECT_EQ(linear->Comment(), "comment");
            EXPECT_EQ(linear->Family(), "family");
            // Factor 1 and offset 0 make the driven step an exact copy of its driver.
            EXPECT_EQ(linear->Factor(), 1.0);
            EXPECT_EQ(linear->Offset(), 0.0);
            EXPECT_EQ(kvr::AsLinearRelation(rel2.get())->Comment(), "comment2");
        }
    }
}

TEST_F(FromPartsTest, CoupledStepsFollowTheirDrivers)
{
    MakeWorkingSupport();
    MakeGrid();
    PlantSteps(4);
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
    // Step 1 drives step 3 and step 2 drives step 4: 42 set on the first appears on the third, and
    // 3 set on the second appears on the fourth.
    ASSERT_EQ(steps_[0]->SetValue(42.0), S_OK);
    ASSERT_EQ(steps_[1]->SetValue(3.0), S_OK);
    double real = 0;
    int integer = 0;
    EXPECT_EQ(grid->GetStep3Value(real), S_OK);
    EXPECT_DOUBLE_EQ(real, 42.0);
    EXPECT_EQ(grid->GetStep4Value(integer), S_OK);
    EXPECT_EQ(integer, 3);
    ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
    // With the relations off, step 1 moves to 11 and step 3 keeps the last value it was given, 42.
    // Uncoupling does not bring back its earlier value.
    ASSERT_EQ(steps_[0]->SetValue(11.0), S_OK);
    EXPECT_EQ(grid->GetStep3Value(real), S_OK);
    EXPECT_DOUBLE_EQ(real, 42.0) << "uncoupled: step 3 stays";
}

TEST_F(FromPartsTest, CouplingThatCannotBeMadeKeepsNothingAndRestoresTheDrivers)
{
    struct Row {
        const char* name;
        int steps;
        std::function<void()> fault;
        std::function<void()> undo;
    };
    // The rows stop the coupling at different points: before anything is made, while either
    // relation is made, and while either one is stored. Whatever had been done by then has to be
    // taken back.
    const Row rows[] = {
        {"three steps", 3, [] {}, [] {}},
        {"no relation factory", 4, [this] { SetServiceOff(container_, IID_KVRIKpvRelationFactory, true); },
         [this] { SetServiceOff(container_, IID_KVRIKpvRelationFactory, false); }},
        {"SymRel2 not made", 4, [this] { kvr::SetLinearRelationMakesNoneNamed(container_.get(), "SymRel2"); },
         [this] { kvr::SetLinearRelationMakesNoneNamed(container_.get(), ""); }},
        {"SymRel not made", 4, [this] { kvr::SetLinearRelationMakesNoneNamed(container_.get(), "SymRel"); },
         [this] { kvr::SetLinearRelationMakesNoneNamed(container_.get(), ""); }},
        {"Formula2 refused", 4, [this] { SetRefuseWrites(grid_, "Formula2", true); },
         [this] { SetRefuseWrites(grid_, "Formula2", false); }},
        {"Formula refused", 4, [this] { SetRefuseWrites(grid_, "Formula", true); },
         [this] { SetRefuseWrites(grid_, "Formula", false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWorkingSupport();
        MakeGrid();
        PlantSteps(4);
        // Both steps to be driven get a driver of their own, switched on. Coupling switches off
        // such a pair, so a failure has to switch it on again.
        const KVRIKpvRelation_var d3 = Driver(steps_[2], "D3"), d4 = Driver(steps_[3], "D4");
        if (row.steps == 3) {
            // All four steps were planted first because the driver of steps_[3] needs that
            // parameter. Only now is the list cut to three, which is too short for coupling.
            PlantUnvalued(grid_, "Steps");
            for (int i = 0; i < 3; ++i)
                PlantObject(grid_, "Steps", steps_[i]);
        }
        row.fault();
        EXPECT_EQ(CartesianGrid()->SetStepsCoupled(1), E_FAIL);
        // The fault is lifted before the checks and before the next round, so it cannot affect
        // what they read.
        row.undo();
        EXPECT_EQ(CartesianGrid()->IsStepsCoupled(), FALSE);
        EXPECT_EQ(StateOf(grid_, "Formula"), State::Unvalued);
        EXPECT_EQ(StateOf(grid_, "Formula2"), State::Unvalued);
        EXPECT_EQ(d3->IsSwitchedOn(), KVRKpv::True);
        EXPECT_EQ(d4->IsSwitchedOn(), KVRKpv::True);
        // Being switched on is not enough: each step must also name its own relation as its driver
        // again.
        EXPECT_TRUE(Same(steps_[2]->GetDrivingRelation().get(), d3.get()));
        EXPECT_TRUE(Same(steps_[3]->GetDrivingRelation().get(), d4.get()));
        // A relation made before the failure must not stay behind as a live child of the grid,
        // even if no attribute refers to it.
        for (const KVRISpecObject_var& child : Children(grid_))
            EXPECT_FALSE(kvr::AsLinearRelation(child.get()) && !IsDeleted(child)) << "no relation aggregated";
        steps_.clear();
    }
}

TEST_F(FromPartsTest, DrivingRelationsGoOffOnlyAsAPair)
{
    MakeWorkingSupport();
    MakeGrid();
    PlantSteps(4);
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    ASSERT_EQ(grid->SetStepsCoupled(1), S_OK);
    ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
    // Step 4 has no driver here, so the condition for switching drivers off, both steps being
    // driven, is not met.
    const KVRIKpvRelation_var alone = Driver(steps_[2], "Alone");
    EXPECT_EQ(grid->SetStepsCoupled(1), S_OK);
    EXPECT_EQ(alone->IsSwitchedOn(), KVRKpv::True) << "step 3 driven alone keeps its driver";
    EXPECT_EQ(grid->IsStepsCoupled(), TRUE);

    // Both driven: both drivers go off, then the pair goes on.
    ASSERT_EQ(grid->SetStepsCoupled(0), S_OK);
    // Now steps 3 and 4 are both driven, which is the case in which the two drivers have to make
    // way.
    const KVRIKpvRelation_var d3 = Driver(steps_[2], "D3"), d4 = Driver(steps_[3], "D4");
    EXPECT_EQ(grid->SetStepsCoupled(1), S_OK);
    EXPECT_EQ(d3->IsSwitchedOn(), KVRKpv::False);
    EXPECT_EQ(d4->IsSwitchedOn(), KVRKpv::False);
    EXPECT_EQ(grid->IsStepsCoupled(), TRUE);
}

TEST_F(FromPartsTest, StoredFeaturesThatAreNoRelations)
{
    MakeWorkingSupport();
    MakeGrid();
    PlantSteps(4);
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Both attributes hold a value, so the grid does not count as never coupled, but neither value
    // can be switched as a relation.
    PlantObject(grid_, "Formula", Make("WFXPoint", "NotARelation"));
    PlantObject(grid_, "Formula2", Make("WFXPoint", "NotARelation2"));
    EXPECT_EQ(grid->IsStepsCoupled(), FALSE);
    // Switching on fails and does not replace the stored features with a new pair, as the relation
    // count of 0 below confirms. Switching off has nothing to undo and succeeds.
    EXPECT_EQ(grid->SetStepsCoupled(1), E_FAIL);
    EXPECT_EQ(grid->SetStepsCoupled(0), S_OK);
    EXPECT_EQ(LiveRelations(), 0);

    // "Formula" alone counts as never coupled: a new pair, the old relation left as it was.
    MakeGrid();
    steps_.clear();
    PlantSteps(4);
    ASSERT_EQ(CartesianGrid()->SetStepsCoupled(1), S_OK);
    const KVRISpecObject_var old = Object(grid_, "Formula");
    // Breaks the pair by taking away one half, while the relation stored under "Formula" remains.
    PlantUnvalued(grid_, "Formula2");
    EXPECT_EQ(CartesianGrid()->IsStepsCoupled(), FALSE);
    EXPECT_EQ(CartesianGrid()->SetStepsCoupled(2), S_OK);
    EXPECT_TRUE(Same(Object(grid_, "Formula").get(), old.get())) << "2 makes nothing";
    EXPECT_EQ(CartesianGrid()->SetStepsCoupled(1), S_OK);
    // The attribute now points at a new relation. The old one is neither reused nor deleted, so
    // code that goes through the grid's children may meet relations that "Formula" and "Formula2"
    // no longer name.
    EXPECT_FALSE(Same(Object(grid_, "Formula").get(), old.get()));
    EXPECT_EQ(CartesianGrid()->IsStepsCoupled(), TRUE);
    EXPECT_FALSE(IsDeleted(old));
    EXPECT_TRUE(Same(Owner(old).get(), grid_.get())) << "left a child of the grid";
}

} // namespace

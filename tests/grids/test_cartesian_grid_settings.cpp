// The cartesian grid's stored settings: the parameter lists built strictly in position order, the
// triples replaced whole, the labels, orientations and integer settings, and every setter failing
// with nothing changed when its attribute cannot be reached or the store refuses the write.

#include "KVRRefusedEdit.h"
#include "KVRWorkingSupportFixture.h"

#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;
using Grid = KVRIWFXCartesianGrid;

// Checks the grid's getters and setters against the attributes behind them: a test plants raw
// values, calls the interface, then reads the store directly. SetUp leaves one grid in grid_,
// which CartesianGrid() hands out as the interface, and its ASSERT keeps a test body from running
// without it. Parameters are compared by identity, since several share the value 1.0. Out
// arguments mostly start from a recognisable caller's value, which tells a kept value from a
// written one. Faults are switched on the grid itself, so a test lifts them before it reads the
// store back.
class CartesianGridSettings : public KVRWorkingSupportFixture {
protected:
    void SetUp() override
    {
        KVRWorkingSupportFixture::SetUp();
        MakeGrid(false);
        ASSERT_TRUE(CartesianGrid());
    }

    // The default value serves the tests that compare handles by identity, where the number does
    // not matter.
    KVRIKpvParm_var Parameter(const std::string& name, double value = 1.0)
    {
        return parameters_->CreateLengthLiteral(value, name);
    }
    // The entries of a list attribute by identity, in order.
    static std::vector<const void*> Entries(const KVRISpecObject_var& feature, const std::string& attr)
    {
        std::vector<const void*> entries;
        // Attribute positions count from 1 while the returned vector counts from 0, so position n
        // is found at index n - 1.
        for (int i = 1; i <= Count(feature, attr); ++i)
            entries.push_back(KVRIdentity(Object(feature, attr, i).get()));
        return entries;
    }
    static std::vector<double> Reals(const KVRISpecObject_var& feature, const std::string& attr)
    {
        std::vector<double> reals;
        for (int i = 1; i <= Count(feature, attr); ++i)
            reals.push_back(Real(feature, attr, i));
        return reals;
    }
};

// For each list position and each count of stored parameters from 0 to 5, what the setter does: 'a'
// appends, 'r' replaces position n, '-' fails and writes nothing. The getter reads position n
// exactly when the list holds at least n values.
TEST_F(CartesianGridSettings, ListPositionsByCount)
{
    // One row per entry of kGridListPositions, in the same order, and one column per count from 0
    // to 5; a new entry there needs a row here, or kWrites[p] runs past the end. The 'a' stands at
    // the count one short of the position: the second row appends over 1 value and replaces from 2
    // on. The fourth row replaces over exactly 4 values and fails over 5, although the getter
    // still reads there.
    const char* const kWrites[] = {"arrrrr", "-arrrr", "--arrr", "---ar-", "arrrrr", "-arrrr"};
    for (std::size_t p = 0; p < std::size(kGridListPositions); ++p) {
        const KVRGridListPosition& at = kGridListPositions[p];
        for (int count = 0; count <= 5; ++count) {
            SCOPED_TRACE(std::string(at.attr) + " position " + std::to_string(at.n) + " over " +
                         std::to_string(count));
            // A fresh grid for each case, so the list holds the planted entries and nothing from
            // the case before; it is removed at the end of the loop body.
            const KVRISpecObject_var grid = factory_->CreateCartesianGrid();
            const KVRIWFXCartesianGrid_var ext(grid);
            std::vector<KVRIKpvParm_var> stored;
            for (int i = 1; i <= count; ++i) {
                // The handles are kept in planting order, so stored[n - 1] is the parameter the
                // getter has to return for position n.
                stored.push_back(Parameter("P" + std::to_string(i), i));
                PlantObject(grid, at.attr, stored.back());
            }

            // The out handle starts as a known parameter, so a failing getter can be shown to have
            // left it alone.
            const KVRIKpvParm_var caller = Parameter("Caller");
            KVRIKpvParm_var out = caller;
            const bool reads = count >= at.n;
            EXPECT_EQ(((*ext).*at.get)(out), reads ? S_OK : E_FAIL);
            EXPECT_EQ(KVRIdentity(out.get()), KVRIdentity((reads ? stored[at.n - 1] : caller).get()));

            // The expectation starts from the list as stored and gets the same edit by hand. For
            // position 2, over 1 value it becomes P1, Written; over 3 values P1, Written, P3; over
            // 0 values it stays empty.
            std::vector<const void*> expected = Entries(grid, at.attr);
            const KVRIKpvParm_var written = Parameter("Written");
            const char write = kWrites[p][count];
            if (write == 'a') expected.push_back(KVRIdentity(written.get()));
            // The index is in range because 'r' appears in the table just at counts that reach the
            // position.
            if (write == 'r') expected[at.n - 1] = KVRIdentity(written.get());
            EXPECT_EQ(((*ext).*at.set)(written), write == '-' ? E_FAIL : S_OK);
            EXPECT_EQ(Entries(grid, at.attr), expected);
            Remove(grid);
        }
    }
}

// A stored entry that is no parameter reads as none, with success.
TEST_F(CartesianGridSettings, EntryThatIsNoParameterReadsNull)
{
    PlantObject(grid_, "Steps", Parameter("P1"));
    PlantObject(grid_, "Steps", Make("WFXPoint", "NotAParameter"));
    // The handle starts non-null, so the null afterwards shows that the getter cleared it and did
    // not merely skip the entry.
    KVRIKpvParm_var out = Parameter("Caller");
    EXPECT_EQ(CartesianGrid()->GetStep2(out), S_OK);
    EXPECT_FALSE(out);
}

// Without access the getters succeed and leave the caller's handle; the setters fail, as they do
// without an attribute set or when the store refuses the list's writes, and nothing is written.
TEST_F(CartesianGridSettings, ListPositionsUnreachableOrRefused)
{
    // Four steps fill the step positions, where a setter would otherwise replace its entry, so the
    // failures below come from the fault and not from a list that is too short or too long.
    PlantSteps(4);
    PlantRanges();
    // The lambdas capture nothing and so convert to plain function pointers. Each takes the
    // attribute name, but just the refusal needs it, as the other faults act on the whole grid.
    const struct {
        const char* what;
        void (*arm)(const KVRISpecObject_var& grid, const char* attr);
        bool reads; // the getter reads through the access alone
    } faults[] = {
        {"no access", [](const KVRISpecObject_var& g, const char*) { SetNoAttrAccess(g, true); }, false},
        {"access throws", [](const KVRISpecObject_var& g, const char*) { SetAttrAccessThrows(g, true); },
         false},
        {"no attribute set", [](const KVRISpecObject_var& g, const char*) { SetNoAttrSet(g, true); }, true},
        {"refused", [](const KVRISpecObject_var& g, const char* a) { SetRefuseWrites(g, a, true); }, true},
    };
    for (const auto& fault : faults)
        for (const KVRGridListPosition& at : kGridListPositions) {
            SCOPED_TRACE(std::string(fault.what) + ", " + at.attr + " position " + std::to_string(at.n));
            // Taken before the fault is armed and compared after it is lifted, so neither of the
            // test's own reads runs under the fault.
            const std::vector<const void*> before = Entries(grid_, at.attr);
            fault.arm(grid_, at.attr);
            const KVRIKpvParm_var caller = Parameter("Caller");
            KVRIKpvParm_var out = caller;
            EXPECT_EQ((CartesianGrid().get()->*at.get)(out), S_OK);
            // With the attribute set missing or the writes refused, the getter still returns the
            // stored entry; without access it reports the same S_OK but the handle is still the
            // caller's. The result code alone does not tell the two apart.
            EXPECT_EQ(KVRIdentity(out.get()), fault.reads ? before[at.n - 1] : KVRIdentity(caller.get()));
            EXPECT_EQ((CartesianGrid().get()->*at.set)(Parameter("Written")), E_FAIL);
            // The same grid serves all the combinations, so the four faults are cleared whichever
            // one was armed; one left on would spoil the next round.
            SetNoAttrAccess(grid_, false);
            SetAttrAccessThrows(grid_, false);
            SetNoAttrSet(grid_, false);
            SetRefuseWrites(grid_, at.attr, false);
            EXPECT_EQ(Entries(grid_, at.attr), before);
        }
}

// Steps 1 and 3 read as stored lengths, steps 2 and 4 as integers; a missing step fails and keeps
// the caller's value, no access succeeds and keeps it too.
TEST_F(CartesianGridSettings, StepValues)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Calls the four getters and returns their results in step order; the values come back through
    // the references. A braced list is evaluated from left to right, so the calls run in that
    // order too.
    const auto read = [&](double& one, int& two, double& three, int& four) {
        return std::vector<HRESULT>{grid->GetStep1Value(one), grid->GetStep2Value(two),
                                    grid->GetStep3Value(three), grid->GetStep4Value(four)};
    };
    double one = -1, three = -1;
    int two = -1, four = -1;
    // With two steps stored, steps 1 and 2 read 10.0 and 5, while steps 3 and 4 fail and leave
    // their -1.
    PlantSteps(2);
    EXPECT_EQ(read(one, two, three, four), (std::vector<HRESULT>{S_OK, S_OK, E_FAIL, E_FAIL}));
    EXPECT_EQ(std::vector<double>({one, three}), std::vector<double>({10.0, -1}));
    EXPECT_EQ(std::vector<int>({two, four}), std::vector<int>({5, -1}));

    // The list now has to hold 10, 5, 20, 7 in that order: the odd positions are read as doubles,
    // the even ones as integers.
    PlantSteps(4);
    EXPECT_EQ(read(one, two, three, four), (std::vector<HRESULT>(4, S_OK)));
    EXPECT_EQ(std::vector<double>({one, three}), std::vector<double>({10.0, 20.0}));
    EXPECT_EQ(std::vector<int>({two, four}), std::vector<int>({5, 7}));

    // The variables still hold the values just read, so they go back to -1; otherwise a kept value
    // could not be told from a fresh read.
    one = three = -1;
    two = four = -1;
    SetNoAttrAccess(grid_, true);
    EXPECT_EQ(read(one, two, three, four), (std::vector<HRESULT>(4, S_OK)));
    EXPECT_EQ(std::vector<double>({one, three}), std::vector<double>({-1, -1}));
    SetNoAttrAccess(grid_, false);
}

// Both triples are replaced whole, as passed; the origin can be unset.
TEST_F(CartesianGridSettings, TriplesReplacedWhole)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // One value more than a triple, and none equal to the new ones: a setter that merely overwrote
    // the first three would leave 1, 2, 3, 6.
    for (const double r : {9.0, 8.0, 7.0, 6.0})
        PlantReal(grid_, "AxisOrigin", r);
    EXPECT_EQ(grid->SetAxisOrigin(1, 2, 3), S_OK);
    EXPECT_EQ(Reals(grid_, "AxisOrigin"), (std::vector<double>{1, 2, 3}));
    // The vector has length 2, so a setter that normalised it would store 0, 1, 0 and fail the
    // comparison.
    EXPECT_EQ(grid->SetPosition(0, 2, 0), S_OK);
    EXPECT_EQ(Reals(grid_, "Position"), (std::vector<double>{0, 2, 0})) << "stored as passed";

    EXPECT_EQ(grid->UnsetAxisOrigin(), S_OK);
    EXPECT_EQ(StateOf(grid_, "AxisOrigin"), State::Unvalued);
    // The attribute is already unvalued, so success under a refusal shows that unsetting it again
    // attempts no write. With values stored the same call fails, as the refusal table further down
    // checks.
    SetRefuseWrites(grid_, "AxisOrigin", true);
    EXPECT_EQ(grid->UnsetAxisOrigin(), S_OK) << "nothing to remove";
    SetRefuseWrites(grid_, "AxisOrigin", false);
}

TEST_F(CartesianGridSettings, Orientations)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Both orientations go through the same rows by way of member pointers, so a setter wired to
    // the other attribute would show up in the store.
    const struct {
        const char* attr;
        HRESULT (Grid::*set)(int);
        int (Grid::*get)();
    } orientations[] = {{"Orientation1", &Grid::SetOrientation1, &Grid::GetOrientation1},
                        {"Orientation2", &Grid::SetOrientation2, &Grid::GetOrientation2}};
    // Of the values tried, -1 is stored as zero and 0, 1 and 2 as non-zero, and the getter turns
    // that back into -1 or 1. So a given 2 reads as 1. The closing -1 covers the change back from
    // on to off, and leaves a stored state that differs from the default of 1 used below.
    const struct {
        int given;
        bool stored;
        int read;
    } rows[] = {{-1, false, -1}, {0, true, 1}, {1, true, 1}, {2, true, 1}, {-1, false, -1}};
    for (const auto& o : orientations) {
        SCOPED_TRACE(o.attr);
        EXPECT_EQ((grid.get()->*o.get)(), 1) << "unvalued";
        for (const auto& row : rows) {
            SCOPED_TRACE(row.given);
            EXPECT_EQ((grid.get()->*o.set)(row.given), S_OK);
            EXPECT_EQ(Integer(grid_, o.attr) != 0, row.stored);
            EXPECT_EQ((grid.get()->*o.get)(), row.read);
        }
        // The stored state reads as -1, so an answer of 1 here is the default and not the store.
        SetNoAttrAccess(grid_, true);
        EXPECT_EQ((grid.get()->*o.get)(), 1) << "no access";
        EXPECT_EQ((grid.get()->*o.set)(1), E_FAIL);
        SetNoAttrAccess(grid_, false);
        // Still -1 once access is back: the refused call with 1 wrote nothing.
        EXPECT_EQ((grid.get()->*o.get)(), -1);
    }
}

TEST_F(CartesianGridSettings, IntegerSettings)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // The getters return the number itself and no result code, so an unvalued attribute shows just
    // as its default, 2 for the type and 0 for the parameters.
    EXPECT_EQ(grid->GetType(), 2);
    EXPECT_EQ(grid->GetGridParams(), 0);
    EXPECT_EQ(grid->SetType(5), S_OK);
    EXPECT_EQ(grid->SetGridParams(3), S_OK);
    EXPECT_EQ(grid->GetType(), 5);
    EXPECT_EQ(grid->GetGridParams(), 3);
    // The stored 5 and 3 are out of reach, and the getters fall back to the same defaults as for
    // an unvalued attribute; a caller cannot tell the two cases apart.
    SetNoAttrAccess(grid_, true);
    EXPECT_EQ(grid->GetType(), 2);
    EXPECT_EQ(grid->GetGridParams(), 0);
    EXPECT_EQ(grid->SetType(1), E_FAIL);
    EXPECT_EQ(grid->SetGridParams(1), E_FAIL);
    SetNoAttrAccess(grid_, false);
}

TEST_F(CartesianGridSettings, Labels)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    // Runs GetLabels on fresh arguments and checks the result with all three outputs. The position
    // starts at -7, which no case expects, so a position of 0 after a failure was written by the
    // call, whereas the texts keep the caller's.
    const auto read = [&](HRESULT expected, int position, const std::string& first,
                          const std::string& second) {
        int p = -7;
        KVRUnicodeString a("callerA"), b("callerB");
        EXPECT_EQ(grid->GetLabels(p, a, b), expected);
        EXPECT_EQ(p, position);
        EXPECT_EQ(a.str(), first);
        EXPECT_EQ(b.str(), second);
    };
    // Texts without a position are not read.
    PlantString(grid_, "LabelFirstDir", "X");
    read(E_FAIL, 0, "callerA", "callerB");
    // A text never written keeps the caller's.
    PlantInteger(grid_, "LabelPosition", 3);
    read(S_OK, 3, "X", "callerB");

    EXPECT_EQ(grid->SetLabels(4, KVRUnicodeString("U"), KVRUnicodeString("V")), S_OK);
    read(S_OK, 4, "U", "V");
    // The position stays 4 while both texts change, so a setter that stopped on finding the
    // position unchanged would be caught.
    EXPECT_EQ(grid->SetLabels(4, KVRUnicodeString(""), KVRUnicodeString("W")), S_OK) << "same position";
    read(S_OK, 4, "", "W");

    SetNoAttrAccess(grid_, true);
    read(E_FAIL, 0, "callerA", "callerB");
    EXPECT_EQ(grid->SetLabels(1, KVRUnicodeString("A"), KVRUnicodeString("B")), E_FAIL);
    SetNoAttrAccess(grid_, false);
    // The stored position and texts come back unchanged, so the failed SetLabels left none of its
    // three values behind.
    read(S_OK, 4, "", "W");
}

TEST_F(CartesianGridSettings, FeatureSettings)
{
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    const KVRISpecObject_var point = Make("WFXPoint", "Origin");
    // Starts non-null so that the null below is the getter's doing. A missing origin is reported
    // as success with a null handle.
    KVRISpecObject_var origin = Make("WFXPoint", "Caller");
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_FALSE(origin) << "cleared";
    EXPECT_EQ(grid->SetOriginForRanges(point), S_OK);
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_EQ(KVRIdentity(origin.get()), KVRIdentity(point.get()));

    const KVRIKpvParm_var height = Parameter("Height", 2.5);
    // A missing height fails and also clears the handle, unlike the list getters, which keep the
    // caller's handle when they fail.
    KVRIKpvParm_var out = Parameter("Caller");
    EXPECT_EQ(grid->GetLabelHeight(out), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(grid->SetLabelHeight(height), S_OK);
    EXPECT_EQ(grid->GetLabelHeight(out), S_OK);
    EXPECT_EQ(KVRIdentity(out.get()), KVRIdentity(height.get()));
    // The out handle still holds the height from the read before, so the null afterwards shows
    // that an entry of the wrong kind clears it.
    PlantObject(grid_, "LabelHeight", point);
    EXPECT_EQ(grid->GetLabelHeight(out), E_FAIL) << "no parameter";
    EXPECT_FALSE(out);

    SetNoAttrAccess(grid_, true);
    // Reset to a non-null handle: the point is still stored, but without access the getter answers
    // success and null, just as for an origin never set.
    origin = point;
    EXPECT_EQ(grid->GetOriginForRanges(origin), S_OK);
    EXPECT_FALSE(origin);
    EXPECT_EQ(grid->GetLabelHeight(out), E_FAIL);
    SetNoAttrAccess(grid_, false);
}

// Every setter of the settings fails and leaves the grid as it was when the store refuses its
// write or its attribute cannot be reached, a triple or the labels included when the refusal comes
// after some of their writes.
TEST_F(CartesianGridSettings, RefusedOrUnreachableWritesChangeNothing)
{
    // Two steps are needed for the rows below: SetStep3 then appends and SetStep1 replaces, so
    // both reach the store. With one step SetStep3 would fail for its position and prove nothing
    // about the refusal.
    PlantSteps(2);
    PlantRanges();
    PlantInteger(grid_, "LabelPosition", 2);
    PlantString(grid_, "LabelFirstDir", "A");
    PlantString(grid_, "LabelSecondDir", "B");
    // The origin must hold values, because unsetting an empty one succeeds without a write even
    // under a refusal.
    for (const double r : {1.0, 2.0, 3.0})
        PlantReal(grid_, "AxisOrigin", r);
    const KVRIWFXCartesianGrid_var grid = CartesianGrid();
    const KVRISpecObject_var other = Make("WFXPoint", "Other");
    const KVRIKpvParm_var parameter = Parameter("New");
    const KVRIWFXDirection_var direction(Make("WFXDirection", "Dir"));
    // The attributes watched in each row, whichever one it aims at, so a setter that touched a
    // neighbour would be noticed. The two label texts are not among them and are compared through
    // labels() instead.
    const std::vector<std::string> all = {"AxisOrigin", "Direction",    "Position",     "Steps",
                                          "Ranges",     "Orientation1", "Orientation2", "LabelPosition",
                                          "GridParams", "Type",         "LabelHeight",  "OriginForRanges"};
    const auto labels = [this] {
        return String(grid_, "LabelFirstDir") + "|" + String(grid_, "LabelSecondDir");
    };
    // Builds one row of the table. The fault is armed when the row's function runs and not while
    // the table is built; otherwise the faults of all rows would be on together. The lambdas copy
    // what they use, since arm and call are parameters that are gone once this returns.
    const auto row = [&](const char* what, std::function<void()> arm, std::function<HRESULT()> call) {
        return KVRRefusedEditRow{what, [=, this] {
                                     arm();
                                     return KVRRefusedEdit{
                                         .call = call,
                                         .watched = {{grid_, all}},
                                         .after =
                                             [=, this] {
                                                 // Clears each fault a row may have armed, so rows
                                                 // need not know their own clean-up and can stand in
                                                 // any order.
                                                 for (const std::string& a : all)
                                                     SetRefuseWrites(grid_, a, false);
                                                 // Refused by one row but not in the watched list, so
                                                 // the loop above does not reach it.
                                                 SetRefuseWrites(grid_, "LabelSecondDir", false);
                                                 // The counted refusal is set by a different call
                                                 // than the plain one, so it needs its own reset.
                                                 SetRefuseWritesFrom(grid_, "Position", 0);
                                                 SetNoAttrAccess(grid_, false);
                                                 SetNoAttrSet(grid_, false);
                                                 // Compared once the faults are off: the texts must
                                                 // still be the planted A and B, even in the row
                                                 // where the refusal hits the second text.
                                                 EXPECT_EQ(labels(), "A|B");
                                             },
                                     };
                                 }};
    };
    // The returned lambda keeps just the pointer to the name, so the name must outlive the table;
    // the rows pass string literals.
    const auto refuse = [this](const char* attr) {
        return [=, this] { SetRefuseWrites(grid_, attr, true); };
    };
    const auto noAccess = [this] { SetNoAttrAccess(grid_, true); };
    const auto noSet = [this] { SetNoAttrSet(grid_, true); };
    // The calls pass values that differ from the planted ones, such as position 5 over 2, so a
    // write that slipped through would show. In the row for the second position value the refusal
    // starts at the second write, so the setter has to undo the first. These calls capture locals
    // by reference, which is sound because the table is used within this statement.
    KVRExpectRefused(
        container_,
        {
            row("step appended", refuse("Steps"), [&] { return grid->SetStep3(parameter); }),
            row("step replaced", refuse("Steps"), [&] { return grid->SetStep1(parameter); }),
            row("range replaced", refuse("Ranges"), [&] { return grid->SetRange2(parameter); }),
            row("origin", refuse("AxisOrigin"), [&] { return grid->SetAxisOrigin(4, 5, 6); }),
            row(
                "position, second value", [this] { SetRefuseWritesFrom(grid_, "Position", 2); },
                [&] { return grid->SetPosition(0, 1, 0); }),
            row("origin unset", refuse("AxisOrigin"), [&] { return grid->UnsetAxisOrigin(); }),
            row("direction", refuse("Direction"), [&] { return grid->SetDirection(direction); }),
            row("grid params", refuse("GridParams"), [&] { return grid->SetGridParams(4); }),
            row("type", refuse("Type"), [&] { return grid->SetType(1); }),
            row("orientation 1", refuse("Orientation1"), [&] { return grid->SetOrientation1(-1); }),
            row("orientation 2", refuse("Orientation2"), [&] { return grid->SetOrientation2(-1); }),
            row(
                "labels, second text", [this] { SetRefuseWrites(grid_, "LabelSecondDir", true); },
                [&] { return grid->SetLabels(5, KVRUnicodeString("C"), KVRUnicodeString("D")); }),
            row("label position", refuse("LabelPosition"),
                [&] { return grid->SetLabels(5, KVRUnicodeString("C"), KVRUnicodeString("D")); }),
            row("origin for ranges", refuse("OriginForRanges"),
                [&] { return grid->SetOriginForRanges(other); }),
            row("label height", refuse("LabelHeight"), [&] { return grid->SetLabelHeight(parameter); }),
            row("step, no access", noAccess, [&] { return grid->SetStep3(parameter); }),
            row("range, no attribute set", noSet, [&] { return grid->SetRange1(parameter); }),
            row("origin, no access", noAccess, [&] { return grid->SetAxisOrigin(4, 5, 6); }),
            row("origin unset, no access", noAccess, [&] { return grid->UnsetAxisOrigin(); }),
            row("direction, no attribute set", noSet, [&] { return grid->SetDirection(direction); }),
            row("origin for ranges, no attribute set", noSet,
                [&] { return grid->SetOriginForRanges(other); }),
            row("label height, no access", noAccess, [&] { return grid->SetLabelHeight(parameter); }),
        });
}

} // namespace

// The fill's passing constraints over the list and the older single constraint, its deviation mode
// over the older tolerant mode, its continuity and options.

#include "KVRIWFXFill.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Integer;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Drives the fill through its interface and checks the result against the stored attributes, which
// the tests plant and read directly. A typical test builds a layout with Plant or Fresh, calls one
// method through interface_, then compares the Stored() text, a state or a return value with what
// it expects. The constraint tests work on two layouts, the list and the single constraint, and on
// how edits move entries from one to the other. The mode tests do the same for the deviation mode
// and the tolerant mode. Refusals and missing keys are armed after planting and lifted before the
// stored values are read back.
class FillOptionsTest : public KVRFeatureFixture<KVRIWFXFill> {
protected:
    FillOptionsTest() : KVRFeatureFixture("WFXFill") {}

    // A new fill in place of the fixture's: the switches of a feature stay with it.
    void Fresh()
    {
        // Both members must be replaced together: interface_ is taken from the new feature_, and
        // without the second assignment the calls would still edit the previous fill while the
        // checks read the new one.
        feature_ = Make(lateType_);
        interface_ = KVR_var<KVRIWFXFill>(feature_);
    }
    KVRISpecObject_var Element(const std::string& name) { return Make("WFXPoint", name); }
    // A null entry gets a visible name, so a list holding a null element reads differently from a
    // shorter list.
    static std::string NameOf(const KVRISpecObject_var& f) { return f ? f->GetFeatureName().str() : "null"; }

    // "A B | C": the stored list, then the single constraint ("-" unvalued); "~" for an unvalued list.
    std::string Stored() const
    {
        // An unvalued list with C in the single constraint gives "~ | C", an empty but valued list
        // gives "| C", and A, B without a single constraint gives "A B | -". Tests compare this
        // text exactly, so the blank after each name and before the bar matters.
        std::string text;
        if (StateOf(feature_, "ListOfConstraint") == State::Unvalued) text = "~ ";
        for (int i = 1; i <= KVRPlatformTest::Count(feature_, "ListOfConstraint"); ++i)
            text += NameOf(KVRPlatformTest::Object(feature_, "ListOfConstraint", i)) + " ";
        text += "| ";
        const State single = StateOf(feature_, "Constraint");
        // The state is asked first because "-" means no value at all, while a valued constraint
        // that holds a null object would read "null".
        text += single == State::Unvalued ? "-" : NameOf(KVRPlatformTest::Object(feature_, "Constraint"));
        return text;
    }
    // A new fill, its list planted with these names (an empty list planted empty, or left unvalued),
    // the single one when named.
    void Plant(const std::vector<std::string>& list, const std::string& single, bool listValued = true)
    {
        // Starting from a new fill keeps refusals and values of the previous case out of this one.
        // It also replaces feature_ and interface_, so anything armed on the feature has to be
        // armed after this call.
        Fresh();
        // The flag makes a difference for an empty list: Plant({}, "C") stores "| C", Plant({},
        // "C", false) stores "~ | C".
        if (listValued) KVRPlatformTest::PlantEmptyList(feature_, "ListOfConstraint");
        for (const auto& name : list)
            KVRPlatformTest::PlantObject(feature_, "ListOfConstraint", KVRBaseUnknown_var(Element(name)));
        if (!single.empty())
            KVRPlatformTest::PlantObject(feature_, "Constraint", KVRBaseUnknown_var(Element(single)));
    }
    std::string Listed()
    {
        KVRListValKVRISpecObject_var all;
        // The seed shows that the getter appends. If it emptied the list first, a lone C would
        // land at position 1, the loop from 2 would skip it, and the result would be "" instead of
        // "C ".
        all.Append(Element("before")); // the list is not emptied first
        EXPECT_EQ(interface_->GetConstraints(all), S_OK);
        std::string text;
        for (int i = 2; i <= all.Size(); ++i)
            text += NameOf(all[i]) + " ";
        return text;
    }
    // Stores a length parameter through the interface and returns the same object, so a test can
    // watch its enabled and inapplicable flags change as the mode is set.
    KVRIKpvParm_var Deviation()
    {
        const KVRIKpvParm_var literal =
            KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
                ->CreateLengthLiteral(0.1, "Deviation");
        EXPECT_EQ(interface_->SetDeviation(literal), S_OK);
        return literal;
    }
};

// An older fill keeps its one constraint in Constraint; the first added one moves it to the list,
// after which the single-constraint methods refuse and the list rules.
TEST_F(FillOptionsTest, SingleConstraintMigratesToTheList)
{
    // The older layout, "~ | C": the list getter has to report C although the list itself has no
    // value.
    Plant({}, "C", false);
    EXPECT_EQ(Listed(), "C ");
    KVRISpecObject_var single = Element("kept");
    EXPECT_EQ(interface_->GetConstraint(single), S_OK);
    EXPECT_EQ(NameOf(single), "C");

    EXPECT_EQ(interface_->AddConstraint(Element("D")), S_OK);
    // C goes into the list ahead of D, so the older constraint keeps the first position, and the
    // single one ends unvalued rather than null.
    EXPECT_EQ(Stored(), "C D | -");
    EXPECT_EQ(Listed(), "C D ");
    EXPECT_EQ(interface_->GetConstraint(single), E_FAIL);
    EXPECT_EQ(interface_->SetConstraint(Element("E")), E_FAIL);
    // The refused SetConstraint has put E in neither layout.
    EXPECT_EQ(Stored(), "C D | -");

    EXPECT_EQ(interface_->AddConstraint(Element("F")), S_OK);
    EXPECT_EQ(Stored(), "C D F | -");

    // A null element is listed as stored; the getter then skips no position.
    KVRPlatformTest::PlantObject(feature_, "ListOfConstraint", KVRBaseUnknown_var());
    EXPECT_EQ(Listed(), "C D F null ");

    // Here both layouts hold something at once. The getter gives the list first and the single
    // constraint last, hence "A B C ".
    Plant({"A", "B"}, "C");
    EXPECT_EQ(Listed(), "A B C ");
    EXPECT_EQ(interface_->RemoveAllConstraints(), S_OK);
    // No "~" here: the list is left valued and empty, while the single constraint loses its value.
    EXPECT_EQ(Stored(), "| -");
}

TEST_F(FillOptionsTest, SingleConstraintSetAndCleared)
{
    Plant({}, "", false);
    KVRISpecObject_var single = Element("kept");
    EXPECT_EQ(interface_->GetConstraint(single), S_OK);
    EXPECT_EQ(NameOf(single), "kept") << "nothing stored leaves the output";
    EXPECT_EQ(interface_->SetConstraint(nullptr), S_OK) << "nothing to clear";
    EXPECT_EQ(interface_->SetConstraint(Element("C")), S_OK);
    // Setting the single constraint does not create the list, which stays unvalued; adding is what
    // moves a constraint over.
    EXPECT_EQ(Stored(), "~ | C");
    EXPECT_EQ(interface_->SetConstraint(nullptr), S_OK);
    // A null argument takes the value away. Storing a null object instead would read "~ | null".
    EXPECT_EQ(Stored(), "~ | -");
}

// Positions 0-3 on a list of two, on an empty list with the single constraint, on nothing: only a
// position holding an entry is edited; every other one fails and leaves both layouts.
TEST_F(FillOptionsTest, RemoveAndReplaceByPosition)
{
    const struct {
        const char* state;
        std::vector<std::string> list;
        const char* single;
        bool listValued;
        // Indexed by position 0 to 3. A null pointer means the call must fail and change nothing;
        // a text is the Stored() result after success. In the row with C alone, position 1
        // addresses the single constraint: removing it gives "~ | -", but replacing it writes D to
        // the list and gives "D | -".
        const char* removed[4];
        const char* replaced[4]; // by D
    } rows[] = {
        {"[A, B]",
         {"A", "B"},
         "",
         true,
         {nullptr, "B | -", "A | -", nullptr},
         {nullptr, "D B | -", "A D | -", nullptr}},
        {"empty + C",
         {},
         "C",
         false,
         {nullptr, "~ | -", nullptr, nullptr},
         {nullptr, "D | -", nullptr, nullptr}},
        {"empty", {}, "", true, {nullptr, nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto& row : rows)
        for (int position = 0; position <= 3; ++position)
            for (const bool replace : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << row.state << (replace ? " replace " : " remove ") << position);
                // Planted again for each combination, since a successful edit would shift the
                // positions that the next one addresses.
                Plant(row.list, row.single, row.listValued);
                const std::string before = Stored();
                const HRESULT hr = replace ? interface_->ReplaceConstraint(position, Element("D"))
                                           : interface_->RemoveConstraint(position);
                const char* expected = replace ? row.replaced[position] : row.removed[position];
                EXPECT_EQ(hr, expected ? S_OK : E_FAIL);
                EXPECT_EQ(Stored(), expected ? std::string(expected) : before);
            }
}

// A refused write fails and leaves the constraints as the call found them: the single constraint
// is never lost on its way to the list.
TEST_F(FillOptionsTest, RefusedConstraintWritesLeaveBothLayouts)
{
    // The values index the calls array below, so both must keep the same order: Replace2 is 2 and
    // picks ReplaceConstraint(2, d).
    enum Call { Add, Replace1, Replace2, Remove1, Set, RemoveAll };
    const struct {
        const char* what;
        std::vector<std::string> list;
        const char* single;
        const char* refused;
        // Adding D to a fill with just C writes the list twice, C and then D. With 1 the move of C
        // is already refused; with 2 C gets in and D is refused, so C has to be taken out of the
        // list again. That is why a count above 0 leaves removals possible, whereas 0 blocks them
        // too.
        int from; // the first refused value write; 0: every write, removals too
        Call call;
    } rows[] = {
        {"the move of C", {}, "C", "ListOfConstraint", 1, Add},
        {"C moved, D", {}, "C", "ListOfConstraint", 2, Add},
        {"C moved, its clear", {}, "C", "Constraint", 0, Add},
        {"D appended to a list", {"A"}, "", "ListOfConstraint", 0, Add},
        {"replace C: D", {}, "C", "ListOfConstraint", 0, Replace1},
        {"replace C: D stored, the clear", {}, "C", "Constraint", 0, Replace1},
        {"remove C", {}, "C", "Constraint", 0, Remove1},
        {"replace in the list", {"A", "B"}, "", "ListOfConstraint", 0, Replace2},
        {"remove from the list", {"A", "B"}, "", "ListOfConstraint", 0, Remove1},
        {"set C", {}, "C", "Constraint", 0, Set},
        {"emptying the list", {"A", "B"}, "C", "ListOfConstraint", 0, RemoveAll},
        {"list emptied, the clear of C", {"A", "B"}, "C", "Constraint", 0, RemoveAll},
    };
    // Made before a refusal is armed, so the call under test creates no element of its own.
    const KVRISpecObject_var d = Element("D");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows without list names start from an unvalued list, as in "~ | C", which a failed call
        // must not turn into an empty valued one.
        Plant(row.list, row.single, !row.list.empty());
        if (row.from)
            KVRPlatformTest::SetRefuseWritesFrom(feature_, row.refused, row.from);
        else
            KVRPlatformTest::SetRefuseWrites(feature_, row.refused, true);
        const std::function<HRESULT()> calls[] = {
            [&] { return interface_->AddConstraint(d); },
            [&] { return interface_->ReplaceConstraint(1, d); },
            [&] { return interface_->ReplaceConstraint(2, d); },
            [&] { return interface_->RemoveConstraint(1); },
            [&] { return interface_->SetConstraint(d); },
            [&] { return interface_->RemoveAllConstraints(); },
        };
        // Both attributes are handed over whichever one was refused, because a half-finished move
        // would show in the other.
        KVRExpectRefused(container_,
                         {calls[row.call], E_FAIL, {{feature_, {"ListOfConstraint", "Constraint"}}}, {}});
    }
}

// Without access, attribute set or a key, every constraint method fails through the platform's
// result service and writes nothing; only the emptied list stays when the single constraint is out
// of reach.
TEST_F(FillOptionsTest, ConstraintsOutOfReach)
{
    // The position in this vector has a meaning below: 0 reads the single constraint, 4 removes, 5
    // replaces and 6 removes all. Inserting or reordering calls means changing those tests on i.
    // The interface comes in as an argument because Plant replaces it for each case.
    const std::vector<std::function<HRESULT(KVRIWFXFill*)>> calls{
        [](KVRIWFXFill* f) {
            KVRISpecObject_var o;
            return f->GetConstraint(o);
        },
        [this](KVRIWFXFill* f) { return f->SetConstraint(Element("D")); },
        [](KVRIWFXFill* f) {
            KVRListValKVRISpecObject_var o;
            return f->GetConstraints(o);
        },
        [this](KVRIWFXFill* f) { return f->AddConstraint(Element("D")); },
        [](KVRIWFXFill* f) { return f->RemoveConstraint(1); },
        [this](KVRIWFXFill* f) { return f->ReplaceConstraint(1, Element("D")); },
        [](KVRIWFXFill* f) { return f->RemoveAllConstraints(); },
    };
    // The first two act on whatever feature_ is when they run, so they must follow Plant. The last
    // two name the type and the attribute instead of one feature.
    const std::vector<std::pair<const char*, std::function<void()>>> faults{
        {"no access", [this] { KVRPlatformTest::SetNoAttrAccess(feature_, true); }},
        {"no attribute set", [this] { KVRPlatformTest::SetNoAttrSet(feature_, true); }},
        {"list key", [] { KVRPlatformTest::SetKeyUnresolvable("WFXFill", "ListOfConstraint", true); }},
        {"single key", [] { KVRPlatformTest::SetKeyUnresolvable("WFXFill", "Constraint", true); }},
    };
    for (const auto& [what, arm] : faults)
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(testing::Message() << what << ", call " << i);
            // The text is compared as a std::string, since comparing the pointers would not
            // compare the contents. This case starts from "A | C", the others from "~ | C".
            const bool singleKeyOnly = std::string(what) == "single key";
            // With the list in reach, positions address the list and the single key is not needed.
            Plant(singleKeyOnly ? std::vector<std::string>{"A"} : std::vector<std::string>{}, "C",
                  singleKeyOnly);
            const std::string before = Stored();
            // Cleared after planting, so the count below covers just the one call under test.
            KVRPlatformTest::ClearJournal();
            arm();
            const HRESULT hr = calls[i](interface_.get());
            // Everything is lifted before Stored() reads the attributes again; the two switches on
            // the feature are turned off separately from the reset.
            KVRPlatformTest::ResetFaults();
            KVRPlatformTest::SetNoAttrAccess(feature_, false);
            KVRPlatformTest::SetNoAttrSet(feature_, false);
            // The single constraint is read through the access alone.
            const bool readsWithoutSet = std::string(what) == "no attribute set" && i == 0;
            // With A in the list, removing or replacing position 1 never needs the single
            // constraint, so these two calls succeed even though its key cannot be resolved.
            const bool listEdit = singleKeyOnly && (i == 4 || i == 5);
            EXPECT_EQ(hr, listEdit || readsWithoutSet ? S_OK : E_FAIL);
            // The count is one for the calls that succeed as well, so a method must pass its
            // result through the service exactly once on either path.
            EXPECT_EQ(KVRPlatformTest::JournalCount("KVRError::GetReturn"), 1);
            // A successful edit has changed the list, so the comparison with the earlier state
            // does not apply.
            if (listEdit) continue;
            // Removing all empties the list before it reaches for the single constraint: "A | C"
            // becomes "| C" and the call still fails.
            EXPECT_EQ(Stored(), singleKeyOnly && i == 6 ? std::string("| C") : before);
        }
}

// The tolerant mode is read while no deviation mode is stored; reading writes nothing.
TEST_F(FillOptionsTest, DeviationModeReadsOverTheTolerantMode)
{
    const int unvalued = -1;
    for (const int tolerant : {unvalued, 0, 1})
        for (const int stored : {unvalued, 1, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "tolerant " << tolerant << ", mode " << stored);
            Fresh();
            if (tolerant != unvalued) KVRPlatformTest::PlantBoolean(feature_, "TolerantMode", tolerant == 1);
            if (stored != unvalued) KVRPlatformTest::PlantInteger(feature_, "DeviationMode", stored);
            const std::string before = KVRStateLine(feature_, {"TolerantMode", "DeviationMode"});
            // A stored mode wins over the tolerant one: tolerant 1 with mode 1 gives 1. Without a
            // stored mode, tolerant 1 gives 3, and both 0 and unvalued give 2.
            const int expected = stored == unvalued ? (tolerant == 1 ? 3 : 2) : stored == 5 ? 0 : stored;
            // Neither 42 nor the 2 below is an expected result, so an output left unwritten fails
            // the comparison.
            int mode = 42;
            KVRBoolean on = 2;
            EXPECT_EQ(interface_->GetDeviationMode(mode), S_OK);
            EXPECT_EQ(interface_->GetTolerantMode(on), S_OK);
            EXPECT_EQ(mode, expected);
            // The tolerant getter follows the effective mode: with tolerant 1 and mode 2 stored it
            // answers FALSE.
            EXPECT_EQ(on, expected == 3 ? TRUE : FALSE);
            EXPECT_EQ(KVRStateLine(feature_, {"TolerantMode", "DeviationMode"}), before);
        }
    // The fill left by the loop has tolerant 1 and mode 5, which would read as 0. Getting 2 shows
    // that without access the getter falls back to its default and still succeeds.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    int mode = 42;
    EXPECT_EQ(interface_->GetDeviationMode(mode), S_OK);
    EXPECT_EQ(mode, 2);
}

// The first mode written drops the tolerant mode; the parameter applies in mode 3 only, and is
// switched again by a mode already stored.
TEST_F(FillOptionsTest, DeviationModeWriteSwitchesTheParameter)
{
    const KVRIKpvParm_var deviation = Deviation();
    // Planted directly to obtain the older layout, since the interface's setter would store a
    // deviation mode instead.
    KVRPlatformTest::PlantBoolean(feature_, "TolerantMode", true);
    EXPECT_EQ(interface_->SetTolerantMode(FALSE), S_OK);
    EXPECT_EQ(Integer(feature_, "DeviationMode"), 2);
    EXPECT_EQ(StateOf(feature_, "TolerantMode"), State::Unvalued);
    EXPECT_EQ(deviation->IsEnabled(), FALSE);
    EXPECT_EQ(deviation->IsInapplicable(), TRUE);

    EXPECT_EQ(interface_->SetTolerantMode(TRUE), S_OK);
    EXPECT_EQ(Integer(feature_, "DeviationMode"), 3);
    EXPECT_EQ(deviation->IsEnabled(), TRUE);
    EXPECT_EQ(deviation->IsInapplicable(), FALSE);

    // Mode 1 is also outside the tolerant case, so coming from 3 it must make the parameter
    // inapplicable again.
    EXPECT_EQ(interface_->SetDeviationMode(1), S_OK);
    KVRBoolean on = TRUE;
    EXPECT_EQ(interface_->GetTolerantMode(on), S_OK);
    EXPECT_EQ(on, FALSE);
    EXPECT_EQ(deviation->IsInapplicable(), TRUE);

    // The stored mode again: nothing rewritten, the parameter and the tolerant mode seen to.
    EXPECT_EQ(interface_->SetDeviationMode(3), S_OK);
    // The parameter and the tolerant mode are put out of step with mode 3 on purpose. Refusing
    // writes of the mode then proves that the repeated call succeeds without rewriting it, yet
    // still repairs the other two.
    deviation->SetEnabled(FALSE);
    KVRPlatformTest::PlantBoolean(feature_, "TolerantMode", false);
    KVRPlatformTest::SetRefuseWrites(feature_, "DeviationMode", true);
    EXPECT_EQ(interface_->SetDeviationMode(3), S_OK);
    EXPECT_EQ(deviation->IsEnabled(), TRUE);
    EXPECT_EQ(StateOf(feature_, "TolerantMode"), State::Unvalued);
    KVRPlatformTest::SetRefuseWrites(feature_, "DeviationMode", false);

    EXPECT_EQ(interface_->SetDeviationMode(7), S_OK) << "any integer is taken";
    int mode = 42;
    EXPECT_EQ(interface_->GetDeviationMode(mode), S_OK);
    // 7 is accepted by the setter, but the getter maps it to 0, so a round trip does not return
    // every integer.
    EXPECT_EQ(mode, 0);
}

// A mode that cannot be written, or a tolerant mode that cannot be dropped, leaves the older layout
// and the parameter as they were.
TEST_F(FillOptionsTest, RefusedDeviationModeKeepsTheTolerantMode)
{
    const struct {
        const char* what;
        std::function<void()> arm;
    } rows[] = {
        {"no access", [this] { KVRPlatformTest::SetNoAttrAccess(feature_, true); }},
        {"mode key", [] { KVRPlatformTest::SetKeyUnresolvable("WFXFill", "DeviationMode", true); }},
        {"mode refused", [this] { KVRPlatformTest::SetRefuseWrites(feature_, "DeviationMode", true); }},
        {"tolerant mode refused",
         [this] { KVRPlatformTest::SetRefuseWrites(feature_, "TolerantMode", true); }},
    };
    for (const auto& row : rows)
        for (const bool viaTolerant : {false, true}) {
            SCOPED_TRACE(testing::Message() << row.what << (viaTolerant ? ", tolerant setter" : ""));
            Fresh();
            const KVRIKpvParm_var deviation = Deviation();
            // Tolerant mode on counts as mode 3, in which the parameter applies; it is therefore
            // enabled before the refused call.
            KVRPlatformTest::PlantBoolean(feature_, "TolerantMode", true);
            row.arm();
            // Both setters ask for mode 2, which would disable the parameter on success. Finding
            // it still enabled shows that a failed call has not switched it.
            EXPECT_EQ(viaTolerant ? interface_->SetTolerantMode(FALSE) : interface_->SetDeviationMode(2),
                      E_FAIL);
            KVRPlatformTest::ResetFaults();
            KVRPlatformTest::SetNoAttrAccess(feature_, false);
            KVRPlatformTest::SetRefuseWrites(feature_, "DeviationMode", false);
            KVRPlatformTest::SetRefuseWrites(feature_, "TolerantMode", false);
            // This also holds when only the tolerant mode is refused: the new mode must not remain
            // stored beside the old one.
            EXPECT_EQ(StateOf(feature_, "DeviationMode"), State::Unvalued);
            EXPECT_EQ(Integer(feature_, "TolerantMode"), 1);
            EXPECT_EQ(deviation->IsEnabled(), TRUE);
            EXPECT_EQ(deviation->IsInapplicable(), FALSE);
            KVRBoolean on = FALSE;
            EXPECT_EQ(interface_->GetTolerantMode(on), S_OK);
            EXPECT_EQ(on, TRUE);
        }
}

TEST_F(FillOptionsTest, DeviationParameterIsStoredAsGiven)
{
    KVRIKpvParm_var read;
    EXPECT_EQ(interface_->GetDeviation(read), S_OK);
    // With nothing stored the getter succeeds and hands back a null parameter, so callers must
    // test the pointer and not just the result.
    EXPECT_FALSE(read);
    const KVRIKpvParm_var deviation = Deviation();
    // Switched by hand while no mode is stored, to see whether storing the parameter resets the
    // flag; SetDeviationMode is what switches it.
    deviation->SetInapplicable(TRUE);
    EXPECT_EQ(interface_->SetDeviation(deviation), S_OK);
    EXPECT_EQ(deviation->IsInapplicable(), TRUE) << "its applicability is not touched";
    EXPECT_EQ(interface_->GetDeviation(read), S_OK);
    EXPECT_EQ(read, deviation);

    // Each obstacle is lifted before the next is armed, so every failure has a single cause. A
    // null argument is used because a write that slipped through would lose the stored parameter,
    // which the later read would reveal.
    KVRPlatformTest::SetRefuseWrites(feature_, "Deviation", true);
    EXPECT_EQ(interface_->SetDeviation(nullptr), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Deviation", false);
    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetDeviation(nullptr), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    KVRPlatformTest::SetKeyUnresolvable("WFXFill", "Deviation", true);
    EXPECT_EQ(interface_->SetDeviation(nullptr), E_FAIL);
    KVRPlatformTest::ResetFaults();
    EXPECT_EQ(interface_->GetDeviation(read), S_OK);
    EXPECT_EQ(read, deviation) << "nothing written";
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetDeviation(nullptr), E_FAIL);
    EXPECT_EQ(interface_->GetDeviation(read), S_OK);
    // The variable still held the parameter from the previous read, so the getter must actively
    // clear its output when there is no access, while returning S_OK.
    EXPECT_FALSE(read);
}

// Each option: what it reads unvalued, a round trip, an equal value written again writes nothing,
// and a setter without access or key fails.
TEST_F(FillOptionsTest, OptionsReadDefaultsAndWriteOnChange)
{
    // Getters and setters are wrapped to work on int so that one loop serves options of different
    // types. The wrappers read interface_ when called and therefore follow the fill that Fresh
    // makes.
    const struct {
        const char* attr;
        std::function<HRESULT(int&)> get;
        std::function<HRESULT(int)> set;
        int unvalued;
        // Canonical shape detection differs from the others: unvalued it returns E_FAIL, yet still
        // writes 0 to the output.
        HRESULT unvaluedHr;
    } options[] = {
        {"Continuity", [this](int& v) { return interface_->GetContinuity(v); },
         [this](int v) { return interface_->SetContinuity(v); }, 1, S_OK},
        {"CanonicalShapeDetection", [this](int& v) { return interface_->GetCanonicalShapeDetection(v); },
         [this](int v) { return interface_->SetCanonicalShapeDetection(v); }, 0, E_FAIL},
        {"PlaneOnly",
         [this](int& v) {
             // Starts at a value that is neither TRUE nor FALSE, so a getter that writes nothing
             // yields 2 and not the expected 0.
             KVRBoolean b = 2;
             const HRESULT hr = interface_->GetPlaneOnly(b);
             v = b;
             return hr;
         },
         [this](int v) { return interface_->SetPlaneOnly(static_cast<KVRBoolean>(v)); }, 0, S_OK},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.attr);
        Fresh();
        int value = 42;
        EXPECT_EQ(o.get(value), o.unvaluedHr);
        EXPECT_EQ(value, o.unvalued);
        // Continuity already reads 1 when unvalued, but setting 1 must still store it: the
        // comparison is with the stored value, not with the default.
        EXPECT_EQ(o.set(1), S_OK);
        EXPECT_EQ(Integer(feature_, o.attr), 1);
        EXPECT_EQ(o.get(value), S_OK);
        EXPECT_EQ(value, 1);

        KVRPlatformTest::SetRefuseWrites(feature_, o.attr, true);
        EXPECT_EQ(o.set(1), S_OK) << "nothing to write";
        // Shows that the refusal is really in force, so the success just above can only mean that
        // no write was tried.
        EXPECT_EQ(o.set(0), E_FAIL);
        EXPECT_EQ(Integer(feature_, o.attr), 1);
        KVRPlatformTest::SetRefuseWrites(feature_, o.attr, false);

        KVRPlatformTest::SetKeyUnresolvable("WFXFill", o.attr, true);
        EXPECT_EQ(o.set(0), E_FAIL);
        KVRPlatformTest::ResetFaults();
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        EXPECT_EQ(o.set(0), E_FAIL);
        value = 42;
        // Although 1 is stored, a getter without access answers exactly as for an unvalued option,
        // result code included.
        EXPECT_EQ(o.get(value), o.unvaluedHr);
        EXPECT_EQ(value, o.unvalued);
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
        EXPECT_EQ(Integer(feature_, o.attr), 1);
    }
}

TEST_F(FillOptionsTest, CheckTrimModeByName)
{
    KVRBoolean mode = 2;
    EXPECT_EQ(interface_->GetCheckTrimMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    EXPECT_EQ(interface_->SetCheckTrimMode(TRUE), S_OK);
    EXPECT_EQ(Integer(feature_, "CheckTrimMode"), 1);
    EXPECT_EQ(interface_->GetCheckTrimMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);
    EXPECT_EQ(interface_->SetCheckTrimMode(FALSE), S_OK);
    EXPECT_EQ(Integer(feature_, "CheckTrimMode"), 0);

    // A stored 1 differs from both the FALSE read on failure and the FALSE written below, so the
    // last check can tell whether the failed setter changed it.
    KVRPlatformTest::PlantInteger(feature_, "CheckTrimMode", 1);
    KVRPlatformTest::SetToolKitNameAbsent("CheckTrimMode", true);
    // Set to TRUE beforehand to show that the failing getter resets its output to FALSE.
    mode = TRUE;
    EXPECT_EQ(interface_->GetCheckTrimMode(mode), E_FAIL);
    EXPECT_EQ(mode, FALSE);
    EXPECT_EQ(interface_->SetCheckTrimMode(FALSE), E_FAIL);
    KVRPlatformTest::ResetFaults();
    EXPECT_EQ(Integer(feature_, "CheckTrimMode"), 1);
}

} // namespace

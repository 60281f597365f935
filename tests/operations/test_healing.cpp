// The healing: the notices of its first body on the shared table, its other two lists read and
// edited, the caller's parameters, and the settings with their unvalued readings.

#include "KVRFirstElementNotice.h"
#include "KVRIWFXHealing.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using KVRPlatformTest::Count;
using KVRPlatformTest::Object;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::PlantObject;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

KVRIWFXHealing_var Healing(const KVRISpecObject_var& feature) { return KVRIWFXHealing_var(feature); }

// The healing is described to the shared first-element tests by this table of lambdas, so RunEdits
// and RunReads can drive it without naming its interface. Each lambda turns the feature into a
// healing handle first.
KVRFirstElementClass HealingBodies()
{
    KVRFirstElementClass c{"WFXHealing", "BodyToHeal", "KVRWFXHealingExt", true,
                           {464, 478},   {493, 517},   {533, 565},         {581, 611}};
    c.Add = [](auto f, auto e) { return Healing(f)->AddBodyToHeal(e); };
    c.Remove = [](auto f, int position) { return Healing(f)->RemoveBodyToHeal(position); };
    c.Set = [](auto f, int position, auto e) { return Healing(f)->SetBodyToHeal(position, e); };
    // The count is the size of a full read into a fresh local list, so entries the caller already
    // holds cannot be counted. It is assigned even when the read fails, and the read's result is
    // handed back unchanged.
    c.Count = [](auto f, int& out) {
        KVRListValKVRISpecObject_var bodies;
        const HRESULT hr = Healing(f)->GetBodiesToHeal(bodies);
        out = bodies.Size();
        return hr;
    };
    // The caller's own list goes straight through, so whatever it held before the call reaches
    // GetBodiesToHeal and the shared read test can see what becomes of it.
    c.Read = [](auto f, KVRListValKVRISpecObject_var& out) { return Healing(f)->GetBodiesToHeal(out); };
    return c;
}

TEST_F(KVRFirstElementNotice, HealingBodiesNotifyTheirFirstBody) { RunEdits(HealingBodies()); }
TEST_F(KVRFirstElementNotice, HealingBodiesReadEmptiesTheCallersListFirst) { RunReads(HealingBodies()); }

// The remaining healing tests share this fixture. They act through the interface and check through
// Stored, StateOf or the journal, so a getter and a setter that were wrong in the same way would
// not hide each other.
class HealingTest : public KVRFeatureFixture<KVRIWFXHealing> {
protected:
    HealingTest() : KVRFeatureFixture("WFXHealing") {}

    // The literals are made in the fixture's own container and so may change its feature count. A
    // test that compares counts has to make them first.
    KVRIKpvParm_var Length(double value)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(container_.get()))
            ->CreateLengthLiteral(value, "L");
    }
    // Positions run from 1 to Size. A null entry becomes "0", so A, null, B gives "A 0 B", while
    // an empty list gives an empty text.
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + (list[i] ? list[i]->GetFeatureName().str() : std::string("0"));
        return text;
    }
    // This reads the attribute itself, not the interface, and keeps null entries, so a null left
    // behind by an edit would show as "0".
    std::string Stored(const char* attr) const
    {
        KVRListValKVRISpecObject_var stored;
        for (int i = 1; i <= Count(feature_, attr); ++i)
            stored.Append(Object(feature_, attr, i));
        return Names(stored);
    }
    int WritesOf(const std::string& attr) const
    {
        const auto events = KVREventsOn(KVRIdentity(feature_.get()));
        // An rfind limited to position 0 is a prefix test. The added space makes the whole
        // attribute name match, so asking for "Mode" does not count an event of a longer name that
        // starts the same way.
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [&](const std::string& e) { return e.rfind(attr + " ", 0) == 0; }));
    }
};

// The fixed elements and sharp edges: both lists through one table of their own methods.
struct ListMethods {
    // The name serves both to plant and inspect the stored list and to label the failing row.
    const char* attr;
    HRESULT (KVRIWFXHealing::*read)(KVRListValKVRISpecObject_var&);
    HRESULT (KVRIWFXHealing::*add)(const KVRISpecObject_var&);
    HRESULT (KVRIWFXHealing::*remove)(int);
};
// Every check in the two list tests runs once per row, so another list with the same behaviour
// needs only a row here.
const ListMethods kLists[] = {
    {"FixElements", &KVRIWFXHealing::GetFixElements, &KVRIWFXHealing::AddFixElement,
     &KVRIWFXHealing::RemoveFixElement},
    {"VivEdges", &KVRIWFXHealing::GetVivEdges, &KVRIWFXHealing::AddVivEdge, &KVRIWFXHealing::RemoveVivEdge},
};

TEST_F(HealingTest, ListReadsEmptyTheCallersListAndSkipNullEntriesAlsoWithoutAccess)
{
    const auto a = Make("WFXPoint", "A"), b = Make("WFXPoint", "B"), d = Make("WFXPoint", "D");
    for (const ListMethods& list : kLists) {
        SCOPED_TRACE(list.attr);
        KVRListValKVRISpecObject_var out;
        // D is never stored. It goes in before each read so that a read which merely appended
        // would give it away.
        out.Append(d);
        EXPECT_EQ((interface_.get()->*list.read)(out), S_OK);
        EXPECT_EQ(Names(out), "") << "unvalued";

        // Planting past the interface puts a null in the middle: the store holds A, null, B, and
        // the read must give "A B" and not "A 0 B".
        for (const auto& entry : {a, KVRISpecObject_var(), b})
            PlantObject(feature_, list.attr, KVRBaseUnknown_var(entry));
        out.Append(d);
        EXPECT_EQ((interface_.get()->*list.read)(out), S_OK);
        EXPECT_EQ(Names(out), "A B");

        // Without access the read still succeeds and still empties the list, dropping A, B and D.
        // A caller therefore cannot tell a blocked read from an empty list by the result code.
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        out.Append(d);
        EXPECT_EQ((interface_.get()->*list.read)(out), S_OK);
        EXPECT_EQ(Names(out), "");
        // Both rows use the same feature, so each switch has to be put back before the next row
        // starts.
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
    }
}

TEST_F(HealingTest, ListEditsReportRefusalsAndHaveNothingToDoOutsideTheList)
{
    const auto a = Make("WFXPoint", "A"), b = Make("WFXPoint", "B"), c = Make("WFXPoint", "C");
    for (const ListMethods& list : kLists) {
        SCOPED_TRACE(list.attr);
        KVRIWFXHealing* healing = interface_.get();
        EXPECT_EQ((healing->*list.remove)(1), S_OK) << "nothing stored";
        for (const auto& entry : {a, b, c})
            EXPECT_EQ((healing->*list.add)(entry), S_OK);
        // With three entries the valid positions are 1 to 3. The values 0, -1 and 4 lie just
        // outside and must succeed without changing anything.
        for (const int outside : {0, -1, 4})
            EXPECT_EQ((healing->*list.remove)(outside), S_OK) << outside;
        EXPECT_EQ(Stored(list.attr), "A B C");
        // Removing position 2 closes the gap, so C moves from 3 to 2 and no null is left in its
        // place.
        EXPECT_EQ((healing->*list.remove)(2), S_OK);
        EXPECT_EQ(Stored(list.attr), "A C");

        // Position 1 exists, so this removal has something to write and must report the refusal,
        // unlike the positions outside the list above.
        KVRPlatformTest::SetRefuseWrites(feature_, list.attr, true);
        EXPECT_EQ((healing->*list.remove)(1), E_FAIL);
        EXPECT_EQ((healing->*list.add)(b), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(feature_, list.attr, false);
        EXPECT_EQ(Stored(list.attr), "A C");

        // Losing access and losing only the attribute set are separate switches. Edits must fail
        // under each, whereas reads without access succeed.
        for (const bool noSet : {false, true}) {
            SCOPED_TRACE(noSet ? "without attribute set" : "without access");
            (noSet ? KVRPlatformTest::SetNoAttrSet : KVRPlatformTest::SetNoAttrAccess)(feature_, true);
            EXPECT_EQ((healing->*list.remove)(1), E_FAIL);
            EXPECT_EQ((healing->*list.add)(b), E_FAIL);
            (noSet ? KVRPlatformTest::SetNoAttrSet : KVRPlatformTest::SetNoAttrAccess)(feature_, false);
        }
        KVRPlatformTest::SetKeyUnresolvable("WFXHealing", list.attr, true);
        EXPECT_EQ((healing->*list.remove)(1), E_FAIL);
        KVRPlatformTest::SetKeyUnresolvable("WFXHealing", list.attr, false);
        // One look at the store covers all the failed edits since the last check: neither a
        // removed A nor an added B may show.
        EXPECT_EQ(Stored(list.attr), "A C");
    }
}

TEST_F(HealingTest, ParametersAreTheCallersStoredAsGivenAndFailWhenNothingIsStored)
{
    using Get = HRESULT (KVRIWFXHealing::*)(KVRIKpvParm_var&);
    using Set = HRESULT (KVRIWFXHealing::*)(const KVRIKpvParm_var&);
    struct Row {
        const char* attr;
        Get get;
        Set set;
    };
    const Row rows[] = {
        {"MergeDist", &KVRIWFXHealing::GetMergeDist, &KVRIWFXHealing::SetMergeDist},
        {"TangencyAngle", &KVRIWFXHealing::GetTangencyAngle, &KVRIWFXHealing::SetTangencyAngle},
        {"CurvatureDev", &KVRIWFXHealing::GetCurvatureDev, &KVRIWFXHealing::SetCurvatureDev},
        {"DevUserG0", &KVRIWFXHealing::GetDevUserG0, &KVRIWFXHealing::SetDevUserG0},
        {"DevUserG1", &KVRIWFXHealing::GetDevUserG1, &KVRIWFXHealing::SetDevUserG1},
        {"SharpnessAngle", &KVRIWFXHealing::GetSharpnessAngle, &KVRIWFXHealing::SetSharpnessAngle},
    };
    const KVRIKpvParm_var first = Length(1.0), second = Length(2.0);
    // The count is taken after both literals exist, so they do not disturb the comparison at the
    // end of the test.
    const auto made = container_->Features().size();
    KVRIWFXHealing* healing = interface_.get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attr);
        // The handle starts out filled, so the check for an empty one proves that the failing
        // getter cleared it.
        KVRIKpvParm_var out = second;
        EXPECT_EQ((healing->*row.get)(out), E_FAIL);
        EXPECT_FALSE(out);

        EXPECT_EQ((healing->*row.set)(first), S_OK);
        EXPECT_EQ((healing->*row.get)(out), S_OK);
        EXPECT_TRUE(out == first);
        EXPECT_EQ((healing->*row.set)(first), S_OK) << "written again, no comparison";
        // A null is accepted as a value. The attribute becomes ValuedNull, which is not the same
        // as never written: the getter fails for the unwritten one and succeeds with an empty
        // handle for this one.
        EXPECT_EQ((healing->*row.set)(nullptr), S_OK);
        EXPECT_EQ(StateOf(feature_, row.attr), State::ValuedNull);
        out = second;
        EXPECT_EQ((healing->*row.get)(out), S_OK) << "a stored null is still stored";
        EXPECT_FALSE(out);

        KVRPlatformTest::SetRefuseWrites(feature_, row.attr, true);
        EXPECT_EQ((healing->*row.set)(second), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(feature_, row.attr, false);
        KVRPlatformTest::SetNoAttrSet(feature_, true);
        EXPECT_EQ((healing->*row.set)(second), E_FAIL);
        KVRPlatformTest::SetNoAttrSet(feature_, false);
        // The state still dates from the null written above, so neither failed setter has stored
        // the second literal.
        EXPECT_EQ(StateOf(feature_, row.attr), State::ValuedNull);

        // A blocked read also clears the caller's handle, but it fails, which sets it apart from
        // reading a stored null.
        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        out = second;
        EXPECT_EQ((healing->*row.get)(out), E_FAIL);
        EXPECT_FALSE(out);
        EXPECT_EQ((healing->*row.set)(second), E_FAIL);
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
    }
    EXPECT_EQ(container_->Features().size(), made) << "the healing makes no parameter of its own";
}

TEST_F(HealingTest, SettingsReadTheirUnvaluedDefaultsAlsoWithoutAccessAndAreWrittenOnChange)
{
    using Get = HRESULT (KVRIWFXHealing::*)(int&);
    using Set = HRESULT (KVRIWFXHealing::*)(int);
    struct Row {
        const char* attr;
        Get get;
        Set set;
        // The value the getter must give while nothing is stored, and again when access is
        // blocked.
        int unvalued;
    };
    const Row rows[] = {
        {"CanonicFree", &KVRIWFXHealing::GetCanonicFree, &KVRIWFXHealing::SetCanonicFree, 0},
        {"Continuity", &KVRIWFXHealing::GetContinuity, &KVRIWFXHealing::SetContinuity, 0},
        {"Mode", &KVRIWFXHealing::GetMode, &KVRIWFXHealing::SetMode, 100},
    };
    KVRIWFXHealing* healing = interface_.get();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attr);
        // Since -7 is neither a default nor a value written here, a getter that left the argument
        // alone would be noticed.
        int value = -7;
        EXPECT_EQ((healing->*row.get)(value), S_OK);
        EXPECT_EQ(value, row.unvalued);

        // Clearing the journal and tracing the store come before the two setters, so the count
        // covers just these calls. The first 3 is a change from unvalued and is written; the
        // second equals the stored value and is not.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ((healing->*row.set)(3), S_OK);
        EXPECT_EQ((healing->*row.set)(3), S_OK);
        EXPECT_EQ(WritesOf(row.attr), 1);
        KVRPlatformTest::TraceStore(false);
        EXPECT_EQ((healing->*row.get)(value), S_OK);
        EXPECT_EQ(value, 3);

        KVRPlatformTest::SetRefuseWrites(feature_, row.attr, true);
        // The new value has to differ from the stored 3, because an equal one needs no write and
        // would not meet the refusal.
        EXPECT_EQ((healing->*row.set)(4), E_FAIL);
        KVRPlatformTest::SetRefuseWrites(feature_, row.attr, false);

        KVRPlatformTest::SetNoAttrAccess(feature_, true);
        value = -7;
        EXPECT_EQ((healing->*row.get)(value), S_OK);
        // The default comes back although 3 is stored, and with S_OK, so the result does not show
        // that access was missing.
        EXPECT_EQ(value, row.unvalued);
        EXPECT_EQ((healing->*row.set)(5), E_FAIL);
        KVRPlatformTest::SetNoAttrAccess(feature_, false);
        EXPECT_EQ(KVRPlatformTest::Integer(feature_, row.attr), 3);
    }
}

TEST_F(HealingTest, UnfreezeFailsUnvaluedAndIsWrittenOnlyOnChange)
{
    int value = -7;
    // The getter fails and still sets the argument to 0, unlike the settings above, which succeed
    // with their default.
    EXPECT_EQ(interface_->GetUnfreeze(value), E_FAIL);
    EXPECT_EQ(value, 0) << "unvalued";

    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(interface_->SetUnfreeze(2), S_OK);
    EXPECT_EQ(interface_->SetUnfreeze(2), S_OK);
    EXPECT_EQ(WritesOf("Unfreeze"), 1) << "the second call writes nothing";
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(interface_->GetUnfreeze(value), S_OK);
    EXPECT_EQ(value, 2);

    // A planted 0 gives the same number as the unvalued case, so only the result code tells the
    // two apart.
    PlantInteger(feature_, "Unfreeze", 0);
    value = -7;
    EXPECT_EQ(interface_->GetUnfreeze(value), S_OK) << "a stored 0 is a reading";
    EXPECT_EQ(value, 0);

    KVRPlatformTest::SetRefuseWrites(feature_, "Unfreeze", true);
    EXPECT_EQ(interface_->SetUnfreeze(1), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Unfreeze", false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    value = -7;
    EXPECT_EQ(interface_->GetUnfreeze(value), E_FAIL);
    EXPECT_EQ(value, -7) << "the caller's value stays without access";
    EXPECT_EQ(interface_->SetUnfreeze(1), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    // The planted 0 is still there, so neither failed write of 1 got through.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Unfreeze"), 0);
}

} // namespace

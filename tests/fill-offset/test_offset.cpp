// The offset surface: the offset type over the older "RoughOffset", the suppress mode with its
// boolean view and the faces' activity, the three-state local regularization, the tricky faces, the
// value setters and the reference direction served through the tie.

#include "KVRDictionary.h"
#include "KVRIVXNConceptDirection.h"
#include "KVRIWFXOffset.h"
#include "KVRModuleFixture.h"
#include "KVRRefusedEdit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::Integer;
using KVRPlatformTest::PlantBoolean;
using KVRPlatformTest::PlantInteger;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Exercises the offset interface of one feature by planting attribute values, calling the
// interface, and checking both the returned code and what the store then holds. The feature under
// test and its interface handle are shared members: setup goes through the feature, calls go
// through the handle, so Fresh replaces both together. Switches that withhold access, the
// attribute set or writes stay in force until they are turned off or the feature is replaced.
// Writes are counted from the journal, which means StartCounting has to run before the calls whose
// writes matter.
class OffsetTest : public KVRFeatureFixture<KVRIWFXOffset> {
protected:
    OffsetTest() : KVRFeatureFixture("WFXOffset") {}

    // A new offset in place of the fixture's: the switches of a feature stay with it.
    void Fresh()
    {
        // The handle is taken again from the new feature; otherwise values would be planted on one
        // offset and read through another.
        feature_ = Make(lateType_);
        interface_ = KVR_var<KVRIWFXOffset>(feature_);
    }
    // The value goes in as the number 1 or 0 while the attribute is typed as a boolean.
    void PlantRoughOffset(bool value)
    {
        KVRPlatformTest::PlantDynamic(feature_, "RoughOffset", kvr::schema::ValueClass::Numeric, tk_boolean,
                                      kvr::Value{value ? 1LL : 0LL});
    }
    // Store writes of `attr` on the offset since the journal was cleared.
    int Writes(const std::string& attr) const
    {
        int n = 0;
        // An entry counts only if it is a store write, on this very feature, whose first argument
        // is the attribute name. The check for empty arguments has to come before the first one is
        // read.
        for (const auto& e : KVRPlatformTest::Journal())
            if (e.service == "store.write" && e.subject == KVRIdentity(feature_.get()) && !e.args.empty() &&
                e.args[0] == attr)
                ++n;
        return n;
    }
    void StartCounting()
    {
        // Tracing goes on first and the journal is emptied last, so a test counts from zero from
        // this point.
        KVRPlatformTest::TraceStore(true);
        KVRPlatformTest::ClearJournal();
    }
    // Joins the feature names with single spaces, in list order. A null entry shows as "-", so one
    // that slipped through would be visible in the comparison.
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        // These lists are indexed from 1, so the last valid index is Size() itself.
        for (int i = 1; i <= list.Size(); ++i)
            text +=
                (text.empty() ? "" : " ") + (list[i] ? list[i]->GetFeatureName().str() : std::string("-"));
        return text;
    }
};

// --- offset type ---

TEST_F(OffsetTest, OffsetTypeFallsBackToTheOlderBooleanWhileItIsNotSet)
{
    // An empty optional means that the attribute is not planted at all, which differs from
    // planting -1 or FALSE.
    struct Row {
        const char* what;
        std::optional<int> offsetType;
        std::optional<bool> rough;
        bool noAccess;
        int expected;
    };
    // The newer attribute wins whenever it holds something other than -1. With -1 or no value the
    // older boolean decides, giving 1 for TRUE and 0 for FALSE, and -1 comes back when that is
    // missing too. So -1 with an older TRUE reads 1, while -5 with the same older TRUE stays -5.
    const std::vector<Row> rows = {
        {"2 whatever the older one holds", 2, true, false, 2},
        {"-5 is a value of its own", -5, true, false, -5},
        {"unvalued, older TRUE", {}, true, false, 1},
        {"unvalued, older FALSE", {}, false, false, 0},
        {"unvalued, no older one", {}, {}, false, -1},
        {"-1 counts as not set", -1, true, false, 1},
        {"-1 and nothing older", -1, {}, false, -1},
        {"without access", 2, true, true, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new feature for each row, since values and the access switch of the previous row would
        // otherwise carry over.
        Fresh();
        if (row.offsetType) PlantInteger(feature_, "OffsetType", *row.offsetType);
        if (row.rough) PlantRoughOffset(*row.rough);
        KVRPlatformTest::SetNoAttrAccess(feature_, row.noAccess);
        // 99 is expected in no row, so a getter that returned S_OK without setting the result
        // would be caught.
        int type = 99;
        EXPECT_EQ(interface_->GetOffsetType(type), S_OK);
        EXPECT_EQ(type, row.expected);
    }
}

TEST_F(OffsetTest, TheOlderBooleanIsNeverMigratedSoMinusOneBringsItBack)
{
    PlantRoughOffset(true);
    StartCounting();
    EXPECT_EQ(interface_->SetOffsetType(0), S_OK);
    int type = 99;
    interface_->GetOffsetType(type);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(Writes("RoughOffset"), 0);
    EXPECT_EQ(Integer(feature_, "RoughOffset"), 1) << "still held";

    // Storing -1 makes the type count as not set, so the untouched older TRUE shows through again
    // and the next read gives 1.
    EXPECT_EQ(interface_->SetOffsetType(-1), S_OK);
    interface_->GetOffsetType(type);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(interface_->SetOffsetType(-1), S_OK);
    // Three calls but two writes: 0 and the first -1 each change the stored value, the second -1
    // finds it already there.
    EXPECT_EQ(Writes("OffsetType"), 2) << "written on change only";

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetOffsetType(3), E_FAIL);
}

// --- suppress mode ---

TEST_F(OffsetTest, SuppressModeViewLeavesOutTheBitOfTwo)
{
    struct Row {
        std::optional<int> mode;
        KVRBoolean flag;
    };
    // The flag is TRUE when anything is left after the bit of two is taken out: 2 leaves 0 and
    // reads FALSE, 3 leaves 1 and 6 leaves 4, both TRUE. An unvalued mode reads FALSE.
    const std::vector<Row> rows = {{0, FALSE}, {1, TRUE}, {2, FALSE}, {3, TRUE}, {6, TRUE}, {{}, FALSE}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode.value_or(-99));
        Fresh();
        if (row.mode) PlantInteger(feature_, "SuppressMode", *row.mode);
        // 7 is neither TRUE nor FALSE, which shows that the flag is set even when the mode is
        // unvalued.
        KVRBoolean flag = 7;
        EXPECT_EQ(interface_->GetSuppressModeFlag(flag), S_OK);
        EXPECT_EQ(flag, row.flag);
        int mode = 42;
        // Unlike the flag, the plain getter reports an unvalued mode as a failure and does not
        // touch its argument.
        EXPECT_EQ(interface_->GetSuppressMode(mode), row.mode ? S_OK : E_FAIL);
        EXPECT_EQ(mode, row.mode.value_or(42)) << "left as it was when unvalued";
    }
}

TEST_F(OffsetTest, EveryModeWriteSwitchesTheFacesActivityAnUnchangedOneToo)
{
    // The activity runs opposite to the mode: a stored 1 turns the faces inactive (0), a stored 0
    // turns them active again (1).
    EXPECT_EQ(interface_->SetSuppressModeFlag(TRUE), S_OK);
    EXPECT_EQ(Integer(feature_, "SuppressMode"), 1);
    EXPECT_EQ(Activity(feature_, "TrickyFaces"), 0);
    EXPECT_EQ(interface_->SetSuppressModeFlag(FALSE), S_OK);
    EXPECT_EQ(Integer(feature_, "SuppressMode"), 0);
    EXPECT_EQ(Activity(feature_, "TrickyFaces"), 1);

    // A stored 2 keeps the faces inactive while the view says off.
    EXPECT_EQ(interface_->SetSuppressMode(2), S_OK);
    EXPECT_EQ(Activity(feature_, "TrickyFaces"), 0);
    KVRBoolean flag = TRUE;
    interface_->GetSuppressModeFlag(flag);
    EXPECT_EQ(flag, FALSE);

    // The mode already stored: no mode write, the activity set again.
    KVRPlatformTest::PlantActivity(feature_, "TrickyFaces", 1);
    StartCounting();
    // Taken after the planting, so the difference below covers the setter's call alone.
    const int activityWrites = KVRPlatformTest::ActivityWrites(feature_, "TrickyFaces");
    EXPECT_EQ(interface_->SetSuppressMode(2), S_OK);
    EXPECT_EQ(Writes("SuppressMode"), 0);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature_, "TrickyFaces"), activityWrites + 1);
    EXPECT_EQ(Activity(feature_, "TrickyFaces"), 0);
}

// A refused mode write is the call's failure and leaves the faces' activity as it was; so does the
// flag setter, which answers what the mode setter answers.
TEST_F(OffsetTest, ARefusedModeWriteLeavesTheActivityAsItWas)
{
    // Each row's outer lambda prepares the feature and hands back the edit, its expected result
    // and the attributes to compare. The watched feature is named after Fresh has run, so it is
    // the new one and not the one from the row before.
    const std::vector<KVRRefusedEditRow> rows = {
        {"flag setter, refused mode",
         [&] {
             Fresh();
             // Mode 1 with activity 0 is the matching pair for a suppressed offset. Setting FALSE
             // would have to give 0 and 1, so a change to either attribute would show.
             PlantInteger(feature_, "SuppressMode", 1);
             KVRPlatformTest::PlantActivity(feature_, "TrickyFaces", 0);
             KVRPlatformTest::SetRefuseWrites(feature_, "SuppressMode", true);
             return KVRRefusedEdit{[&] { return interface_->SetSuppressModeFlag(FALSE); },
                                   E_FAIL,
                                   {{feature_, {"SuppressMode", "TrickyFaces"}}}};
         }},
        {"mode setter without access",
         [&] {
             Fresh();
             // The faces start active because a stored mode of 3 would switch them off; a stray
             // activity write is then noticeable.
             KVRPlatformTest::PlantActivity(feature_, "TrickyFaces", 1);
             KVRPlatformTest::SetNoAttrAccess(feature_, true);
             return KVRRefusedEdit{[&] { return interface_->SetSuppressMode(3); },
                                   E_FAIL,
                                   {{feature_, {"SuppressMode", "TrickyFaces"}}}};
         }},
    };
    KVRExpectRefused(container_, rows);
}

// --- local regularization ---

TEST_F(OffsetTest, LocalRegularizationSucceedsExactlyWhenItWritesOrRemoves)
{
    struct Step {
        int mode;
        HRESULT hr;
        int reads; // 0 unvalued, 1 TRUE, 2 FALSE
    };
    // 1 stores TRUE, 0 removes the value, and the other modes tried here act like 2 and store
    // FALSE. Asking for the state already held fails: 7 after 2 gives E_FAIL, but 7 after 1 writes
    // FALSE and reads back 2. Likewise 0 fails once there is nothing left to remove.
    const std::vector<Step> steps = {{1, S_OK, 1},   {1, E_FAIL, 1}, {0, S_OK, 0},
                                     {0, E_FAIL, 0}, {2, S_OK, 2},   {7, E_FAIL, 2},
                                     {1, S_OK, 1},   {7, S_OK, 2},   {-3, E_FAIL, 2}};
    StartCounting();
    int writes = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i << ", mode " << steps[i].mode);
        EXPECT_EQ(interface_->SetLocalRegularization(steps[i].mode), steps[i].hr);
        // A removal is journalled as a store write as well, so the successful step to 0 adds to
        // the count just like a stored value.
        if (steps[i].hr == S_OK) ++writes;
        EXPECT_EQ(Writes("LocalRegularization"), writes) << "nothing written on a failure";
        int read = 9;
        // An unvalued attribute gives E_FAIL together with 0, so the result is set on that path
        // too.
        EXPECT_EQ(interface_->GetLocalRegularization(read), steps[i].reads ? S_OK : E_FAIL);
        EXPECT_EQ(read, steps[i].reads);
    }
}

TEST_F(OffsetTest, LocalRegularizationFailsWithoutAccessKeyOrStore)
{
    // Starts from TRUE so that mode 2 is a real change; were FALSE held already, the setter would
    // fail for that reason alone.
    PlantBoolean(feature_, "LocalRegularization", true);
    KVRPlatformTest::SetRefuseWrites(feature_, "LocalRegularization", true);
    EXPECT_EQ(interface_->SetLocalRegularization(2), E_FAIL) << "the store's refusal";
    KVRPlatformTest::SetRefuseWrites(feature_, "LocalRegularization", false);

    // This switch goes by type and attribute name, not by feature, so it is turned off again
    // before the next case.
    KVRPlatformTest::SetKeyUnresolvable("WFXOffset", "LocalRegularization", true);
    int read = 9;
    EXPECT_EQ(interface_->GetLocalRegularization(read), E_FAIL);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(interface_->SetLocalRegularization(2), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXOffset", "LocalRegularization", false);

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->SetLocalRegularization(2), E_FAIL);
    EXPECT_EQ(interface_->GetLocalRegularization(read), E_FAIL);
    // Access has to be back before the final read, which would otherwise fail whatever the store
    // holds.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    interface_->GetLocalRegularization(read);
    EXPECT_EQ(read, 1) << "nothing changed";
}

// --- tricky faces ---

TEST_F(OffsetTest, TrickyFacesAppendAfterTheCallersAndRemovalsGiveTheStoresResult)
{
    const KVRISpecObject_var f1 = Make("WFXPoint", "F1"), f2 = Make("WFXPoint", "F2");
    EXPECT_EQ(interface_->AddTrickyFace(f1), S_OK);
    // The store now holds three entries in order: F1, a null, F2.
    KVRPlatformTest::PlantObject(feature_, "TrickyFaces", KVRBaseUnknown_var());
    EXPECT_EQ(interface_->AddTrickyFace(f2), S_OK);

    KVRListValKVRISpecObject_var faces;
    faces.Append(Make("WFXPoint", "A"));
    faces.Append(Make("WFXPoint", "B"));
    EXPECT_EQ(interface_->GetTrickyFaces(faces), S_OK);
    EXPECT_EQ(Names(faces), "A B F1 F2") << "not emptied first; the null entry left out";

    // Positions count from 1 over the stored entries, the null included. With three stored, 4 and
    // 0 both fall outside although the getter shows just two faces.
    EXPECT_EQ(interface_->RemoveTrickyFace(4), E_FAIL) << "out of range";
    EXPECT_EQ(interface_->RemoveTrickyFace(0), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "TrickyFaces"), 3);
    // Removing F1 leaves the null and F2. The getter therefore names F2 alone, while the stored
    // count at the end is still 2.
    EXPECT_EQ(interface_->RemoveTrickyFace(1), S_OK);
    KVRListValKVRISpecObject_var left;
    interface_->GetTrickyFaces(left);
    EXPECT_EQ(Names(left), "F2");

    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(interface_->RemoveTrickyFace(1), E_FAIL);
    EXPECT_EQ(interface_->AddTrickyFace(f1), E_FAIL);
    KVRListValKVRISpecObject_var none;
    // Without access the getter succeeds with nothing appended, whereas adding and removing fail;
    // an empty list is no proof that the offset has no faces.
    EXPECT_EQ(interface_->GetTrickyFaces(none), S_OK);
    EXPECT_EQ(none.Size(), 0);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "TrickyFaces"), 2);
}

// --- element, orientation, length and precision ---

TEST_F(OffsetTest, OrientationIsKeptWhenUnvaluedAndWrittenOnChange)
{
    KVRBoolean side = 7;
    EXPECT_EQ(interface_->GetOrientation(side), S_OK);
    EXPECT_EQ(side, 7) << "left as it was";
    StartCounting();
    EXPECT_EQ(interface_->SetOrientation(FALSE), S_OK) << "an unvalued attribute is written";
    EXPECT_EQ(interface_->SetOrientation(FALSE), S_OK);
    // The first FALSE is written because unvalued is not the same as FALSE; the second finds the
    // same value and writes nothing.
    EXPECT_EQ(Writes("Orientation"), 1);
    interface_->GetOrientation(side);
    EXPECT_EQ(side, FALSE);

    KVRPlatformTest::SetRefuseWrites(feature_, "Orientation", true);
    // TRUE is used because FALSE is held: an unchanged value would skip the write and never meet
    // the refusal.
    EXPECT_EQ(interface_->SetOrientation(TRUE), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "Orientation", false);
    KVRPlatformTest::SetKeyUnresolvable("WFXOffset", "Orientation", true);
    EXPECT_EQ(interface_->SetOrientation(TRUE), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXOffset", "Orientation", false);
    interface_->GetOrientation(side);
    EXPECT_EQ(side, FALSE);
}

// Length and precision alike: a literal made where none is held, the held one updated, the
// store's refusal passed on; the value read back through the attribute set.
TEST_F(OffsetTest, ValueSettersMakeOrUpdateTheParameterAndPassTheStoresRefusalOn)
{
    // Member pointers let one test body run for both attributes.
    struct Dimension {
        const char* attr;
        HRESULT (KVRIWFXOffset::*setValue)(double);
        HRESULT (KVRIWFXOffset::*getValue)(double&);
        HRESULT (KVRIWFXOffset::*getParameter)(KVRIKpvParm_var&);
    };
    const std::vector<Dimension> dimensions = {
        {"Length", &KVRIWFXOffset::SetLengthValue, &KVRIWFXOffset::GetLengthValue, &KVRIWFXOffset::GetLength},
        {"Precision", &KVRIWFXOffset::SetPrecisionValue, &KVRIWFXOffset::GetPrecisionValue,
         &KVRIWFXOffset::GetPrecision},
    };
    for (const auto& d : dimensions) {
        SCOPED_TRACE(d.attr);
        Fresh();
        // The member pointers are applied to a plain pointer; it stays good for this pass because
        // interface_ is not replaced until the next Fresh.
        KVRIWFXOffset* o = interface_.get();
        KVRIKpvParm_var parameter;
        EXPECT_EQ((o->*d.getParameter)(parameter), S_OK);
        // No parameter held is a success with a null handle, so callers have to test the handle
        // and not the result code.
        EXPECT_FALSE(parameter);

        EXPECT_EQ((o->*d.setValue)(4.0), S_OK);
        ASSERT_EQ((o->*d.getParameter)(parameter), S_OK);
        ASSERT_TRUE(parameter) << "a literal made";
        EXPECT_EQ((o->*d.setValue)(6.0), S_OK);
        KVRIKpvParm_var again;
        (o->*d.getParameter)(again);
        EXPECT_EQ(again, parameter) << "the held one updated";
        double value = 0;
        EXPECT_EQ((o->*d.getValue)(value), S_OK);
        EXPECT_EQ(value, 6.0);

        KVRPlatformTest::SetRefuseWrites(feature_, d.attr, true);
        // A second offset is needed here: the first already holds a literal and would take the
        // update path, while this one has to store a new one.
        const KVRISpecObject_var other = Make("WFXOffset");
        const KVR_var<KVRIWFXOffset> fresh(other);
        KVRPlatformTest::SetRefuseWrites(other, d.attr, true);
        EXPECT_EQ((fresh.get()->*d.setValue)(5.0), E_FAIL) << "no literal can be stored";
        EXPECT_EQ(StateOf(other, d.attr), State::Unvalued);

        KVRPlatformTest::SetNoAttrSet(feature_, true);
        EXPECT_EQ((o->*d.setValue)(5.0), E_FAIL);
        // 3.0 is neither the held 6.0 nor the rejected 5.0. The getter answers S_OK without
        // setting it, so the code alone does not tell that a value was read.
        value = 3.0;
        EXPECT_EQ((o->*d.getValue)(value), S_OK);
        EXPECT_EQ(value, 3.0) << "left as it was without attribute set";
        KVRPlatformTest::SetNoAttrSet(feature_, false);
        (o->*d.getValue)(value);
        EXPECT_EQ(value, 6.0);
    }
}

TEST_F(OffsetTest, ElementAndParametersAreWrittenAsGiven)
{
    const KVRISpecObject_var element = Make("WFXPoint", "E");
    // Starts out non-null so that the getter's clearing of its argument can be seen.
    KVRISpecObject_var read = Make("WFXPoint", "stale");
    EXPECT_EQ(interface_->GetOffset(read), S_OK);
    EXPECT_FALSE(read) << "cleared";
    EXPECT_EQ(interface_->SetOffset(element), S_OK);
    interface_->GetOffset(read);
    EXPECT_EQ(read, element);
    EXPECT_EQ(interface_->SetPrecision(KVRIKpvParm_var()), S_OK) << "a null goes to the store as it comes";
    // A stored null is a state of its own, distinct from an attribute that was never valued.
    EXPECT_EQ(StateOf(feature_, "Precision"), State::ValuedNull);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(interface_->SetOffset(KVRISpecObject_var()), E_FAIL);
    EXPECT_EQ(interface_->SetLength(KVRIKpvParm_var()), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    // The handle still holds the element from the read above, so the null afterwards comes from
    // this call.
    EXPECT_EQ(interface_->GetOffset(read), S_OK);
    EXPECT_FALSE(read);
}

// --- the reference direction through the tie ---

TEST_F(OffsetTest, ReferenceDirectionThroughOneTieWhileItLives)
{
    KVRIVXNConceptDirection_var refDir(feature_);
    ASSERT_TRUE(refDir);
    EXPECT_EQ(KVRIVXNConceptDirection_var(feature_).get(), refDir.get()) << "the live tie again";
    EXPECT_EQ(refDir->GetMetaObject()->GetTypeOfClass(), TypeOfClass_Tie);
    EXPECT_STREQ(refDir->IsA(), "KVRIVXNConceptDirection");

    const KVRIWFXDirection_var direction(Make("WFXDirection", "D"));
    ASSERT_TRUE(direction);
    EXPECT_EQ(refDir->SetRefDir(direction), S_OK);
    KVRIWFXDirection_var read;
    EXPECT_EQ(refDir->GetRefDir(read), S_OK);
    EXPECT_EQ(read, direction);

    // What RefDir holds is no direction: a null handle.
    KVRPlatformTest::PlantObject(feature_, "RefDir", KVRBaseUnknown_var(Make("WFXPoint", "P")));
    // The handle still holds the direction read before; the wrong kind of object is no failure,
    // but it does empty the handle.
    EXPECT_EQ(refDir->GetRefDir(read), S_OK);
    EXPECT_FALSE(read);

    KVRPlatformTest::SetNoAttrSet(feature_, true);
    EXPECT_EQ(refDir->SetRefDir(direction), E_FAIL);
    KVRPlatformTest::SetNoAttrSet(feature_, false);
    KVRPlatformTest::SetRefuseWrites(feature_, "RefDir", true);
    EXPECT_EQ(refDir->SetRefDir(direction), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(feature_, "RefDir", false);

    // One class behind both rows; a released tie is built anew.
    const KVRMetaClass* classes[2] = {nullptr, nullptr};
    // Slot 0 takes the row for KVRIWFXOffset, slot 1 a row for another interface of the same
    // class. Comparing the pointers demands one shared meta object; if the second row were absent,
    // its slot would stay null and the comparison would fail.
    for (const auto& row : kvr::DictionaryRows()) {
        if (std::string(row.classMeta->ClassName()) != "KVRWFXOffsetExt") continue;
        classes[std::string(row.interfaceMeta->ClassName()) == "KVRIWFXOffset" ? 0 : 1] = row.classMeta;
    }
    ASSERT_TRUE(classes[0]);
    EXPECT_EQ(classes[0], classes[1]);
    // Counted while refDir still holds the tie. Dropping refDir lowers the count by one, so no
    // other handle keeps the tie alive, and asking the feature again brings the count back.
    const long live = KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie);
    refDir = nullptr;
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie), live - 1);
    refDir = KVRIVXNConceptDirection_var(feature_);
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Tie), live);
}

} // namespace

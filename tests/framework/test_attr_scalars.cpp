// Scalar getters and setters with every default, result and setter mark, against valued, unvalued
// and faulty attributes; and the exception frame around the access query.

#include "test_attr_support.h"

#include <optional>
#include <vector>

namespace {

using namespace KVRPylAttr;
using KVRPlatformTest::State;

// Runs integer, boolean and real accessors through tables in which a row combines marks, a stored
// value and a fault. Each row makes a new feature, plants the value if there is one, arms the
// fault, binds and calls, then compares the result, the output and, for setters, the number of
// writes. Getter marks settle two separate matters, what the output holds when nothing is read and
// which situations count as failure. Setter marks decide whether an equal value is written again
// and how a null key is treated. The last test checks the kinds together when the access query
// throws.
class FrameworkAttrIntegerGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrBooleanGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrRealGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrIntegerSetterTest : public FrameworkAttrFixture {};
class FrameworkAttrBooleanSetterTest : public FrameworkAttrFixture {};
class FrameworkAttrRealSetterTest : public FrameworkAttrFixture {};
class FrameworkAttrFrameTest : public FrameworkAttrFixture {};

// An empty planted field means never set, which differs from a planted 0 or FALSE. The expected
// field is what the output holds after the call, and it is checked on failure too.
template <class T> struct GetterRow {
    const char* what;
    Marks marks;
    std::optional<T> planted;
    Fault fault;
    T expected;
    HRESULT hr;
};

TEST_F(FrameworkAttrIntegerGetterTest, MarksTable)
{
    // 7 differs from the planted 5, the default 3 and the cleared 0, so the output shows which of
    // the four sources it came from.
    constexpr int kCaller = 7;
    // Without marks an integer that cannot be read becomes 0 with S_OK. Marks joined with | act
    // independently: Keeps with EFailUnlessRead leaves 7 and still returns E_FAIL. A null key is
    // not a lack of access, so EFailWithoutAccess alone returns S_OK for it and NullKeyFails must
    // be added to get E_FAIL. A stored 0 counts as a value, so Keeps does not hold on to 7 there.
    const std::vector<GetterRow<int>> rows = {
        {"plain, valued", {}, 5, Fault::None, 5, S_OK},
        {"plain, never set", {}, {}, Fault::None, 0, S_OK},
        {"plain, no access", {}, {}, Fault::NoAccess, 0, S_OK},
        {"plain, query throws", {}, 5, Fault::AccessThrows, 0, S_OK},
        {"plain, null key", {}, 5, Fault::NullKey, 0, S_OK},
        {"keeps, never set", Keeps(), {}, Fault::None, kCaller, S_OK},
        {"keeps, no access", Keeps(), 5, Fault::NoAccess, kCaller, S_OK},
        {"keeps, valued 0", Keeps(), 0, Fault::None, 0, S_OK},
        {"clears, never set", Clears(), {}, Fault::None, 0, S_OK},
        {"defaults to 3, never set", DefaultsTo(3), {}, Fault::None, 3, S_OK},
        {"defaults to 3, valued", DefaultsTo(3), 5, Fault::None, 5, S_OK},
        {"always S_OK, no access", AlwaysSOK(), {}, Fault::NoAccess, 0, S_OK},
        {"E_FAIL without access, no access", EFailWithoutAccess(), {}, Fault::NoAccess, 0, E_FAIL},
        {"E_FAIL without access, never set", EFailWithoutAccess(), {}, Fault::None, 0, S_OK},
        {"E_FAIL without access, null key passed on", EFailWithoutAccess(), 5, Fault::NullKey, 0, S_OK},
        {"E_FAIL without access, null key fails", EFailWithoutAccess() | NullKeyFails(), 5, Fault::NullKey, 0,
         E_FAIL},
        {"E_FAIL unless read, never set", EFailUnlessRead(), {}, Fault::None, 0, E_FAIL},
        {"E_FAIL unless read, no access", EFailUnlessRead(), 5, Fault::NoAccess, 0, E_FAIL},
        {"E_FAIL unless read, valued", EFailUnlessRead(), 5, Fault::None, 5, S_OK},
        {"keeps, E_FAIL unless read", Keeps() | EFailUnlessRead(), {}, Fault::None, kCaller, E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        // Planting does not show in StoreWrites: valued rows plant after NextRow and still expect
        // 0 writes below.
        if (row.planted) KVRPlatformTest::PlantInteger(feature, "Type", *row.planted);
        Arm(feature, row.fault, "WFXTranslate", "Type");
        const auto ext = Bind(feature);

        int out = kCaller;
        EXPECT_EQ(GetInteger(ext.get(), WFX_KEY(Translate, Type), out, row.marks), row.hr);
        EXPECT_EQ(out, row.expected);
        EXPECT_EQ(StoreWrites(), 0) << "a getter writes nothing";
    }
}

TEST_F(FrameworkAttrBooleanGetterTest, MarksTable)
{
    constexpr unsigned char kCaller = 2; // neither TRUE nor FALSE, so every write shows
    // A stored FALSE must win over a default of TRUE, which separates "never set" from "set to
    // FALSE". The no-access row with the same default plants FALSE and expects TRUE, so the
    // default also covers a value that cannot be reached.
    const std::vector<GetterRow<unsigned char>> rows = {
        {"plain, valued TRUE", {}, TRUE, Fault::None, TRUE, S_OK},
        {"plain, never set", {}, {}, Fault::None, FALSE, S_OK},
        {"plain, no access", {}, TRUE, Fault::NoAccess, FALSE, S_OK},
        {"defaults to TRUE, never set", DefaultsTo(TRUE), {}, Fault::None, TRUE, S_OK},
        {"defaults to TRUE, valued FALSE", DefaultsTo(TRUE), FALSE, Fault::None, FALSE, S_OK},
        {"defaults to TRUE, no access", DefaultsTo(TRUE), FALSE, Fault::NoAccess, TRUE, S_OK},
        {"keeps, never set", Keeps(), {}, Fault::None, kCaller, S_OK},
        {"E_FAIL without access, no access", EFailWithoutAccess(), {}, Fault::NoAccess, FALSE, E_FAIL},
        {"E_FAIL unless read, never set", EFailUnlessRead(), {}, Fault::None, FALSE, E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        // The rows hold the platform's unsigned char boolean, while planting takes a bool.
        if (row.planted) KVRPlatformTest::PlantBoolean(feature, "CreationMode", *row.planted != 0);
        Arm(feature, row.fault, "WFXTransfo", "CreationMode");
        const auto ext = Bind(feature);

        unsigned char out = kCaller;
        EXPECT_EQ(GetBoolean(ext.get(), WFX_KEY(Transfo, CreationMode), out, row.marks), row.hr);
        EXPECT_EQ(out, row.expected);
    }
}

TEST_F(FrameworkAttrRealGetterTest, MarksTableAndIndex)
{
    constexpr double kCaller = 7.5;
    // Reals differ from integers and booleans here: with no marks the caller's 7.5 survives when
    // nothing is read, and Clears is needed to get 0.0. EFailUnlessRead changes the result alone,
    // so the output is still 7.5.
    const std::vector<GetterRow<double>> rows = {
        {"plain, valued", {}, 2.5, Fault::None, 2.5, S_OK},
        {"plain keeps, never set", {}, {}, Fault::None, kCaller, S_OK},
        {"plain keeps, no access", {}, 2.5, Fault::NoAccess, kCaller, S_OK},
        {"clears, never set", Clears(), {}, Fault::None, 0.0, S_OK},
        {"defaults to 1.5, never set", DefaultsTo(1.5), {}, Fault::None, 1.5, S_OK},
        {"E_FAIL unless read, never set", EFailUnlessRead(), {}, Fault::None, kCaller, E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make(kTestAttrLateType);
        if (row.planted) KVRPlatformTest::PlantReal(feature, "Scale", *row.planted);
        Arm(feature, row.fault, kTestAttrLateType, "Scale");
        const auto ext = Bind(feature);

        double out = kCaller;
        EXPECT_EQ(GetReal(ext.get(), TestAttrScaleKey(), out, row.marks), row.hr);
        // Exact comparison is fine because the values are only copied, never computed, and 2.5,
        // 1.5 and 7.5 have exact binary forms.
        EXPECT_EQ(out, row.expected);
    }

    const auto feature = Make(kTestAttrLateType);
    // Planting three times builds a list of three entries, as each call adds one.
    for (const double v : {1.0, 2.0, 3.0})
        KVRPlatformTest::PlantReal(feature, "Coords", v);
    const auto ext = Bind(feature);
    double out = 0;
    // Index 2 must give the second entry, 2.0. Counting from zero would give 3.0, and ignoring the
    // index would most likely give the first entry, 1.0.
    EXPECT_EQ(GetReal(ext.get(), TestAttrCoordsKey(), out, {}, 2), S_OK);
    EXPECT_EQ(out, 2.0) << "the index addresses the list entry";
}

// The writes field counts writes that the store accepted, so a refused one is expected as 0 along
// with E_FAIL.
template <class T> struct SetterRow {
    const char* what;
    Marks marks;
    std::optional<T> planted;
    Fault fault;
    T value;
    HRESULT hr;
    int writes;
};

TEST_F(FrameworkAttrIntegerSetterTest, MarksTable)
{
    // A write is skipped only when the attribute is valued and equal. Setting 0 on a never-set
    // attribute therefore writes once, although the plain getter would read 0 there already. A
    // skipped write is a success, so 3 over 3 gives S_OK with 0 writes, and WritesAlways turns
    // that into 1. A null key ends in E_FAIL with or without NullKeyFails, once through the
    // store's refusal and once through the mark.
    const std::vector<SetterRow<int>> rows = {
        {"the stored value", {}, 3, Fault::None, 3, S_OK, 0},
        {"another value", {}, 3, Fault::None, 4, S_OK, 1},
        {"0 on a never-set attribute", {}, {}, Fault::None, 0, S_OK, 1},
        {"no access", {}, 3, Fault::NoAccess, 4, E_FAIL, 0},
        {"query throws", {}, 3, Fault::AccessThrows, 4, E_FAIL, 0},
        {"null key passed on, the store refuses", {}, 3, Fault::NullKey, 4, E_FAIL, 0},
        {"null key fails", NullKeyFails(), 3, Fault::NullKey, 4, E_FAIL, 0},
        {"writes always, the stored value", WritesAlways(), 3, Fault::None, 3, S_OK, 1},
        {"refused write", {}, 3, Fault::RefusedWrites, 4, E_FAIL, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        if (row.planted) KVRPlatformTest::PlantInteger(feature, "Type", *row.planted);
        Arm(feature, row.fault, "WFXTranslate", "Type");
        const auto ext = Bind(feature);

        EXPECT_EQ(SetInteger(ext.get(), WFX_KEY(Translate, Type), row.value, row.marks), row.hr);
        EXPECT_EQ(StoreWrites(), row.writes);
        // The state is checked beside the number so that writing 0 to a never-set attribute has to
        // leave it valued. Rows without a write are covered by the count alone.
        if (row.writes) {
            EXPECT_EQ(KVRPlatformTest::StateOf(feature, "Type"), State::Valued);
            EXPECT_EQ(KVRPlatformTest::Integer(feature, "Type"), row.value);
        }
    }
}

TEST_F(FrameworkAttrBooleanSetterTest, MarksTable)
{
    // The same skipping rule holds for booleans: FALSE on a never-set attribute is written,
    // because unset is not the same as FALSE. Fault rows plant FALSE and set TRUE, so the values
    // differ and an equal value cannot explain the missing write.
    const std::vector<SetterRow<unsigned char>> rows = {
        {"the stored value", {}, TRUE, Fault::None, TRUE, S_OK, 0},
        {"another value", {}, TRUE, Fault::None, FALSE, S_OK, 1},
        {"FALSE on a never-set attribute", {}, {}, Fault::None, FALSE, S_OK, 1},
        {"no access", {}, FALSE, Fault::NoAccess, TRUE, E_FAIL, 0},
        {"query throws", {}, FALSE, Fault::AccessThrows, TRUE, E_FAIL, 0},
        {"null key", {}, FALSE, Fault::NullKey, TRUE, E_FAIL, 0},
        {"writes always, the stored value", WritesAlways(), TRUE, Fault::None, TRUE, S_OK, 1},
        {"refused write", {}, FALSE, Fault::RefusedWrites, TRUE, E_FAIL, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        if (row.planted) KVRPlatformTest::PlantBoolean(feature, "CreationMode", *row.planted != 0);
        Arm(feature, row.fault, "WFXTransfo", "CreationMode");
        const auto ext = Bind(feature);

        EXPECT_EQ(SetBoolean(ext.get(), WFX_KEY(Transfo, CreationMode), row.value, row.marks), row.hr);
        EXPECT_EQ(StoreWrites(), row.writes);
        if (row.writes) {
            EXPECT_EQ(KVRPlatformTest::Integer(feature, "CreationMode"), row.value);
        }
    }
}

TEST_F(FrameworkAttrRealSetterTest, WritesAlwaysAtItsIndex)
{
    // No row carries a mark, yet storing 2.5 over 2.5 counts one write. The real setter does not
    // compare first, unlike the integer and boolean setters.
    const std::vector<SetterRow<double>> rows = {
        {"the stored value", {}, 2.5, Fault::None, 2.5, S_OK, 1},
        {"never set", {}, {}, Fault::None, 1.5, S_OK, 1},
        {"no access", {}, 2.5, Fault::NoAccess, 1.5, E_FAIL, 0},
        {"refused write", {}, 2.5, Fault::RefusedWrites, 1.5, E_FAIL, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make(kTestAttrLateType);
        if (row.planted) KVRPlatformTest::PlantReal(feature, "Scale", *row.planted);
        Arm(feature, row.fault, kTestAttrLateType, "Scale");
        const auto ext = Bind(feature);

        EXPECT_EQ(SetReal(ext.get(), TestAttrScaleKey(), row.value, row.marks), row.hr);
        EXPECT_EQ(StoreWrites(), row.writes);
        if (row.writes) {
            EXPECT_EQ(KVRPlatformTest::Real(feature, "Scale"), row.value);
        }
    }

    const auto feature = Make(kTestAttrLateType);
    for (const double v : {1.0, 2.0, 3.0})
        KVRPlatformTest::PlantReal(feature, "Coords", v);
    const auto ext = Bind(feature);
    // The count stays at 3 and entry 2 becomes 9.0, so an indexed set replaces the entry and
    // neither inserts nor appends.
    EXPECT_EQ(SetReal(ext.get(), TestAttrCoordsKey(), 9.0, {}, 2), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature, "Coords"), 3);
    EXPECT_EQ(KVRPlatformTest::Real(feature, "Coords", 2), 9.0);
}

// The query's platform error is caught and flushed inside the accessor: every kind then behaves as
// without access, and the error object does not outlive the call.
TEST_F(FrameworkAttrFrameTest, PlatformErrorInTheQueryReadsAsNoAccess)
{
    // The planted 5 gives the getter something to find and lets the end of the test show that the
    // failed setter changed nothing.
    const auto feature = Make("WFXTranslate");
    KVRPlatformTest::PlantInteger(feature, "Type", 5);
    KVRPlatformTest::SetAttrAccessThrows(feature, true);
    const auto ext = Bind(feature);
    // The baseline is taken after the setup and before the first accessor call, so any error
    // object left by the calls below raises the count.
    const long errors = KVRPlatformTest::LiveObjects(KVRLiveCategory::Error);

    EXPECT_FALSE(Access(ext.get()));
    int type = 7;
    // The mark is needed to see the failure, since a plain integer getter answers S_OK with 0 when
    // the query throws.
    EXPECT_EQ(GetInteger(ext.get(), WFX_KEY(Translate, Type), type, EFailWithoutAccess()), E_FAIL);
    // 4 differs from the stored 5, so the setter has a reason to write and cannot succeed by
    // skipping an equal value.
    EXPECT_EQ(SetInteger(ext.get(), WFX_KEY(Translate, Type), 4), E_FAIL);
    EXPECT_EQ(SetFeature(ext.get(), WFX_KEY(Translate, FirstPoint), Make("WFXPoint")), E_FAIL);
    KVRListValKVRISpecObject_var list;
    // List getters have no failure for missing access, so S_OK is the right answer here while the
    // setters around it return E_FAIL.
    EXPECT_EQ(GetList(ext.get(), WFX_KEY(Translate, FirstPoint), list), S_OK);
    EXPECT_FALSE(IsActive(ext.get(), WFX_KEY(Translate, Type)));

    // All the calls above are covered by this one comparison, so a leak in any of them shows here
    // but not which one caused it.
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Error), errors);
    EXPECT_EQ(KVRPlatformTest::Integer(feature, "Type"), 5);
    EXPECT_EQ(StoreWrites(), 0);
}

} // namespace

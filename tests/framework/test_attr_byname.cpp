// By-name access: through the tool kit (its result passed on, typed handles cleared and cast), the
// write-on-change integer setter, and the boolean pair that takes the name through the access.

#include "test_attr_support.h"

#include <optional>
#include <vector>

namespace {

using namespace KVRPylAttr;

// Checks the by-name getters and setters against attributes that are valued, never set, or unknown
// to the tool kit. Each table row makes new features, plants or blocks what it needs, binds an
// extension and compares the result, the caller's variable and the store. The orientation tests
// cover both the free getter and the extension's own pair, whose setter compares before it writes.
// The boolean pair is tested apart, because its failures come from the access and not from the
// tool kit.
class FrameworkAttrByNameGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrByNameSetterTest : public FrameworkAttrFixture {};
class FrameworkAttrBooleanByNameTest : public FrameworkAttrFixture {};

// Unvalued means the name is known but nothing was planted under it; Absent means the tool kit
// does not find the name at all.
enum class Held { Absent, Unvalued, Valued };

TEST_F(FrameworkAttrByNameGetterTest, ToolKitResultAndTheCallersValue)
{
    struct Row {
        const char* what;
        Held held;
        // The results differ for a name never set: the integer and list getters succeed, while the
        // feature getter fails.
        HRESULT integer, feature, list;
    };
    const std::vector<Row> rows = {
        {"valued", Held::Valued, S_OK, S_OK, S_OK},
        {"never set", Held::Unvalued, S_OK, E_FAIL, S_OK},
        {"absent name", Held::Absent, E_FAIL, E_FAIL, E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto orient = Make("WFXOrient");
        const auto affinity = Make("WFXAffinity");
        const auto point = Make("WFXPoint");
        if (row.held == Held::Valued) {
            KVRPlatformTest::PlantInteger(orient, "Orientation", -1);
            KVRPlatformTest::PlantObject(orient, "RefPoint", KVRBaseUnknown_var(point));
            KVRPlatformTest::PlantObject(affinity, "Ratio", KVRBaseUnknown_var(point));
        }
        // Absence is set by name and not per feature, so the one loop covers both orient and
        // affinity.
        if (row.held == Held::Absent) {
            for (const char* name : {"Orientation", "RefPoint", "Ratio"})
                KVRPlatformTest::SetToolKitNameAbsent(name, true);
        }
        const auto ext = Bind(orient);
        const bool valued = row.held == Held::Valued;

        // 7 is never stored here. For the name never set the call returns S_OK and still leaves 7,
        // so success alone does not tell a caller that the integer was written.
        int integer = 7;
        EXPECT_EQ(GetIntegerByName(ext.get(), "Orientation", integer), row.integer);
        EXPECT_EQ(integer, valued ? -1 : 7) << "the tool kit writes only what it reads";

        // Starts as another feature, so a null afterwards shows that the handle was cleared even
        // though the call failed.
        KVRISpecObject_var feature = affinity;
        EXPECT_EQ(GetFeatureByName(ext.get(), "RefPoint", feature), row.feature);
        EXPECT_EQ(feature, valued ? point : nullptr) << "cleared on entry";

        // The result is that of the feature read, not of the cast: with a point stored it is S_OK
        // and the typed handle is null. A caller has to test the handle as well.
        KVRIKpvParm_var typed;
        EXPECT_EQ(GetFeatureByName(ext.get(), "RefPoint", typed), row.feature);
        EXPECT_FALSE(typed) << "a point is no parameter";

        KVRListValKVRISpecObject_var list;
        EXPECT_EQ(GetListByName(Bind(affinity).get(), "Ratio", list), row.list);
        EXPECT_EQ(list.Size(), valued ? 1 : 0);
    }
}

TEST_F(FrameworkAttrByNameSetterTest, ToolKitResultIsTheSettersResult)
{
    struct Row {
        const char* what;
        bool absent;
        bool refused;
        HRESULT hr;
    };
    const std::vector<Row> rows = {
        {"present", false, false, S_OK},
        {"absent name", true, false, E_FAIL},
        {"refused write", false, true, E_FAIL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto orient = Make("WFXOrient");
        const auto point = Make("WFXPoint");
        for (const char* name : {"Orientation", "RefPoint"}) {
            if (row.absent) KVRPlatformTest::SetToolKitNameAbsent(name, true);
            if (row.refused) KVRPlatformTest::SetRefuseWrites(orient, name, true);
        }
        const auto ext = Bind(orient);

        EXPECT_EQ(SetIntegerByName(ext.get(), "Orientation", -1), row.hr);
        EXPECT_EQ(SetFeatureByName(ext.get(), "RefPoint", point), row.hr);
        const bool wrote = row.hr == S_OK;
        // One write for each of the two setters. The count starts afresh with each row, so a
        // failing row must show 0.
        EXPECT_EQ(StoreWrites(), wrote ? 2 : 0);
        EXPECT_EQ(KVRPlatformTest::Integer(orient, "Orientation"), wrote ? -1 : 0);
        EXPECT_EQ(KVRPlatformTest::Object(orient, "RefPoint"), wrote ? point : nullptr);
    }
}

// The orientation getter reads +1 when nothing is stored, so +1 on a never-set attribute is no change.
TEST_F(FrameworkAttrByNameSetterTest, OnChangeWritesOnlyWhatTheGetterDoesNotRead)
{
    struct Row {
        std::optional<int> planted;
        int value;
        int writes;
    };
    // An orientation never set reads 1, so setting 1 writes nothing and setting -1 writes once.
    // With -1 planted it is the other way round: -1 is no change and 1 is written.
    const std::vector<Row> rows = {{{}, 1, 0}, {{}, -1, 1}, {-1, -1, 0}, {-1, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "planted " << row.planted.value_or(0) << ", value " << row.value);
        NextRow();
        const auto orient = Make("WFXOrient");
        if (row.planted) KVRPlatformTest::PlantInteger(orient, "Orientation", *row.planted);
        const auto ext = Bind(orient);

        // Returns S_OK whether or not it wrote; a skipped write is no failure.
        EXPECT_EQ(ext->SetOrientation(row.value), S_OK);
        EXPECT_EQ(StoreWrites(), row.writes);
        int read = 0;
        EXPECT_EQ(ext->GetOrientation(read), S_OK);
        EXPECT_EQ(read, row.value);
    }
}

// Only an exact -1 turns the orientation over; whatever else is stored, or nothing, reads +1.
TEST_F(FrameworkAttrByNameGetterTest, OrientationByNameReadsMinusOneOnlyWhenStoredSo)
{
    struct Row {
        const char* what;
        Held held;
        // For the absent name -1 is planted all the same, so the expected 1 shows that the stored
        // value was not used.
        int stored;
        HRESULT hr;
        int orientation;
    };
    const std::vector<Row> rows = {
        {"-1", Held::Valued, -1, S_OK, -1},        {"0", Held::Valued, 0, S_OK, 1},
        {"1", Held::Valued, 1, S_OK, 1},           {"5", Held::Valued, 5, S_OK, 1},
        {"never set", Held::Unvalued, 0, S_OK, 1}, {"absent name", Held::Absent, -1, E_FAIL, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto orient = Make("WFXOrient");
        if (row.held != Held::Unvalued) KVRPlatformTest::PlantInteger(orient, "Orientation", row.stored);
        if (row.held == Held::Absent) KVRPlatformTest::SetToolKitNameAbsent("Orientation", true);
        const auto ext = Bind(orient);

        // Unlike the plain integer getter, this one overwrites the caller's value in each row: 7
        // becomes 1 even when the call returns E_FAIL.
        int orientation = 7;
        EXPECT_EQ(GetOrientationByName(ext.get(), "Orientation", orientation), row.hr);
        EXPECT_EQ(orientation, row.orientation);
        EXPECT_EQ(StoreWrites(), 0);
    }
}

TEST_F(FrameworkAttrBooleanByNameTest, NameGoesThroughTheAccess)
{
    const auto feature = Make("WFXTranslate");
    const auto ext = Bind(feature);
    // The getter returns the boolean itself and has no result to report, so an attribute never set
    // and a stored false look the same.
    EXPECT_EQ(GetBooleanByName(ext.get(), "CreationMode"), FALSE);
    EXPECT_EQ(SetBooleanByName(ext.get(), "CreationMode", TRUE), S_OK);
    EXPECT_EQ(GetBooleanByName(ext.get(), "CreationMode"), TRUE);
    EXPECT_EQ(KVRPlatformTest::Integer(feature, "CreationMode"), 1);
    EXPECT_EQ(SetBooleanByName(ext.get(), "TestAttrMisspelt", TRUE), E_FAIL) << "the access's result";

    // The stored 1 now reads FALSE and can't be changed. Callers can't tell missing access from a
    // false flag by the getter; the setter's E_FAIL does show it.
    KVRPlatformTest::SetNoAttrAccess(feature, true);
    EXPECT_EQ(GetBooleanByName(ext.get(), "CreationMode"), FALSE);
    EXPECT_EQ(SetBooleanByName(ext.get(), "CreationMode", FALSE), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Integer(feature, "CreationMode"), 1);
}

} // namespace

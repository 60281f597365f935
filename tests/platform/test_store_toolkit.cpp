// The by-name tool kit: absent, declared-but-unvalued and valued attributes for every getter, writes
// that reach the keyed slot, appends on lists, and the refusals that keep misspelt names out.

#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRWFXKeyToolKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using TK = KVRWFXKeyToolKit;

constexpr const char* kType = "TestStoreToolKit";

void DeclareToolKitType()
{
    // Target and Targets share a class and differ in the list flag, which decides whether a second
    // SetAttrSpecObject replaces the first object or appends to it.
    KVRPlatformTest::DeclareLateType(kType, "WFXGeom",
                                     {AttrDecl{"Count", AttrClass::Int, false, false, 1, ""},
                                      AttrDecl{"Label", AttrClass::Str, false, false, 1, ""},
                                      AttrDecl{"Target", AttrClass::Obj, false, false, 1, ""},
                                      AttrDecl{"Targets", AttrClass::Obj, true, false, 1, ""}});
}

// Holds one feature of the declared type and three distinct objects, so that a handle read back
// can be told from the one put in beforehand.
class StoreToolKitTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        DeclareToolKitType();
        feature_ = Make(kType);
        a_ = Make("WFXPoint");
        b_ = Make("WFXPoint");
        preset_ = Make("WFXLine");
    }
    void TearDown() override
    {
        // All four handles are let go before the base fixture shuts down, since the fixture object
        // itself outlives TearDown.
        feature_ = a_ = b_ = preset_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    // The tool kit takes the base handle, so the typed member is converted at each call.
    KVRBaseUnknown_var Feature() const { return KVRBaseUnknown_var(feature_); }

    KVRISpecObject_var feature_;
    KVRISpecObject_var a_;
    KVRISpecObject_var b_;
    KVRISpecObject_var preset_; // what an out parameter holds before the call
};

enum class Held { Absent, Unvalued, Valued };

const char* HeldName(Held h)
{
    switch (h) {
    case Held::Absent:
        return "absent";
    case Held::Unvalued:
        return "declared, unvalued";
    case Held::Valued:
        return "valued";
    }
    // Reached just for a number outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new state is left out.
    return "?";
}

TEST_F(StoreToolKitTest, GettersTellAbsentFromUnvaluedFromValued)
{
    struct Row {
        Held held;
        HRESULT integer, string, object, list;
    };
    // Unvalued is where the getters part: the object getter fails, while the integer, string and
    // list getters succeed. S_OK from the first two therefore does not prove that a value was
    // read, and callers must preset the variable.
    const std::vector<Row> rows = {
        {Held::Absent, E_FAIL, E_FAIL, E_FAIL, E_FAIL},
        {Held::Unvalued, S_OK, S_OK, E_FAIL, S_OK},
        {Held::Valued, S_OK, S_OK, S_OK, S_OK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(HeldName(row.held));
        const auto feature = KVRBaseUnknown_var(Make(kType));
        const KVRISpecObject_var spec(feature);
        if (row.held == Held::Valued) {
            KVRPlatformTest::PlantInteger(spec, "Count", 7);
            KVRPlatformTest::PlantString(spec, "Label", "seven");
            KVRPlatformTest::PlantObject(spec, "Target", a_);
            // Two plants on the list attribute add two entries, a_ then b_, and the valued row
            // checks that order.
            KVRPlatformTest::PlantObject(spec, "Targets", a_);
            KVRPlatformTest::PlantObject(spec, "Targets", b_);
        }
        // Swaps in an undeclared name for the absent row, so that one set of calls serves all
        // three rows.
        const auto name = [&](const char* attr) {
            return row.held == Held::Absent ? "TestStoreMisspelt" : attr;
        };

        // The presets match neither the planted values nor plain defaults. With 42, a getter that
        // wrote 0 on an unvalued attribute would be caught, as would one that wrote before
        // failing.
        int integer = 42;
        KVRUnicodeString string = "preset";
        KVRISpecObject_var object = preset_;
        KVRListValKVRISpecObject_var list;
        list.Append(preset_);

        EXPECT_EQ(TK::GetAttrInteger(feature, name("Count"), integer), row.integer);
        EXPECT_EQ(TK::GetAttrString(feature, name("Label"), string), row.string);
        EXPECT_EQ(TK::GetAttrSpecObject(feature, name("Target"), object), row.object);
        EXPECT_EQ(TK::GetAttrSpecObjectList(feature, name("Targets"), list), row.list);

        const bool valued = row.held == Held::Valued;
        EXPECT_EQ(integer, valued ? 7 : 42) << "untouched unless valued";
        EXPECT_EQ(string.str(), valued ? "seven" : "preset");
        EXPECT_EQ(object, valued ? a_ : preset_);
        // The list parameter behaves unlike the others: on success it is replaced even when the
        // attribute is unvalued, so the preset entry is lost. On failure it keeps that entry.
        switch (row.held) {
        case Held::Absent:
            ASSERT_EQ(list.Size(), 1);
            EXPECT_EQ(list[1], preset_);
            break;
        case Held::Unvalued:
            EXPECT_EQ(list.Size(), 0) << "a new empty list";
            break;
        case Held::Valued:
            ASSERT_EQ(list.Size(), 2);
            EXPECT_EQ(list[1], a_);
            EXPECT_EQ(list[2], b_);
            break;
        }
    }
}

TEST_F(StoreToolKitTest, WritesReachTheSlotThatKeyedAccessReads)
{
    const KVRISpecAttrAccess_var access(feature_);
    ASSERT_EQ(TK::SetAttrInteger(Feature(), "Count", -1), S_OK);
    ASSERT_EQ(TK::SetAttrString(Feature(), "Label", "name"), S_OK);
    ASSERT_EQ(TK::SetAttrSpecObject(Feature(), "Target", a_), S_OK);
    ASSERT_EQ(TK::SetAttrSpecObject(Feature(), "Target", b_), S_OK);

    EXPECT_EQ(access->GetInteger(kvr::CatalogKey(kType, "Count")), -1);
    // FindKeyByName hands back a raw key that Adopt takes over, unlike the catalog key in the line
    // above, which is used as it comes.
    const auto label = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Label"));
    EXPECT_EQ(access->GetString(label.get()).str(), "name");
    EXPECT_EQ(KVRPlatformTest::Object(feature_, "Target"), b_) << "a single attribute is replaced";
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Target"), 1);

    int read = 0;
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "Count", read), S_OK);
    EXPECT_EQ(read, -1);
}

TEST_F(StoreToolKitTest, SetAttrSpecObjectAppendsOnAList)
{
    ASSERT_EQ(TK::SetAttrSpecObject(Feature(), "Targets", a_), S_OK);
    ASSERT_EQ(TK::SetAttrSpecObject(Feature(), "Targets", b_), S_OK);
    // Writes a_ a second time to show that duplicates are kept: the list ends as a_, b_, a_ with 3
    // entries.
    ASSERT_EQ(TK::SetAttrSpecObject(Feature(), "Targets", a_), S_OK);

    KVRListValKVRISpecObject_var list;
    ASSERT_EQ(TK::GetAttrSpecObjectList(Feature(), "Targets", list), S_OK);
    ASSERT_EQ(list.Size(), 3);
    EXPECT_EQ(list[1], a_);
    EXPECT_EQ(list[2], b_);
    EXPECT_EQ(list[3], a_);
    KVRISpecObject_var first;
    // The single-object getter also accepts a list attribute and gives its first entry.
    EXPECT_EQ(TK::GetAttrSpecObject(Feature(), "Targets", first), S_OK);
    EXPECT_EQ(first, a_);
}

TEST_F(StoreToolKitTest, WritesToAnAbsentNameFailAndMakeNothing)
{
    const KVRISpecAttrAccess_var access(feature_);
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "TestStoreMisspelt", 1), E_FAIL);
    EXPECT_EQ(TK::SetAttrString(Feature(), "TestStoreMisspelt", "x"), E_FAIL);
    EXPECT_EQ(TK::SetAttrSpecObject(Feature(), "TestStoreMisspelt", a_), E_FAIL);
    // An empty name is refused in the same way as a misspelt one.
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "", 1), E_FAIL);
    // The failed setters must not have added a dynamic attribute under that name, or a typing
    // mistake would quietly succeed from then on.
    EXPECT_EQ(access->FindKeyByName("TestStoreMisspelt"), nullptr);

    int integer = 5;
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "TestStoreMisspelt", integer), E_FAIL);
    EXPECT_EQ(integer, 5);
    // A null feature handle gives the same E_FAIL as an absent name, for the setter and the
    // getter, so the code alone does not tell callers which it was.
    EXPECT_EQ(TK::SetAttrInteger(KVRBaseUnknown_var(), "Count", 1), E_FAIL) << "no feature";
    EXPECT_EQ(TK::GetAttrInteger(KVRBaseUnknown_var(), "Count", integer), E_FAIL);
}

TEST_F(StoreToolKitTest, DynamicAttributesArePresentAndWrongClassesAreRefused)
{
    // Planted with a boolean type code and the number 1. The integer calls below read it as 1 and
    // write it to 0, so the tool kit accepts this dynamic attribute by name like a declared one.
    KVRPlatformTest::PlantDynamic(feature_, "TestStoreToDelete", kvr::schema::ValueClass::Numeric, tk_boolean,
                                  kvr::Value{1LL});
    int integer = 0;
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "TestStoreToDelete", integer), S_OK);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "TestStoreToDelete", 0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "TestStoreToDelete"), 0);

    // Class mismatches are treated differently by direction. A write of the wrong class fails,
    // while the read of Label as an integer below returns S_OK and leaves the 9 in place.
    EXPECT_EQ(TK::SetAttrString(Feature(), "Count", "1"), E_FAIL) << "a declared integer";
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "Target", 1), E_FAIL) << "a declared object";
    KVRPlatformTest::PlantString(feature_, "Label", "text");
    integer = 9;
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "Label", integer), S_OK) << "another class reads as unvalued";
    EXPECT_EQ(integer, 9);
}

TEST_F(StoreToolKitTest, FaultSwitchesMakeANameAbsentOrRefuseItsWrites)
{
    KVRPlatformTest::PlantInteger(feature_, "Count", 3);
    // This switch goes by name, with no feature given, and affects tool kit calls for both reading
    // and writing. The stored 3 is untouched, as the keyed read shows.
    KVRPlatformTest::SetToolKitNameAbsent("Count", true);
    int integer = 0;
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "Count", integer), E_FAIL);
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "Count", 4), E_FAIL);
    EXPECT_EQ(KVRISpecAttrAccess_var(feature_)->GetInteger(kvr::CatalogKey(kType, "Count")), 3)
        << "keyed access is not affected";
    // Lifted again so that the rest of the test can reach the attribute by name.
    KVRPlatformTest::SetToolKitNameAbsent("Count", false);
    EXPECT_EQ(TK::GetAttrInteger(Feature(), "Count", integer), S_OK);
    EXPECT_EQ(integer, 3);

    // The second switch takes a feature as well as a name. The attribute stays present but its
    // writes fail, and the old value 3 must survive the refused write of 4.
    KVRPlatformTest::SetRefuseWrites(feature_, "Count", true);
    EXPECT_EQ(TK::SetAttrInteger(Feature(), "Count", 4), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Count"), 3);
}

TEST_F(StoreToolKitTest, ByNameSettersWorkOnAFreshCatalogFeatureReachedThroughAnyInterface)
{
    const auto orient = Make("WFXOrient");
    const auto direction = Make("WFXDirection");
    // Any interface of the feature will do: the tool kit goes by its identity.
    const KVRBaseUnknown_var viaAccess(KVRISpecAttrAccess_var(orient).get());

    // Writes go in through the access interface and are read back through orient, which shows that
    // both lead to the same feature.
    EXPECT_EQ(TK::SetAttrInteger(viaAccess, "Orientation", -1), S_OK);
    EXPECT_EQ(TK::SetAttrSpecObject(viaAccess, "RefDir", direction), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(orient, "Orientation"), -1);
    EXPECT_EQ(KVRPlatformTest::Object(orient, "RefDir"), direction);
    KVRISpecObject_var point = preset_;
    EXPECT_EQ(TK::GetAttrSpecObject(viaAccess, "RefPoint", point), E_FAIL) << "declared, never written";
    EXPECT_EQ(point, preset_);
}

} // namespace

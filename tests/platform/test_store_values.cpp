// Value stores of the attribute set: a parameter at the position takes the value, else a literal of
// the store's magnitude is made there; real attributes take the double; GetRealValue reads both.

#include "KVRIKpvParm.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRLiteral.h"
#include "KVRPlatformFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvr::Magnitude;
using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;

// One of the three value stores with the literal late type it makes.
struct Store {
    const char* name;
    // Arguments after the key are the value, the index and the name for a new literal. One shared
    // signature lets each test loop over all three stores.
    std::function<HRESULT(KVRISpecAttrSet*, KVRISpecAttrKey*, double, int, const char*)> store;
    const char* lateType;
};

std::vector<Store> Stores()
{
    // The literal late type is what tells the three stores apart in these tests; the rules for
    // updating, replacing and refusing are checked alike for each.
    return {
        {"SetLengthValue",
         [](auto* s, auto* k, double v, int i, const char* n) { return s->SetLengthValue(k, v, i, n); },
         "KvpLength"},
        {"SetAngleValue",
         [](auto* s, auto* k, double v, int i, const char* n) { return s->SetAngleValue(k, v, i, n); },
         "KvpAngle"},
        {"SetRealValue",
         [](auto* s, auto* k, double v, int i, const char* n) { return s->SetRealValue(k, v, i, n); },
         "KvpReal"},
    };
}

// Reads the number through the parameter's value object. The result is -1.0 for something that is
// no parameter or has no value object, a number that no check here expects, so a failed read
// cannot pass as a match.
double ValueOf(const KVRISpecObject_var& parameter)
{
    const KVRIKpvParm_var parm(parameter);
    const KVRIParmValue_var value = parm ? parm->GetValueObject() : KVRIParmValue_var();
    return value ? value->ToReal() : -1.0;
}

class StoreValuesTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        // Adds one single and one list attribute of class Real, for the case where a store keeps
        // the double itself instead of a parameter object.
        KVRPlatformTest::DeclareLateType("TestStoreValues", "WFXGeom",
                                         {AttrDecl{"Width", AttrClass::Real, false, true, 1, ""},
                                          AttrDecl{"Widths", AttrClass::Real, true, true, 1, ""}});
    }

    // The default name differs from the names the stores give, so a planted literal is not
    // mistaken for one that a store made.
    KVRISpecObject_var Literal(double value, const char* name = "Planted")
    {
        return KVRISpecObject_var(kvr::MakeLiteral(container_.get(), Magnitude::Real, value, name).get());
    }
    // Counts all live literals, so it is meaningful as a before-and-after difference and not as a
    // number of its own.
    static long Literals() { return KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal); }
};

TEST_F(StoreValuesTest, ASingleAttributeGetsANamedLiteralAndThenUpdatesIt)
{
    KVRISpecAttrKey* distance = kvr::CatalogKey("WFXTranslate", "Distance");
    for (const auto& s : Stores()) {
        // The empty name and "D1" cover both naming rules: an empty one falls back to the
        // attribute's name, Distance, and any other is used as given.
        for (const char* name : {"", "D1"}) {
            SCOPED_TRACE(std::string(s.name) + " named \"" + name + "\"");
            const auto feature = Make("WFXTranslate");
            const KVRISpecAttrSet_var set(feature);

            ASSERT_EQ(s.store(set.get(), distance, 12.5, 0, name), S_OK);
            const KVRISpecObject_var made = set->GetSpecObject(distance);
            ASSERT_NE(made, NULL_var);
            EXPECT_EQ(made->GetLateTypeName().str(), s.lateType);
            EXPECT_EQ(made->GetFeatureName().str(), *name ? name : "Distance") << "else the attribute's name";
            EXPECT_EQ(set->GetRealValue(distance), 12.5);

            // Taken after the first store has made its literal, so an unchanged count below means
            // that the second store made none.
            const long literals = Literals();
            // With a parameter already held, only the value goes through. Index 4 would be out of
            // range on a list this short, but a single attribute disregards it, and the parameter
            // is not renamed.
            ASSERT_EQ(s.store(set.get(), distance, -3.0, 4, "ignored"), S_OK) << "the index is ignored";
            EXPECT_EQ(set->GetSpecObject(distance), made) << "the parameter held was updated";
            EXPECT_EQ(ValueOf(made), -3.0);
            EXPECT_EQ(Literals(), literals);
        }
    }
}

TEST_F(StoreValuesTest, ASharedParameterChangesForEveryHolder)
{
    const auto first = Make("WFXTranslate");
    const auto second = Make("WFXTranslate");
    const auto shared = Literal(1.0);
    KVRPlatformTest::PlantObject(first, "Distance", shared);
    KVRPlatformTest::PlantObject(second, "Distance", shared);
    KVRISpecAttrKey* distance = kvr::CatalogKey("WFXTranslate", "Distance");

    // The store changes the parameter object in place and does not give first a new one, so second
    // reads 8.0 without being written. Code that stores a value must expect this effect on other
    // holders.
    ASSERT_EQ(KVRISpecAttrSet_var(first)->SetLengthValue(distance, 8.0), S_OK);
    EXPECT_EQ(KVRISpecAttrSet_var(second)->GetRealValue(distance), 8.0);
    EXPECT_EQ(KVRPlatformTest::Object(second, "Distance"), shared);
}

TEST_F(StoreValuesTest, AnythingButAParameterIsReplacedByANewLiteral)
{
    KVRISpecAttrKey* distance = kvr::CatalogKey("WFXTranslate", "Distance");
    const auto point = Make("WFXPoint");
    for (const bool null : {false, true}) {
        SCOPED_TRACE(null ? "valued-null" : "a point");
        const auto feature = Make("WFXTranslate");
        // An empty base handle plants a valued null, so the attribute holds a value that is no
        // object. Both this and a point must give way to a new literal of 2.0.
        KVRPlatformTest::PlantObject(feature, "Distance",
                                     null ? KVRBaseUnknown_var() : KVRBaseUnknown_var(point));
        const KVRISpecAttrSet_var set(feature);
        ASSERT_EQ(set->SetLengthValue(distance, 2.0), S_OK);
        const KVRISpecObject_var made = set->GetSpecObject(distance);
        ASSERT_NE(made, NULL_var);
        EXPECT_NE(made, point);
        EXPECT_EQ(ValueOf(made), 2.0);
    }
}

TEST_F(StoreValuesTest, ListPositionsFollowThePositionTable)
{
    KVRISpecAttrKey* ratio = kvr::CatalogKey("WFXAffinity", "Ratio");
    struct Row {
        int index;
        HRESULT hr;
        int count;
        int at;       // the position the value went to, 0 when refused
        bool updated; // the planted parameter at that position took the value
    };
    // With two entries planted, indexes 0 to 3 are accepted. Index 0 and index 3 both append at
    // position 3, 1 updates the parameter there, 2 replaces the point, and -1 and 4 are refused
    // with the count still 2.
    const std::vector<Row> rows = {
        {-1, E_FAIL, 2, 0, false}, {0, S_OK, 3, 3, false}, {1, S_OK, 2, 1, true},
        {2, S_OK, 2, 2, false},    {3, S_OK, 3, 3, false}, {4, E_FAIL, 2, 0, false},
    };
    const auto point = Make("WFXPoint");
    for (const auto& s : Stores()) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(row.index));
            const auto feature = Make("WFXAffinity");
            const auto planted = Literal(1.0);
            KVRPlatformTest::PlantObject(feature, "Ratio", planted); // a parameter at 1
            KVRPlatformTest::PlantObject(feature, "Ratio", point);   // something else at 2
            const KVRISpecAttrSet_var set(feature);
            // Counted after the planted literal exists, so any difference below comes from the
            // store call alone.
            const long literals = Literals();

            EXPECT_EQ(s.store(set.get(), ratio, 0.5, row.index, ""), row.hr);
            EXPECT_EQ(set->GetValueCount(ratio), row.count);
            // The planted parameter must stay at position 1 unless a store put something new
            // there. In this table index 1 updates it and no other row writes to 1, so the right
            // side is true throughout.
            EXPECT_EQ(set->GetSpecObject(ratio, 1) == planted, row.at != 1 || row.updated);
            EXPECT_EQ(ValueOf(planted), row.updated ? 0.5 : 1.0);
            // Indexes 0, 2 and 3 each add one literal. Index 1 reuses the planted one, and the
            // refused -1 and 4 must not leave a stray literal behind.
            EXPECT_EQ(Literals(), literals + (row.at != 0 && !row.updated ? 1 : 0));
            // A refused row has no position to read back.
            if (row.at == 0) continue;
            // Reads at the position the value reached, not at the index passed in: for index 0
            // that is 3.
            EXPECT_EQ(set->GetRealValue(ratio, row.at), 0.5);
            if (!row.updated) {
                EXPECT_EQ(set->GetSpecObject(ratio, row.at)->GetLateTypeName().str(), s.lateType);
                EXPECT_EQ(set->GetSpecObject(ratio, row.at)->GetFeatureName().str(), "Ratio");
            }
        }
    }
}

TEST_F(StoreValuesTest, RealAttributesTakeTheDoubleItself)
{
    const auto feature = Make("TestStoreValues");
    const KVRISpecAttrSet_var set(feature);
    const KVRISpecAttrAccess_var access(feature);
    KVRISpecAttrKey* width = kvr::CatalogKey("TestStoreValues", "Width");
    KVRISpecAttrKey* widths = kvr::CatalogKey("TestStoreValues", "Widths");
    const long literals = Literals();

    for (const auto& s : Stores()) {
        SCOPED_TRACE(s.name);
        // All three stores write the same plain double here, so the choice of length, angle or
        // real makes no difference to a Real attribute.
        ASSERT_EQ(s.store(set.get(), width, 2.5, 0, ""), S_OK);
        EXPECT_EQ(access->GetReal(width), 2.5);
        EXPECT_EQ(set->GetRealValue(width), 2.5);
    }
    // Index 0 appends to the empty list, and index 2, one past the single entry, appends again.
    // Index 4 is then refused, as the next free position is 3.
    ASSERT_EQ(set->SetRealValue(widths, 1.0, 0), S_OK);
    ASSERT_EQ(set->SetRealValue(widths, 2.0, 2), S_OK);
    EXPECT_EQ(set->SetRealValue(widths, 3.0, 4), E_FAIL);
    EXPECT_EQ(access->GetReal(widths, 2), 2.0);
    EXPECT_EQ(set->GetRealValue(widths, 1), 1.0);
    EXPECT_EQ(Literals(), literals) << "no literal for a real attribute";
}

TEST_F(StoreValuesTest, GetRealValueGivesZeroWhenThereIsNoValueToRead)
{
    const auto feature = Make("WFXAffinity");
    const auto unvaluated = Literal(4.0);
    // The literal still carries 4.0, so a read of 0.0 at position 3 shows that the valuated flag
    // is checked before the value is used.
    KVRIKpvParm_var(unvaluated)->SetValuated(FALSE);
    // The planting order fixes the positions used in the table: point at 1, null at 2, unvaluated
    // parameter at 3, good parameter at 4.
    KVRPlatformTest::PlantObject(feature, "Ratio", Make("WFXPoint"));
    KVRPlatformTest::PlantObject(feature, "Ratio", KVRBaseUnknown_var());
    KVRPlatformTest::PlantObject(feature, "Ratio", unvaluated);
    KVRPlatformTest::PlantObject(feature, "Ratio", Literal(6.0));
    KVRPlatformTest::PlantInteger(feature, "Type", 3);
    const KVRISpecAttrSet_var set(feature);
    KVRISpecAttrKey* ratio = kvr::CatalogKey("WFXAffinity", "Ratio");

    struct Row {
        const char* what;
        KVRISpecAttrKey* key;
        int index;
        double value;
    };
    // Reading differs from storing at index 0: a store appends there, but a read of a list finds
    // no entry. The parameter at 4 is the one row that gives a number, which shows that the zeros
    // are not simply what the list gives everywhere.
    const std::vector<Row> rows = {
        {"a point", ratio, 1, 0.0},
        {"a null entry", ratio, 2, 0.0},
        {"a parameter not valuated", ratio, 3, 0.0},
        {"a parameter", ratio, 4, 6.0},
        {"index 0 of a list", ratio, 0, 0.0},
        {"past the end", ratio, 5, 0.0},
        {"an integer attribute", kvr::CatalogKey("WFXTranslate", "Type"), 0, 0.0},
        {"an unvalued attribute", kvr::CatalogKey("WFXAffinity", "AxisOrigin"), 0, 0.0},
        {"the null key", nullptr, 0, 0.0},
    };
    // Zero stands for every kind of miss, so a caller that must tell it from a stored 0.0 has to
    // check the attribute by other means.
    for (const auto& row : rows)
        EXPECT_EQ(set->GetRealValue(row.key, row.index), row.value) << row.what;
}

TEST_F(StoreValuesTest, AStoreRefusedForItsClassMakesNoLiteral)
{
    const auto feature = Make("WFXTranslate");
    KVRPlatformTest::PlantInteger(feature, "Type", 1);
    const KVRISpecAttrSet_var set(feature);
    // The unchanged count after each refusal shows that no literal survives a failed store, and
    // the integer 1 must still be there as well.
    const long literals = Literals();

    for (const auto& s : Stores()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.store(set.get(), kvr::CatalogKey("WFXTranslate", "Type"), 5.0, 0, ""), E_FAIL);
        EXPECT_EQ(KVRPlatformTest::Integer(feature, "Type"), 1);
        EXPECT_EQ(Literals(), literals);
    }
}

} // namespace

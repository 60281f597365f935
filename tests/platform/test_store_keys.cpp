// Keys and storage by name: the null key, keys used across late types, the shared numeric class,
// class mismatches, dynamic attributes, FindKeyByName, the key set's statics and the catalog tables.

#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRWFXKeyToolKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using kvr::schema::LateTypeKind;

// Catalog keys are shared and are not handed over to the caller, so the tests neither adopt nor
// release what this returns. An unknown or null name gives null.
KVRISpecAttrKey* Catalog(const char* lateType, const char* attr) { return kvr::CatalogKey(lateType, attr); }

// Two late types that declare one name with different classes.
void DeclareMixedTypes()
{
    // Mixed is an integer here and a string on the other type, so a key from one can be used on a
    // feature of the other to see whose class wins. Width supplies a declared real slot for the
    // class mismatch test.
    KVRPlatformTest::DeclareLateType("TestStoreKeysNumber", "WFXGeom",
                                     {AttrDecl{"Mixed", AttrClass::Int, false, true, 1, ""},
                                      AttrDecl{"Width", AttrClass::Real, false, true, 1, ""}});
    KVRPlatformTest::DeclareLateType("TestStoreKeysText", "WFXGeom",
                                     {AttrDecl{"Mixed", AttrClass::Str, false, true, 1, ""}});
}

// Declares the mixed types and makes one point before a test. The point serves as the object value
// wherever a write needs one.
class StoreKeysTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        DeclareMixedTypes();
        point_ = Make("WFXPoint");
    }
    void TearDown() override
    {
        // Drops the reference while the platform fixture is still up. The member itself is
        // destroyed after TearDown has returned, so without this line its reference would outlast
        // the base fixture's cleanup.
        point_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    KVRISpecObject_var point_;
};

// With a null key the writes give E_FAIL and the reads give the default of their type. No read
// reports an error, so a caller cannot tell a null key from an unvalued attribute by the result.
TEST_F(StoreKeysTest, NullKeyReadsTheDefaultAndRefusesEveryWrite)
{
    const auto feature = Make("WFXTranslate");
    // Gives the feature one known value. A write that went to some other slot instead of stopping
    // at the null key could then be noticed.
    KVRPlatformTest::PlantInteger(feature, "Type", 2);
    const KVRISpecAttrAccess_var a(feature);
    const KVRISpecAttrSet_var s(feature);
    KVRISpecAttrKey* none = nullptr;
    // The lists are empty but their addresses are valid, so the refusals below are not due to a
    // null list pointer.
    const KVRRawCollint ints;
    const KVRListValKVRUnicodeString strs;

    const std::vector<std::pair<const char*, std::function<HRESULT()>>> writes = {
        {"UnsetValue", [&] { return a->UnsetValue(none); }},
        {"ClearValues", [&] { return a->ClearValues(none); }},
        {"SetAttrActivity", [&] { return a->SetAttrActivity(none, 0); }},
        {"SetReal", [&] { return a->SetReal(none, 1.0); }},
        {"SetInteger", [&] { return a->SetInteger(none, 1); }},
        {"SetBoolean", [&] { return a->SetBoolean(none, TRUE); }},
        {"SetString", [&] { return a->SetString(none, "x"); }},
        {"access SetSpecObject", [&] { return a->SetSpecObject(none, point_.get()); }},
        {"SetIntegerList", [&] { return a->SetIntegerList(none, &ints); }},
        {"SetStringList", [&] { return a->SetStringList(none, &strs); }},
        {"RemoveSpecObject", [&] { return a->RemoveSpecObject(none, point_.get()); }},
        {"set SetSpecObject", [&] { return s->SetSpecObject(none, point_); }},
        {"InsertValueBefore", [&] { return s->InsertValueBefore(none, point_, 1); }},
        {"InsertValueAfter", [&] { return s->InsertValueAfter(none, point_, 0); }},
        {"ReplaceValueAt", [&] { return s->ReplaceValueAt(none, point_, 1); }},
        {"RemoveValueAt", [&] { return s->RemoveValueAt(none, 1); }},
        {"RemoveValue", [&] { return s->RemoveValue(none, point_); }},
        {"RemoveAllValues", [&] { return s->RemoveAllValues(none); }},
        {"PlaceValueAt", [&] { return s->PlaceValueAt(none, point_, 1); }},
        {"ClearValue", [&] { return s->ClearValue(none); }},
        {"SetSpecObjectList", [&] { return s->SetSpecObjectList(none, {}); }},
        {"SetLengthValue", [&] { return s->SetLengthValue(none, 1.0); }},
        {"SetAngleValue", [&] { return s->SetAngleValue(none, 1.0); }},
        {"SetRealValue", [&] { return s->SetRealValue(none, 1.0); }},
        {"RemoveAttribute", [&] { return feature->RemoveAttribute(none); }},
    };
    // Building the table ran none of the writes, since it stores functions and not results. The
    // count taken here therefore brackets the loop exactly, including the length, angle and real
    // writes.
    const long literals = KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal);
    for (const auto& [name, write] : writes)
        EXPECT_EQ(write(), E_FAIL) << name;
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal), literals) << "no literal made";
    EXPECT_EQ(KVRPlatformTest::Integer(feature, "Type"), 2) << "nothing else was touched";

    EXPECT_EQ(a->IsValuated(none), FALSE);
    EXPECT_EQ(a->GetAttrActivity(none), 0);
    EXPECT_EQ(a->GetReal(none), 0.0);
    EXPECT_EQ(a->GetInteger(none), 0);
    EXPECT_EQ(a->GetBoolean(none), FALSE);
    EXPECT_EQ(a->GetString(none).str(), "");
    EXPECT_EQ(a->GetSpecObject(none), nullptr);
    EXPECT_EQ(a->GetValueCount(none), 0);
    // The list getters return null and not an empty list, so a caller has to test the pointer
    // before asking for a length.
    EXPECT_EQ(a->GetSpecObjectList(none, 0), nullptr);
    EXPECT_EQ(a->GetSpecObjectListAs(none, IID_KVRISpecObject), nullptr);
    EXPECT_EQ(a->GetIntegerList(none), nullptr);
    EXPECT_EQ(a->GetStringList(none), nullptr);
    // 0 stands for "not found", which is unambiguous because list positions start at 1.
    EXPECT_EQ(a->LocateSpecObject(none, point_.get()), 0);
    EXPECT_EQ(s->GetSpecObject(none), NULL_var);
    EXPECT_EQ(s->GetValueCount(none), 0);
    EXPECT_EQ(s->LocateValue(none, point_), 0);
    EXPECT_EQ(s->GetRealValue(none), 0.0);
}

// A key leads to a slot by its name. If the feature's own chain declares that name, the
// declaration decides the class and whether it is a list; the key's shape counts when the chain
// does not declare it.
TEST_F(StoreKeysTest, ForeignKeysReachTheSlotOfTheSameName)
{
    // Rotate's Axis is declared nowhere on a translation: the slot takes the key's shape.
    const auto translate = Make("WFXTranslate");
    const KVRISpecAttrAccess_var access(translate);
    ASSERT_EQ(access->SetSpecObject(Catalog("WFXRotate", "Axis"), point_.get()), S_OK);
    EXPECT_EQ(KVRISpecObject_var::Adopt(access->GetSpecObject(Catalog("WFXRotate", "Axis"))), point_);
    // The write above created the slot, so the name can now be found on this feature although its
    // late type does not declare it.
    const auto found = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Axis"));
    ASSERT_NE(found, NULL_var);
    EXPECT_EQ(KVRISpecObject_var::Adopt(access->GetSpecObject(found.get())), point_);

    // A name the feature's chain declares follows that declaration, whatever the key says.
    const auto affinity = Make("WFXAffinity");
    const KVRISpecAttrSet_var affinitySet(affinity);
    KVRISpecAttrKey* scalingRatio = Catalog("WFXScaling", "Ratio"); // a single attribute there
    // Index 0 appends on a list. Ratio is a list on an affinity, so two writes leave two entries.
    // Had the single shape of the scaling key been followed, the second write would have replaced
    // the first and the count would be 1.
    EXPECT_EQ(affinitySet->SetSpecObject(scalingRatio, point_, 0), S_OK);
    EXPECT_EQ(affinitySet->SetSpecObject(scalingRatio, point_, 0), S_OK);
    EXPECT_EQ(affinitySet->GetValueCount(Catalog("WFXAffinity", "Ratio")), 2) << "appended on the list";

    const auto scaling = Make("WFXScaling");
    const KVRISpecAttrSet_var scalingSet(scaling);
    KVRISpecAttrKey* affinityRatio = Catalog("WFXAffinity", "Ratio"); // a list there
    // Positions 2 and 5 do not exist on an empty list, but Ratio is a single attribute on a
    // scaling, so the index plays no part. Both writes land on the one value.
    EXPECT_EQ(scalingSet->SetSpecObject(affinityRatio, point_, 2), S_OK);
    EXPECT_EQ(scalingSet->SetSpecObject(affinityRatio, point_, 5), S_OK);
    EXPECT_EQ(scalingSet->GetValueCount(scalingRatio), 1) << "the single value, whatever the index";

    // The class follows the feature's declaration too.
    const auto number = Make("TestStoreKeysNumber");
    const KVRISpecAttrAccess_var numberAccess(number);
    KVRISpecAttrKey* textMixed = Catalog("TestStoreKeysText", "Mixed");
    // The key comes from the type that declares Mixed as a string, yet the string is refused and
    // the integer 7 accepted, because this feature's own type declares an integer.
    EXPECT_EQ(numberAccess->SetString(textMixed, "seven"), E_FAIL);
    EXPECT_EQ(numberAccess->SetInteger(textMixed, 7), S_OK);
    EXPECT_EQ(numberAccess->GetInteger(Catalog("TestStoreKeysNumber", "Mixed")), 7);
    // Reading follows the same rule: the slot holds the number 7, and asking for a string gives an
    // empty one and not "7".
    EXPECT_EQ(numberAccess->GetString(textMixed).str(), "");
}

// A foreign key's write that is refused leaves nothing behind: no attribute of that name appears.
TEST_F(StoreKeysTest, ARefusedForeignWriteCreatesNoAttribute)
{
    const auto translate = Make("WFXTranslate");
    const KVRISpecAttrAccess_var access(translate);
    const KVRISpecAttrSet_var set(translate);
    KVRISpecAttrKey* ratios = Catalog("WFXAffinity", "Ratio"); // a list, undeclared on a translation
    // The name is undeclared here, so the key's list shape applies, and an empty list has no
    // position 7. The position has to be checked before a slot is made, otherwise an empty Ratio
    // would remain on the feature.
    EXPECT_EQ(set->SetSpecObject(ratios, point_, 7), E_FAIL);
    EXPECT_EQ(set->InsertValueBefore(ratios, point_, 3), E_FAIL);
    // The contrast to the two list writes: this key describes a single attribute, so index 4 is
    // ignored, and the write creates the slot and succeeds.
    EXPECT_EQ(access->SetString(Catalog("TestStoreKeysText", "Mixed"), "x", 4), S_OK) << "a single value";
    EXPECT_EQ(access->FindKeyByName("Ratio"), nullptr);
    // The tool kit writes by name and does not create an attribute. Had a refused write left a
    // slot behind, an empty Ratio would be there for this call to find.
    EXPECT_EQ(KVRWFXKeyToolKit::SetAttrInteger(KVRBaseUnknown_var(translate), "Ratio", 1), E_FAIL)
        << "still an absent name";
}

// Both kinds live in one number. Reading as a boolean gives FALSE for 0 and TRUE otherwise, so -2
// reads as TRUE and stays -2 as an integer. Writing a boolean normalises first: 7 is stored as 1,
// and the 7 cannot be read back.
TEST_F(StoreKeysTest, IntegersAndBooleansShareOneNumericClass)
{
    struct Row {
        const char* how;
        std::function<HRESULT(KVRISpecAttrAccess*, KVRISpecAttrKey*)> write;
        int integer;
        KVRBoolean boolean;
    };
    const std::vector<Row> rows = {
        {"SetInteger 5", [](auto* a, auto* k) { return a->SetInteger(k, 5); }, 5, TRUE},
        {"SetInteger -2", [](auto* a, auto* k) { return a->SetInteger(k, -2); }, -2, TRUE},
        {"SetInteger 0", [](auto* a, auto* k) { return a->SetInteger(k, 0); }, 0, FALSE},
        {"SetBoolean TRUE", [](auto* a, auto* k) { return a->SetBoolean(k, TRUE); }, 1, TRUE},
        {"SetBoolean 7 is TRUE", [](auto* a, auto* k) { return a->SetBoolean(k, 7); }, 1, TRUE},
        {"SetBoolean FALSE", [](auto* a, auto* k) { return a->SetBoolean(k, FALSE); }, 0, FALSE},
    };
    for (const char* attr : {"CreationMode", "Type"}) { // a boolean row and an integer row
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.how) + " on " + attr);
            // A fresh feature for each combination, so that a value left by an earlier row cannot
            // pass for the result of this one.
            const auto feature = Make("WFXTranslate");
            const KVRISpecAttrAccess_var access(feature);
            KVRISpecAttrKey* key = Catalog("WFXTranslate", attr);
            ASSERT_EQ(row.write(access.get(), key), S_OK);
            EXPECT_EQ(access->GetInteger(key), row.integer);
            EXPECT_EQ(access->GetBoolean(key), row.boolean);
            EXPECT_EQ(access->GetBooleanByName(attr), row.boolean);
        }
    }
}

// A declared slot keeps its class. A write of another class gives E_FAIL and leaves the planted
// value, and a read as another class gives that type's default as if the slot were empty.
TEST_F(StoreKeysTest, AnotherClassReadsAsUnvaluedAndCannotBeWrittenToADeclaredSlot)
{
    const auto translate = Make("WFXTranslate");
    const auto number = Make("TestStoreKeysNumber");
    // The planted values are not defaults, so a 0 or an empty string read later shows that the
    // class was refused and not that the slot was empty.
    KVRPlatformTest::PlantInteger(translate, "Type", 3);
    KVRPlatformTest::PlantObject(translate, "Distance", point_);
    KVRPlatformTest::PlantReal(number, "Width", 2.5);
    const KVRISpecAttrAccess_var t(translate);
    const KVRISpecAttrSet_var ts(translate);
    const KVRISpecAttrAccess_var n(number);
    KVRISpecAttrKey* type = Catalog("WFXTranslate", "Type");
    KVRISpecAttrKey* distance = Catalog("WFXTranslate", "Distance");
    KVRISpecAttrKey* width = Catalog("TestStoreKeysNumber", "Width");
    // Both lists hold an entry, so their refusal cannot be put down to there being nothing to
    // write.
    KVRListValKVRUnicodeString strs;
    strs.Append("s");
    KVRRawCollint ints;
    ints.Append(1);

    // The row with the null object matters on its own: writing null through the object setter is
    // refused on an integer slot, and is not taken as a request to clear it.
    const std::vector<std::pair<const char*, std::function<HRESULT()>>> refused = {
        {"SetReal on an integer", [&] { return t->SetReal(type, 1.5); }},
        {"SetString on an integer", [&] { return t->SetString(type, "1"); }},
        {"SetSpecObject on an integer", [&] { return t->SetSpecObject(type, point_.get()); }},
        {"null SetSpecObject on an integer", [&] { return ts->SetSpecObject(type, NULL_var); }},
        {"SetStringList on an integer", [&] { return t->SetStringList(type, &strs); }},
        {"SetInteger on an object", [&] { return t->SetInteger(distance, 1); }},
        {"SetBoolean on an object", [&] { return t->SetBoolean(distance, TRUE); }},
        {"SetString on an object", [&] { return t->SetString(distance, "p"); }},
        {"SetIntegerList on an object", [&] { return t->SetIntegerList(distance, &ints); }},
        {"SetInteger on a real", [&] { return n->SetInteger(width, 2); }},
        {"SetSpecObject on a real", [&] { return n->SetSpecObject(width, point_.get()); }},
    };
    for (const auto& [name, write] : refused)
        EXPECT_EQ(write(), E_FAIL) << name;
    EXPECT_EQ(KVRPlatformTest::Integer(translate, "Type"), 3);
    EXPECT_EQ(KVRPlatformTest::Object(translate, "Distance"), point_);
    EXPECT_EQ(KVRPlatformTest::Real(number, "Width"), 2.5);

    // Nothing is converted on the way out. The 3 in Type reads as 0.0 and as an empty string, and
    // the 2.5 in Width reads as integer 0 and not as 2.
    EXPECT_EQ(t->GetReal(type), 0.0);
    EXPECT_EQ(t->GetString(type).str(), "");
    EXPECT_EQ(t->GetSpecObject(type), nullptr);
    EXPECT_EQ(ts->GetRealValue(type), 0.0);
    EXPECT_EQ(t->GetInteger(distance), 0);
    EXPECT_EQ(t->GetBoolean(distance), FALSE);
    EXPECT_EQ(t->GetReal(distance), 0.0);
    EXPECT_EQ(n->GetInteger(width), 0);
    EXPECT_EQ(n->GetString(width).str(), "");
}

TEST_F(StoreKeysTest, DynamicAttributesAreAddedOnceFoundByNameAndRemoved)
{
    const auto feature = Make("WFXPoint");
    const KVRISpecAttrAccess_var access(feature);
    // Baseline for the key count. A dynamic attribute brings a counted key, unlike a catalog key,
    // so the handle has to be released like one to another object.
    const long keys = KVRPlatformTest::LiveObjects(KVRLiveCategory::Key);

    // AddAttribute returns a reference that the caller owns, hence Adopt. A new attribute starts
    // without a value.
    const auto added = KVRISpecAttrKey_var::Adopt(feature->AddAttribute("TestStoreToDelete", tk_integer));
    ASSERT_NE(added, NULL_var);
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Key), keys + 1) << "a counted key";
    EXPECT_STREQ(added->GetName(), "TestStoreToDelete");
    EXPECT_EQ(access->IsValuated(added.get()), FALSE);
    ASSERT_EQ(access->SetInteger(added.get(), 4), S_OK);

    // Adding a name that exists is not an error and does not reset it. The new key and the one
    // found by name both read the 4 written through the first.
    const auto again = KVRISpecAttrKey_var::Adopt(feature->AddAttribute("TestStoreToDelete", tk_integer));
    const auto found = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("TestStoreToDelete"));
    ASSERT_NE(again, NULL_var);
    ASSERT_NE(found, NULL_var);
    EXPECT_EQ(access->GetInteger(again.get()), 4) << "the existing attribute, not a new one";
    EXPECT_EQ(access->GetInteger(found.get()), 4);

    const auto list =
        KVRISpecAttrKey_var::Adopt(feature->AddListAttribute("TestStoreCorners", tk_list, tk_specobject, 1));
    ASSERT_NE(list, NULL_var);
    // Without an index, writing to a list appends, so the same object stored twice counts as two
    // entries. The key obtained by adding the list again then sees both.
    EXPECT_EQ(access->SetSpecObject(list.get(), point_.get()), S_OK);
    EXPECT_EQ(access->SetSpecObject(list.get(), point_.get()), S_OK);
    const auto listAgain =
        KVRISpecAttrKey_var::Adopt(feature->AddListAttribute("TestStoreCorners", tk_list, tk_specobject, 1));
    EXPECT_EQ(access->GetValueCount(listAgain.get()), 2);

    // Type codes are recorded, not enforced: the first write gives the class.
    const auto flag = KVRISpecAttrKey_var::Adopt(feature->AddAttribute("TestStoreFlag", tk_boolean));
    EXPECT_EQ(access->SetString(flag.get(), "on"), S_OK);
    EXPECT_EQ(access->GetString(flag.get()).str(), "on");

    // A null or empty name yields null and no key, so callers must check the result before using
    // it.
    EXPECT_EQ(feature->AddAttribute(nullptr, tk_integer), nullptr);
    EXPECT_EQ(feature->AddAttribute("", tk_integer), nullptr);

    // The handle still holds its key once the attribute is gone. Reads through it report no value
    // and a second removal gives E_FAIL, so a leftover key does not bring the attribute back.
    EXPECT_EQ(feature->RemoveAttribute(list.get()), S_OK);
    EXPECT_EQ(access->IsValuated(list.get()), FALSE);
    EXPECT_EQ(access->FindKeyByName("TestStoreCorners"), nullptr);
    EXPECT_EQ(feature->RemoveAttribute(list.get()), E_FAIL) << "already gone";
    EXPECT_EQ(feature->RemoveAttribute(added.get()), S_OK);
    // The removal went through added, while this read goes through found, obtained separately by
    // name. Both depended on the one slot, so the 4 is gone for this key too.
    EXPECT_EQ(access->GetInteger(found.get()), 0) << "every key of it reads unvalued";
}

// For a declared name, AddAttribute returns a key to the declared slot and ignores the type code
// asked for. With Type, the planted 1 is readable through that key, and a string is refused
// although tk_string was passed.
TEST_F(StoreKeysTest, AddingADeclaredNameGivesTheDeclarationAndItCannotBeRemoved)
{
    const auto feature = Make("WFXTranslate");
    const KVRISpecAttrAccess_var access(feature);
    KVRPlatformTest::PlantInteger(feature, "Type", 1);

    const auto key = KVRISpecAttrKey_var::Adopt(feature->AddAttribute("Type", tk_string));
    ASSERT_NE(key, NULL_var);
    EXPECT_EQ(access->GetInteger(key.get()), 1);
    EXPECT_EQ(access->SetString(key.get(), "x"), E_FAIL) << "still the declared integer";
    // Removal is limited to dynamic attributes. It does not matter whether the key came from
    // AddAttribute or, as on the next line, from the catalog.
    EXPECT_EQ(feature->RemoveAttribute(key.get()), E_FAIL);
    EXPECT_EQ(feature->RemoveAttribute(Catalog("WFXTranslate", "Distance")), E_FAIL);
    EXPECT_EQ(access->GetInteger(Catalog("WFXTranslate", "Type")), 1);

    // The key is for a dynamic attribute added to a point. The translation has no attribute of
    // that name, so there is nothing to remove.
    const auto unknown = KVRISpecAttrKey_var::Adopt(Make("WFXPoint")->AddAttribute("TestStoreElsewhere", 28));
    EXPECT_EQ(feature->RemoveAttribute(unknown.get()), E_FAIL) << "not an attribute of this feature";
}

TEST_F(StoreKeysTest, FindKeyByNameFindsDeclaredAndDynamicNamesAndCanBeMadeToMiss)
{
    const auto feature = Make("WFXTranslate");
    const KVRISpecAttrAccess_var access(feature);
    KVRPlatformTest::PlantDynamic(feature, "TestStoreCur", kvr::schema::ValueClass::Numeric, tk_boolean,
                                  kvr::Value{1LL});

    // Three ways a name can be present: Type in the translation's own catalog listing, ToTransfor
    // inherited from WFXTransfo, and TestStoreCur planted as a dynamic attribute.
    for (const char* name : {"Type", "ToTransfor", "TestStoreCur"}) {
        const auto key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name));
        ASSERT_NE(key, NULL_var) << name;
        EXPECT_STREQ(key->GetName(), name);
    }
    EXPECT_EQ(access->FindKeyByName("NoSuchAttribute"), nullptr);
    EXPECT_EQ(access->FindKeyByName(nullptr), nullptr);
    EXPECT_EQ(access->GetBooleanByName("TestStoreCur"), TRUE);
    // Reading by name cannot tell a missing attribute from a stored FALSE. A caller that needs the
    // difference has to ask FindKeyByName first.
    EXPECT_EQ(access->GetBooleanByName("NoSuchAttribute"), FALSE);
    // A write by name does not create the attribute, whereas a write with a key from another late
    // type can.
    EXPECT_EQ(access->SetBooleanByName("NoSuchAttribute", TRUE), E_FAIL);
    EXPECT_EQ(access->FindKeyByName("NoSuchAttribute"), nullptr) << "the refused write made nothing";
    EXPECT_EQ(access->SetBooleanByName("CreationMode", TRUE), S_OK);
    // The value was written by name on a translation and is read with a key asked for through
    // WFXTransfo. Both routes end at the same slot.
    EXPECT_EQ(access->GetInteger(Catalog("WFXTransfo", "CreationMode")), 1);

    KVRPlatformTest::PlantObject(feature, "Direction", point_);
    EXPECT_EQ(KVRISpecObject_var::Adopt(access->GetSpecObjectByName("Direction")), point_);
    EXPECT_EQ(access->GetSpecObjectByName("NoSuchAttribute"), nullptr);

    // The fault affects finding by name and nothing else. The attribute and its catalog key stay
    // as they are, which is why the keyed write at the end still succeeds.
    KVRPlatformTest::SetFindKeyMisses(feature, "Type");
    EXPECT_EQ(access->FindKeyByName("Type"), nullptr);
    const auto other = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Direction"));
    EXPECT_NE(other, NULL_var) << "only the chosen name misses";
    EXPECT_EQ(access->SetInteger(Catalog("WFXTranslate", "Type"), 2), S_OK) << "keyed access still works";
}

TEST_F(StoreKeysTest, CatalogKeysAreImmortalAndNameTheirDeclaringLateType)
{
    const long keys = KVRPlatformTest::LiveObjects(KVRLiveCategory::Key);
    // Asked for through the translation but declared on its parent. The key reports the declaring
    // type, so GetDeclaringLateType is not a way to learn which type was asked about.
    KVRISpecAttrKey* inherited = Catalog("WFXTranslate", "ToTransfor");
    ASSERT_NE(inherited, nullptr);
    // Pointer equality is the point here: a pair resolves to one key object, which is what allows
    // the key set to cache the pointer in a static.
    EXPECT_EQ(Catalog("WFXTranslate", "ToTransfor"), inherited) << "resolved once";
    EXPECT_STREQ(inherited->GetName(), "ToTransfor");
    EXPECT_STREQ(inherited->GetDeclaringLateType(), "WFXTransfo");
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Key), keys);
    // The key can also be held in handles. Querying it through KVRBaseUnknown_var gives back the
    // same pointer and not a wrapper.
    EXPECT_EQ(KVRISpecAttrKey_var(KVRBaseUnknown_var(inherited)).get(), inherited);

    EXPECT_EQ(Catalog("WFXTranslate", "NoSuchAttribute"), nullptr);
    EXPECT_EQ(Catalog("TestStoreNoSuchType", "Type"), nullptr);
    EXPECT_EQ(Catalog(nullptr, "Type"), nullptr);
    EXPECT_EQ(Catalog("WFXTranslate", nullptr), nullptr);
}

// Short form of GetCatalogKey with the catalog name most tests want as default. slot is where the
// resolved key is cached; it may be null when there is nothing to fill.
KVRISpecAttrKey* Resolve(KVRISpecAttrKey** slot, const char* lateType, const char* attr,
                         const char* catalog = "KVRMixedForm")
{
    return KVRKeySetKVRMixedForm::GetCatalogKey(slot, catalog, lateType, attr, nullptr);
}

TEST_F(StoreKeysTest, GetCatalogKeyResolvesIntoTheStaticAndTheFaultResetsIt)
{
    // References and not copies, so the test sees what resolving and arming write into the statics
    // themselves. They last for the whole process, which makes their starting value depend on the
    // tests run before.
    KVRISpecAttrKey*& distance = KVRKeySetKVRMixedForm::_keyWFXTranslateDistance;
    KVRISpecAttrKey*& angle = KVRKeySetKVRMixedForm::_keyWFXRotateAngle;

    // Arming resets the cached static, whatever earlier tests left in it.
    KVRPlatformTest::SetKeyUnresolvable("WFXTranslate", "Distance", true);
    // A pointer cached earlier would otherwise be returned and hide the fault, so both the result
    // and the static have to be null.
    EXPECT_EQ(Resolve(&distance, "WFXTranslate", "Distance"), nullptr);
    EXPECT_EQ(distance, nullptr);
    EXPECT_EQ(Resolve(&angle, "WFXRotate", "Angle"), Catalog("WFXRotate", "Angle")) << "other pairs resolve";
    KVRPlatformTest::SetKeyUnresolvable("WFXTranslate", "Distance", false);

    // With the switch off, the first call fills the static and the second gives the same pointer
    // again.
    KVRISpecAttrKey* resolved = Resolve(&distance, "WFXTranslate", "Distance");
    EXPECT_EQ(resolved, Catalog("WFXTranslate", "Distance"));
    EXPECT_EQ(distance, resolved);
    EXPECT_EQ(Resolve(&distance, "WFXTranslate", "Distance"), resolved);

    // A resolved static is reset too, and resolves again once the switch is cleared.
    KVRPlatformTest::SetKeyUnresolvable("WFXTranslate", "Distance", true);
    EXPECT_EQ(Resolve(&distance, "WFXTranslate", "Distance"), nullptr);
    EXPECT_EQ(distance, nullptr);
    // Clearing the faults together has the same effect as switching this one off. The key then
    // equals the earlier one, because the catalog still holds the same object.
    KVRPlatformTest::ResetFaults();
    EXPECT_EQ(Resolve(&distance, "WFXTranslate", "Distance"), resolved);
    EXPECT_EQ(distance, resolved);
}

TEST_F(StoreKeysTest, GetCatalogKeyGivesNullForAnotherCatalogOrAnUnknownPair)
{
    struct Row {
        const char* catalog;
        const char* lateType;
        const char* attr;
    };
    // The first two rows fail because of the catalog name alone, as this pair resolves under the
    // default catalog. The other three have the right catalog and fail on the attribute, the type
    // or the null type.
    const std::vector<Row> rows = {
        {"KVRMechMod", "WFXTranslate", "Distance"},
        {nullptr, "WFXTranslate", "Distance"},
        {"KVRMixedForm", "WFXTranslate", "NoSuchAttribute"},
        {"KVRMixedForm", "TestStoreNoSuchType", "Type"},
        {"KVRMixedForm", nullptr, "Type"},
    };
    for (const auto& row : rows) {
        KVRISpecAttrKey* slot = nullptr;
        EXPECT_EQ(Resolve(&slot, row.lateType, row.attr, row.catalog), nullptr)
            << (row.catalog ? row.catalog : "(null)") << " " << (row.lateType ? row.lateType : "(null)")
            << " " << row.attr;
        // The slot began as null and must still be null, so a failed lookup leaves no pointer that
        // a later call could take for a resolved key.
        EXPECT_EQ(slot, nullptr);
    }
    EXPECT_EQ(Resolve(nullptr, "WFXTranslate", "Distance"), Catalog("WFXTranslate", "Distance"))
        << "no static to fill";
}

// Holds when the key set has a static for the orient's by-name "Orientation" row.
template <class KeySet>
concept HasOrientationStatic = requires
{
    KeySet::_keyWFXOrientOrientation;
};

TEST_F(StoreKeysTest, TheCatalogGivesStaticsForKeyedRowsOnly)
{
    // The concept turns a missing member into false where naming it directly would not compile.
    // Giving this row a static in the key set would therefore stop the build here.
    static_assert(!HasOrientationStatic<KVRKeySetKVRMixedForm>, "by-name rows have no static");
    // Naming the statics makes the absence of one a compile error. Their names join late type and
    // attribute: WFXAxisToAxis and AxisOrigin give _keyWFXAxisToAxisAxisOrigin. Addresses are
    // stored because GetCatalogKey writes the key through them.
    const std::vector<std::pair<KVRISpecAttrKey**, std::pair<const char*, const char*>>> statics = {
        {&KVRKeySetKVRMixedForm::_keyWFXTransfoToTransfor, {"WFXTransfo", "ToTransfor"}},
        {&KVRKeySetKVRMixedForm::_keyWFXAffinityRatio, {"WFXAffinity", "Ratio"}},
        {&KVRKeySetKVRMixedForm::_keyWFXAxisToAxisAxisOrigin, {"WFXAxisToAxis", "AxisOrigin"}},
        {&KVRKeySetKVRMixedForm::_keyWFXRotateOrientation2, {"WFXRotate", "Orientation2"}},
    };
    for (const auto& [slot, pair] : statics) {
        SCOPED_TRACE(std::string(pair.first) + "." + pair.second);
        KVRISpecAttrKey* key = Resolve(slot, pair.first, pair.second);
        ASSERT_NE(key, nullptr);
        EXPECT_STREQ(key->GetName(), pair.second);
    }
    // By-name rows are still declared: the tool kit and FindKeyByName reach them.
    const auto orient = Make("WFXOrient");
    const auto key = KVRISpecAttrKey_var::Adopt(KVRISpecAttrAccess_var(orient)->FindKeyByName("Orientation"));
    EXPECT_NE(key, NULL_var);
}

TEST_F(StoreKeysTest, TheSchemaKeepsParentsKindsAndCatalogOrder)
{
    struct Row {
        const char* lateType;
        const char* parent;
        LateTypeKind kind;
    };
    // An empty parent marks the top of a chain. That holds for the feature type WFXGeom as well as
    // for the two external types, so kind and parent have to be checked separately.
    const std::vector<Row> rows = {
        {"WFXGeom", "", LateTypeKind::Feature},
        {"WFXPoint", "WFXGeom", LateTypeKind::Feature},
        {"WFXTransfo", "WFXGeom", LateTypeKind::Feature},
        {"WFXTranslate", "WFXTransfo", LateTypeKind::Feature},
        {"WFXOrient", "WFXGeom", LateTypeKind::Feature},
        {"KvpLength", "", LateTypeKind::External},
        {"AxisSystemBase", "", LateTypeKind::External},
        {"WFXDirection", "WFXGeom", LateTypeKind::Feature},
    };
    for (const auto& row : rows) {
        const kvr::schema::LateTypeDecl* decl = kvr::schema::FindLateType(row.lateType);
        ASSERT_NE(decl, nullptr) << row.lateType;
        EXPECT_EQ(decl->parent, row.parent) << row.lateType;
        EXPECT_EQ(decl->kind, row.kind) << row.lateType;
    }

    std::vector<std::string> names;
    // The walk runs from the top of the chain down, so ToTransfor, declared on WFXTransfo, comes
    // before names such as Distance. Collecting the names as strings makes the comparison below
    // one of text.
    for (const auto* attr : kvr::schema::AllAttrs("WFXTranslate"))
        names.push_back(attr->name);
    // Vector equality compares position by position. Adding, removing or reordering an attribute
    // on WFXGeom, WFXTransfo or WFXTranslate fails this check, and the list has to be changed
    // along with the catalog.
    const std::vector<std::string> expected = {"NewTMLayDownTolerance",
                                               "ToTransfor",
                                               "CreationMode",
                                               "ResultType",
                                               "Type",
                                               "Direction",
                                               "Distance",
                                               "FirstPoint",
                                               "SecondPoint",
                                               "CoordX",
                                               "CoordY",
                                               "CoordZ",
                                               "RefAxis"};
    EXPECT_EQ(names, expected) << "ancestors first, each in catalog order";

    const kvr::schema::AttrDecl* ratio = kvr::schema::FindAttr("WFXAffinity", "Ratio");
    ASSERT_NE(ratio, nullptr);
    // The foreign key test builds on this flag: because Ratio is a list on an affinity, two writes
    // at index 0 leave two entries there.
    EXPECT_TRUE(ratio->list);
    EXPECT_EQ(ratio->cls, AttrClass::Obj);
    const kvr::schema::AttrDecl* orientation = kvr::schema::FindAttr("WFXOrient", "Orientation");
    ASSERT_NE(orientation, nullptr);
    // A row that is not keyed has no static in the key set, yet FindAttr returns its declaration
    // with its class, and that is enough for access by name.
    EXPECT_FALSE(orientation->keyed);
    EXPECT_EQ(orientation->cls, AttrClass::Int);
}

} // namespace

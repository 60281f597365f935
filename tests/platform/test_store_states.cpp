// Attribute states: how unvalued, valued, valued-null and empty list are reached, what every read
// gives in each, and activity flags kept apart from values.

#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using State = KVRPlatformTest::State;

// One name feeds the declaration, Make and Key, so the rows declared, the features built and the
// keys looked up belong to the same type.
constexpr const char* kType = "TestStoreStates";

void DeclareStatesType()
{
    // The third field turns an attribute into a list and the fifth is its starting activity.
    // Dormant is the one row with 0, which the activity test reads back before it writes anything.
    KVRPlatformTest::DeclareLateType(kType, "WFXGeom",
                                     {
                                         AttrDecl{"Int", AttrClass::Int, false, true, 1, ""},
                                         AttrDecl{"Bool", AttrClass::Bool, false, true, 1, ""},
                                         AttrDecl{"Real", AttrClass::Real, false, true, 1, ""},
                                         AttrDecl{"Str", AttrClass::Str, false, true, 1, ""},
                                         AttrDecl{"Obj", AttrClass::Obj, false, true, 1, ""},
                                         AttrDecl{"Objs", AttrClass::Obj, true, true, 1, ""},
                                         AttrDecl{"Ints", AttrClass::Int, true, true, 1, ""},
                                         AttrDecl{"Strs", AttrClass::Str, true, true, 1, ""},
                                         AttrDecl{"Dormant", AttrClass::Int, false, true, 0, ""},
                                     });
}

// The key comes from the type and attribute name, with no feature involved, so one key can be used
// on several features of the type, as the tests below do with fresh and unset.
KVRISpecAttrKey* Key(const char* attr) { return kvr::CatalogKey(kType, attr); }

// -1 when the read gives no list, else the size of the new list it gave (which is then deleted).
template <class List> int ListRead(List* list)
{
    // Taking ownership here lets callers pass the result of a list getter straight in. The -1
    // keeps a null result apart from an empty list, which gives 0.
    const std::unique_ptr<List> owned(list);
    return owned ? owned->Size() : -1;
}

class StoreStatesTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        DeclareStatesType();
        other_ = Make("WFXPoint");
    }
    void TearDown() override
    {
        // gtest destroys the fixture object after TearDown, so without this line the handle would
        // still hold its object while the base fixture shuts down.
        other_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    KVRISpecObject_var other_;
};

// One row of the state table: whether to write first, what to do then, and the state and count
// that must follow. A new way of reaching a state needs a new row and no new checks.
struct StateCase {
    const char* how;
    const char* attr;
    bool primed; // the attribute holds written values before `action` runs
    // Gets both interfaces of the feature, so a row can act through whichever one has the method
    // under test and leave the other parameter unnamed.
    std::function<void(KVRISpecAttrAccess*, KVRISpecAttrSet*, KVRISpecAttrKey*)> action;
    State state;
    // The state does not give this number by itself: a valued-null single counts as 1, an empty
    // list as 0, and a valued list as its number of entries.
    int count;
};

TEST_F(StoreStatesTest, EachWayOfReachingAStateReadsAsThatState)
{
    using A = KVRISpecAttrAccess*;
    using S = KVRISpecAttrSet*;
    using K = KVRISpecAttrKey*;
    const auto nothing = [](A, S, K) {};
    // The RemoveValue row captures this handle by reference, so it must be declared before the
    // table and live as long as the loop that runs the actions.
    const KVRISpecObject_var held = other_;
    const std::vector<StateCase> cases = {
        {"single never written", "Obj", false, nothing, State::Unvalued, 0},
        {"single written", "Obj", true, nothing, State::Valued, 1},
        {"single UnsetValue", "Obj", true, [](A a, S, K k) { a->UnsetValue(k); }, State::Unvalued, 0},
        {"single ClearValue", "Obj", true, [](A, S s, K k) { s->ClearValue(k); }, State::Unvalued, 0},
        {"single RemoveAllValues", "Obj", true, [](A, S s, K k) { s->RemoveAllValues(k); }, State::Unvalued,
         0},
        {"single RemoveValue of the held value", "Obj", true, [&](A, S s, K k) { s->RemoveValue(k, held); },
         State::Unvalued, 0},
        {"single null through the access", "Obj", false, [](A a, S, K k) { a->SetSpecObject(k, nullptr); },
         State::ValuedNull, 1},
        {"single null through the set", "Obj", false, [](A, S s, K k) { s->SetSpecObject(k, NULL_var); },
         State::ValuedNull, 1},
        {"single null over a value", "Obj", true, [](A, S s, K k) { s->SetSpecObject(k, NULL_var); },
         State::ValuedNull, 1},
        {"single null then ClearValue", "Obj", false,
         [](A, S s, K k) {
             // Starts from a null that counts as a value, to show that ClearValue takes
             // valued-null back to unvalued just as it does a real object.
             s->SetSpecObject(k, NULL_var);
             s->ClearValue(k);
         },
         State::Unvalued, 0},
        {"list never written", "Objs", false, nothing, State::Unvalued, 0},
        {"list written", "Objs", true, nothing, State::Valued, 2},
        {"list with a null entry", "Objs", false, [](A a, S, K k) { a->SetSpecObject(k, nullptr); },
         State::Valued, 1},
        {"list UnsetValue", "Objs", true, [](A a, S, K k) { a->UnsetValue(k); }, State::Unvalued, 0},
        {"list ClearValue", "Objs", true, [](A, S s, K k) { s->ClearValue(k); }, State::Unvalued, 0},
        {"list RemoveAllValues", "Objs", true, [](A, S s, K k) { s->RemoveAllValues(k); }, State::EmptyList,
         0},
        {"list ClearValues", "Objs", true, [](A a, S, K k) { a->ClearValues(k); }, State::EmptyList, 0},
        {"list last RemoveValueAt", "Objs", true,
         [](A, S s, K k) {
             // Removing from the end keeps both positions valid: once entry 2 is gone, entry 1 is
             // still at 1. The list stays valued after its last entry goes, unlike after
             // ClearValue.
             s->RemoveValueAt(k, 2);
             s->RemoveValueAt(k, 1);
         },
         State::EmptyList, 0},
        {"list empty SetSpecObjectList", "Objs", true, [](A, S s, K k) { s->SetSpecObjectList(k, {}); },
         State::EmptyList, 0},
        {"integer list empty SetIntegerList", "Ints", false,
         [](A a, S, K k) {
             // An integer is written first, so that the empty list has something to displace. The
             // count of 0 then shows that the list was replaced and not added to.
             const KVRRawCollint none;
             a->SetInteger(k, 4);
             a->SetIntegerList(k, &none);
         },
         State::EmptyList, 0},
        {"string list empty SetStringList", "Strs", false,
         [](A a, S, K k) {
             // The same check for strings: the entry "x" must be gone after the empty list is set,
             // while the attribute itself stays valued.
             const KVRListValKVRUnicodeString none;
             a->SetString(k, "x");
             a->SetStringList(k, &none);
         },
         State::EmptyList, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each row gets its own feature, so a state left by one action cannot help or spoil the
        // next row.
        const auto feature = Make(kType);
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        KVRISpecAttrKey* key = Key(c.attr);
        if (c.primed) {
            // The same object is written twice on purpose. A single attribute replaces it and ends
            // with 1 value, while a list appends the duplicate and ends with 2, which is what the
            // two "written" rows expect.
            ASSERT_EQ(access->SetSpecObject(key, other_.get()), S_OK);
            ASSERT_EQ(access->SetSpecObject(key, other_.get()), S_OK);
        }
        c.action(access.get(), set.get(), key);

        EXPECT_EQ(KVRPlatformTest::StateOf(feature, c.attr), c.state);
        // Valued-null and empty list both answer TRUE here, so a TRUE from IsValuated does not
        // promise that there is an object to read.
        EXPECT_EQ(access->IsValuated(key), c.state == State::Unvalued ? FALSE : TRUE);
        EXPECT_EQ(access->GetValueCount(key), c.count);
        EXPECT_EQ(set->GetValueCount(key), c.count);
        // With no object to give, both interfaces must read null. The access returns a raw
        // pointer, which Adopt takes over, while the set returns a handle that can be compared
        // directly.
        if (c.state != State::Valued) {
            EXPECT_EQ(KVRISpecObject_var::Adopt(access->GetSpecObject(key, 1)), NULL_var);
            EXPECT_EQ(set->GetSpecObject(key, 0), NULL_var);
        }
        // List reads give null on an unvalued attribute, else a new list of the entries.
        const int listed = c.state == State::Unvalued ? -1 : c.count;
        // The length does not depend on the class asked for. With two objects in Objs, the integer
        // and string reads below also give lists of 2, and a valued-null single gives a list of 1.
        EXPECT_EQ(ListRead(access->GetSpecObjectList(key, 0)), listed);
        EXPECT_EQ(ListRead(access->GetIntegerList(key)), listed);
        EXPECT_EQ(ListRead(access->GetStringList(key)), listed);
        if (c.state == State::Unvalued) {
            EXPECT_EQ(ListRead(access->GetSpecObjectListAs(key, IID_KVRISpecObject)), -1);
        }
    }
}

TEST_F(StoreStatesTest, UnvaluedAttributesReadTheDefaultOfEveryClass)
{
    // Two roads to the same state: fresh was never written, unset was written and then unset.
    // Running the same reads on both shows that unsetting leaves no trace of 7, "text" or the
    // other old values.
    const auto fresh = Make(kType);
    const auto unset = Make(kType);
    {
        const KVRISpecAttrAccess_var access(unset);
        access->SetInteger(Key("Int"), 7);
        access->SetBoolean(Key("Bool"), TRUE);
        access->SetReal(Key("Real"), 2.5);
        access->SetString(Key("Str"), "text");
        access->SetSpecObject(Key("Obj"), other_.get());
        access->SetInteger(Key("Ints"), 3);
        for (const char* attr : {"Int", "Bool", "Real", "Str", "Obj", "Ints"})
            access->UnsetValue(Key(attr));
    }
    for (const auto& feature : {fresh, unset}) {
        SCOPED_TRACE(feature->GetFeatureName().str());
        const KVRISpecAttrAccess_var access(feature);
        const KVRISpecAttrSet_var set(feature);
        for (const char* attr : {"Int", "Bool", "Real", "Str", "Obj", "Ints"}) {
            SCOPED_TRACE(attr);
            KVRISpecAttrKey* key = Key(attr);
            // Both the default index and the first position are read, since neither may reach a
            // value when there is none.
            for (const int index : {0, 1}) {
                // Each getter runs on each of the six attributes, so mismatched pairs such as
                // GetInteger on Str are covered too and must give the getter's own default.
                EXPECT_EQ(access->GetInteger(key, index), 0);
                EXPECT_EQ(access->GetBoolean(key, index), FALSE);
                EXPECT_EQ(access->GetReal(key, index), 0.0);
                EXPECT_EQ(access->GetString(key, index).str(), "");
                EXPECT_EQ(KVRISpecObject_var::Adopt(access->GetSpecObject(key, index)), NULL_var);
                EXPECT_EQ(set->GetRealValue(key, index), 0.0);
            }
            // Checked after the reads above, so it also shows that reading a default does not
            // store it.
            EXPECT_EQ(access->IsValuated(key), FALSE);
            EXPECT_EQ(access->GetValueCount(key), 0);
        }
    }
}

TEST_F(StoreStatesTest, NullEntriesAreStoredAsGivenAndKeepTheirPositions)
{
    const auto feature = Make(kType);
    const auto last = Make("WFXPoint");
    const KVRISpecAttrAccess_var access(feature);
    const KVRISpecAttrSet_var set(feature);
    KVRISpecAttrKey* key = Key("Objs");

    ASSERT_EQ(set->SetSpecObject(key, other_), S_OK);
    // The null goes between two real objects, so that a store which dropped it would move the last
    // one from position 3 to 2 and fail the checks below.
    ASSERT_EQ(set->SetSpecObject(key, NULL_var), S_OK);
    ASSERT_EQ(set->SetSpecObject(key, last), S_OK);

    EXPECT_EQ(set->GetValueCount(key), 3);
    // Positions count from 1, and the same holds for the list returned further down, where the
    // null is entry 2.
    EXPECT_EQ(set->GetSpecObject(key, 1), other_);
    EXPECT_EQ(set->GetSpecObject(key, 2), NULL_var);
    EXPECT_EQ(set->GetSpecObject(key, 3), last);
    EXPECT_EQ(set->LocateValue(key, last), 3);
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> list(access->GetSpecObjectList(key, 0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Size(), 3);
    EXPECT_EQ((*list)[2], NULL_var);
}

TEST_F(StoreStatesTest, ActivityStartsAtTheCatalogRowAndIsKeptApartFromValues)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);
    // The key of a dynamic attribute comes back from AddAttribute as a raw pointer, and Adopt
    // hands it to a handle that releases it.
    const auto dynamic =
        KVRISpecAttrKey_var::Adopt(feature->AddAttribute("TestStoreDynamicFlag", tk_integer));

    EXPECT_EQ(access->GetAttrActivity(Key("Int")), 1);
    EXPECT_EQ(access->GetAttrActivity(Key("Dormant")), 0) << "a row marked Off starts switched off";
    EXPECT_EQ(access->GetAttrActivity(dynamic.get()), 1) << "dynamic attributes start in force";
    const auto translate = Make("WFXTranslate");
    const KVRISpecAttrAccess_var translateAccess(translate);
    // The same default holds for a type that this test did not declare. The last argument may be
    // null here, as the key is found without an access.
    EXPECT_EQ(
        translateAccess->GetAttrActivity(KVRKeySetKVRMixedForm::GetCatalogKey(
            &KVRKeySetKVRMixedForm::_keyWFXTranslateType, "KVRMixedForm", "WFXTranslate", "Type", nullptr)),
        1);

    // Switching on an unvalued attribute leaves it unvalued; every write counts, repeated or not.
    EXPECT_EQ(access->SetAttrActivity(Key("Dormant"), 1), S_OK);
    EXPECT_EQ(access->SetAttrActivity(Key("Dormant"), 1), S_OK);
    EXPECT_EQ(access->GetAttrActivity(Key("Dormant")), 1);
    EXPECT_EQ(access->IsValuated(Key("Dormant")), FALSE);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "Dormant"), 2);
    EXPECT_EQ(KVRPlatformTest::Activity(feature, "Dormant"), 1);

    // Value writes and unsets leave the flag alone.
    EXPECT_EQ(access->SetAttrActivity(Key("Int"), 0), S_OK);
    access->SetInteger(Key("Int"), 5);
    EXPECT_EQ(access->GetAttrActivity(Key("Int")), 0);
    access->UnsetValue(Key("Int"));
    EXPECT_EQ(access->GetAttrActivity(Key("Int")), 0);
    // One write is counted, the switch to 0. SetInteger and UnsetValue touched the value alone, so
    // neither adds to the count.
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "Int"), 1);
}

TEST_F(StoreStatesTest, PlantedActivityIsNotCountedAsAWrite)
{
    const auto feature = Make(kType);
    const KVRISpecAttrAccess_var access(feature);

    // Planting sets the flag directly, so a test can arrange a starting state and still count just
    // the writes made by the code it runs. The count goes from 0 to 1 with the SetAttrActivity
    // below.
    KVRPlatformTest::PlantActivity(feature, "Bool", 0);
    EXPECT_EQ(access->GetAttrActivity(Key("Bool")), 0);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "Bool"), 0);
    EXPECT_EQ(access->SetAttrActivity(Key("Bool"), 1), S_OK);
    EXPECT_EQ(KVRPlatformTest::ActivityWrites(feature, "Bool"), 1);
}

} // namespace

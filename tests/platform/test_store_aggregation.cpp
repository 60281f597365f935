// Aggregation and removal: which writes capture a sub-feature, explicit moves, detaching a component,
// removing a feature and everything that refers to it, and container teardown with cycles.

#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRWFXKeyToolKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using kvr::schema::LateTypeKind;

// The tests declare two small feature types, link features of those types through the attribute,
// component and child-walk interfaces, and check ownership against what the attributes read.
// Referring to a feature and owning it are separate facts: a write stores a reference and may also
// capture the value, while AddComponent and the child walk change the owner or the order directly.
// Removal then has to clear both sides, including references held elsewhere. The leak tests work
// in a container of their own, inside an inner scope, and compare the number of live objects
// before and after it.
constexpr const char* kOwner = "TestStoreAggOwner";
constexpr const char* kPart = "TestStoreAggPart";

// The owner type pairs a single and a list attribute of each object class, Sub and Obj, so a test
// can change the class while the shape stays the same. Ranks is an integer list that runs parallel
// to Inputs in the removal test. The part type is declared as a sub-feature, which is what makes
// its instances open to capture.
void DeclareAggregationTypes()
{
    KVRPlatformTest::DeclareLateType(kOwner, "WFXGeom",
                                     {AttrDecl{"Part", AttrClass::Sub, false, true, 1, ""},
                                      AttrDecl{"Parts", AttrClass::Sub, true, true, 1, ""},
                                      AttrDecl{"Input", AttrClass::Obj, false, true, 1, ""},
                                      AttrDecl{"Inputs", AttrClass::Obj, true, true, 1, ""},
                                      AttrDecl{"Ranks", AttrClass::Int, true, true, 1, ""}});
    KVRPlatformTest::DeclareLateType(kPart, "", {AttrDecl{"Back", AttrClass::Obj, false, true, 1, ""}},
                                     LateTypeKind::SubFeature);
}

// The key is looked up in the owner type's catalog, whatever feature it is later used on. Some
// tests use this to write an owner's attribute on a part, whose own type declares no such
// attribute.
KVRISpecAttrKey* OwnerKey(const char* attr) { return kvr::CatalogKey(kOwner, attr); }

// The result is dereferenced without a check, so the handle must hold a store feature. The
// reference points into that feature and is good only while something keeps it alive.
kvr::SpecFeature& Store(const KVRISpecObject_var& f) { return *kvr::AsSpecFeature(f.get()); }

class StoreAggregationTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        // The types must be declared before a test body runs, because Make and the key lookups
        // find them by name.
        DeclareAggregationTypes();
    }

    // The owner's children, checked to list `child` at most once.
    static int TimesListed(const KVRISpecObject_var& owner, const KVRISpecObject_var& child)
    {
        // Counting instead of searching lets a child that is listed twice show up as 2, which a
        // plain search would miss.
        int n = 0;
        for (const auto& c : KVRPlatformTest::Children(owner))
            n += c == child ? 1 : 0;
        return n;
    }
    // The getter hands over a counted reference, so the result is adopted and not copied. A
    // feature without an owner gives a null handle, which the tests compare with NULL_var.
    static KVRISpecObject_var Aggregating(const KVRISpecObject_var& f)
    {
        return KVRISpecObject_var::Adopt(f->GetAggregatingFeature());
    }
};

TEST_F(StoreAggregationTest, AggregatingWritesCaptureOnlyOwnerlessSubFeaturesAndCompanions)
{
    using Write = std::function<void(const KVRISpecObject_var& owner, const KVRISpecObject_var& value)>;
    // The inner function captures the attribute name as a pointer by value. The names passed are
    // string literals, so the pointer stays good after the outer function has returned.
    const auto access = [](const char* attr) -> Write {
        return [attr](const auto& owner, const auto& value) {
            KVRISpecAttrAccess_var(owner)->SetSpecObject(OwnerKey(attr), value.get());
        };
    };
    struct Row {
        const char* how;
        const char* valueType; // what is written
        bool companion;
        Write write;
        bool captured;
    };
    // Capture needs two things at once: a Sub attribute, and a value that is a sub-feature or is
    // marked as a factory companion. The last four rows vary one condition at a time. A WFXPoint
    // written to Part is captured with the companion mark and left alone without it, and a part
    // written to Input or Inputs is stored but not captured.
    const std::vector<Row> rows = {
        {"single Sub, access", kPart, false, access("Part"), true},
        {"list Sub, access", kPart, false, access("Parts"), true},
        {"list Sub, set", kPart, false,
         [](const auto& owner, const auto& value) {
             KVRISpecAttrSet_var(owner)->SetSpecObject(OwnerKey("Parts"), value, 0);
         },
         true},
        {"list Sub, InsertValueBefore", kPart, false,
         [](const auto& owner, const auto& value) {
             // The list is empty at this point, so the row also covers inserting before position 1
             // when there is no entry yet.
             KVRISpecAttrSet_var(owner)->InsertValueBefore(OwnerKey("Parts"), value, 1);
         },
         true},
        {"list Sub, SetSpecObjectList", kPart, false,
         [](const auto& owner, const auto& value) {
             KVRListValKVRISpecObject_var list;
             list.Append(value);
             KVRISpecAttrSet_var(owner)->SetSpecObjectList(OwnerKey("Parts"), list);
         },
         true},
        {"single Sub, tool kit", kPart, false,
         [](const auto& owner, const auto& value) {
             KVRWFXKeyToolKit::SetAttrSpecObject(KVRBaseUnknown_var(owner), "Part", value);
         },
         true},
        {"a factory companion", "WFXPoint", true, access("Part"), true},
        {"an input feature", "WFXPoint", false, access("Part"), false},
        {"a sub-feature into a plain object attribute", kPart, false, access("Input"), false},
        {"a sub-feature into a plain object list", kPart, false, access("Inputs"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        // Each row gets a new owner and a new value, because a value captured by an earlier row
        // would no longer be ownerless.
        const auto owner = Make(kOwner);
        const auto value = Make(row.valueType);
        // The mark has to be in place before the write, since the write is what decides about
        // capture.
        Store(value).factoryCompanion = row.companion;
        row.write(owner, value);

        // The owner, the child list and the list name must agree. A captured value has an owner,
        // is listed once and stands in the default list, while a value that is not captured has
        // none of the three.
        EXPECT_EQ(Aggregating(value), row.captured ? owner : KVRISpecObject_var());
        EXPECT_EQ(TimesListed(owner, value), row.captured ? 1 : 0);
        EXPECT_EQ(Store(value).OwnerListName(), row.captured ? "_FtrList" : "");
    }
}

TEST_F(StoreAggregationTest, AnOwnedSubFeatureOrAnAncestorIsNeverCaptured)
{
    const auto first = Make(kOwner);
    const auto second = Make(kOwner);
    const auto part = Make(kPart);
    KVRISpecAttrAccess_var(first)->SetSpecObject(OwnerKey("Part"), part.get());
    // Both attributes now refer to the same part, yet it has one owner. Reading a Sub attribute
    // therefore does not tell who aggregates the value.
    KVRISpecAttrAccess_var(second)->SetSpecObject(OwnerKey("Part"), part.get());
    EXPECT_EQ(Aggregating(part), first) << "the first owner keeps it";
    EXPECT_EQ(KVRPlatformTest::Object(second, "Part"), part) << "the value is stored all the same";

    // A sub-feature holding its own owner through a foreign aggregating key does not capture it.
    const auto outer = Make(kPart);
    const auto inner = Make(kPart);
    // The part type has no attribute of this name, so the key comes from another type. Capture
    // still happens, which shows that the decision follows the key and not the type of the feature
    // written to.
    KVRISpecAttrAccess_var(outer)->SetSpecObject(OwnerKey("Part"), inner.get());
    ASSERT_EQ(Aggregating(inner), outer) << "the foreign key's aggregating flag holds";
    // Capturing here would put outer under inner while inner is already under outer, and a walk up
    // the owners would then go round without end.
    KVRISpecAttrAccess_var(inner)->SetSpecObject(OwnerKey("Part"), outer.get());
    EXPECT_EQ(Aggregating(outer), NULL_var);
    KVRISpecAttrAccess_var(part)->SetSpecObject(OwnerKey("Part"), part.get());
    EXPECT_EQ(Aggregating(part), first) << "nor itself";
}

TEST_F(StoreAggregationTest, AddComponentMovesTheReceiverUnderItsNewOwner)
{
    const auto first = Make(kOwner);
    const auto second = Make(kOwner);
    const auto part = Make(kPart);
    KVRISpecAttrAccess_var(first)->SetSpecObject(OwnerKey("Parts"), part.get());
    KVRPlatformTest::ClearJournal();

    // The receiver is the component and the second argument is its new owner, the reverse of what
    // the name suggests. The third argument chooses the list it joins. The old owner has to drop
    // it in the same call, or two owners would list one child.
    EXPECT_EQ(part->AddComponent("_FtrList", second.get(), "Component"), S_OK);
    EXPECT_EQ(Aggregating(part), second);
    EXPECT_EQ(Store(part).OwnerListName(), "Component");
    EXPECT_EQ(TimesListed(first, part), 0);
    EXPECT_EQ(TimesListed(second, part), 1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::AddComponent"), 1);

    // The owner stays the same and the list changes, so the old entry must go when the new one is
    // made. Otherwise the count would be 2.
    EXPECT_EQ(part->AddComponent("Component", second.get(), ""), S_OK);
    EXPECT_EQ(TimesListed(second, part), 1) << "a move lists it once";
    EXPECT_EQ(Store(part).OwnerListName(), "_FtrList") << "\"\" is the default list";

    const auto point = Make("WFXPoint");
    EXPECT_EQ(point->AddComponent("", first.get(), ""), S_OK) << "explicit moves take any feature";
    EXPECT_EQ(Aggregating(point), first);

    // A null owner, the part itself and a feature below the receiver are all refused. The last
    // would close a loop, because part already stands under second. The two checks after these
    // calls show that a refused move leaves the earlier ownership as it was.
    EXPECT_EQ(part->AddComponent("", nullptr, ""), E_FAIL);
    EXPECT_EQ(part->AddComponent("", part.get(), ""), E_FAIL);
    EXPECT_EQ(second->AddComponent("", part.get(), ""), E_FAIL) << "an owner cannot go under its component";
    EXPECT_EQ(Aggregating(part), second);
    EXPECT_EQ(Aggregating(second), NULL_var);
}

// The aggregation lists read by name as lists of the children they hold, in order, and refuse writes.
TEST_F(StoreAggregationTest, AggregationListsReadByName)
{
    KVRISpecObject_var owner = Make("WFXTranslate");
    KVRISpecObject_var a = Make("WFXPoint"), b = Make("WFXPoint"), c = Make("WFXPoint");
    // After these three calls the children are a, b and c in that order, with a and c in
    // "Component" and b in the default list.
    ASSERT_EQ(a->AddComponent("", owner.get(), "Component"), S_OK);
    ASSERT_EQ(b->AddComponent("", owner.get(), ""), S_OK);
    ASSERT_EQ(c->AddComponent("", owner.get(), "Component"), S_OK);

    KVRISpecAttrAccess_var access(owner);
    KVRISpecAttrKey* component = access->FindKeyByName("Component");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(access->GetValueCount(component), 2);
    // The position counts within the named list and starts at 1. Here c is the third child of the
    // owner but the second entry of "Component", so the answer is 2, and b, which stands in the
    // other list, gives 0.
    EXPECT_EQ(access->LocateSpecObject(component, c.get()), 2);
    EXPECT_EQ(access->LocateSpecObject(component, b.get()), 0);
    EXPECT_EQ(access->SetSpecObject(component, b.get()), E_FAIL) << "read-only";
    // The key found by name comes with a reference for the caller, released here by hand. The
    // child-walk test below adopts it into a handle instead.
    component->Release();

    KVRISpecAttrKey* list = KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(access.get());
    EXPECT_EQ(access->GetValueCount(list), 1);
    EXPECT_EQ(access->LocateSpecObject(list, b.get()), 1);

    // A move between lists shows at once.
    ASSERT_EQ(b->AddComponent("_FtrList", owner.get(), "Component"), S_OK);
    // The key was fetched before the move and still gives the new count, so it names the list and
    // is not a snapshot of its contents.
    EXPECT_EQ(access->GetValueCount(list), 0);
}

// The child walk over both lists: each edit from the same start (a and c in "Component", b in
// "_FtrList", x and y outside), then the order, each child's list and what the by-name view holds.
TEST_F(StoreAggregationTest, DescendantsWalkAndEditTheOneChildOrder)
{
    using Edit = std::function<HRESULT(KVRINewDescendants&, const std::vector<KVRISpecObject_var>&)>;
    // The two strings are read side by side, one letter per child. For example "aybc" with "CFFC"
    // means that a is in "Component", y and b are in the default list, and c is in "Component".
    struct Row {
        const char* what;
        Edit edit;
        HRESULT hr;
        const char* order; // children by letter, then each child's list: C or F
        const char* lists;
    };
    // In f, indexes 0 to 2 are a, b and c, 3 and 4 are the outsiders x and y, and 5 is the owner.
    // A target position counts in the finished order: moving a to 3 takes it out, leaving bc, and
    // puts it back last, giving bca. With three children, a child can go to 1 to 3 and an outsider
    // can also go to 4, because it makes the list longer. An outsider joins the default list,
    // while a placed child keeps its own.
    const std::vector<Row> rows = {
        {"add a non-child", [](auto& d, auto& f) { return d.AddChild(f[3].get()); }, S_OK, "abcx", "CFCF"},
        {"add a child moves it last, into the default list",
         [](auto& d, auto& f) { return d.AddChild(f[0].get()); }, S_OK, "bca", "FCF"},
        {"add the owner itself", [](auto& d, auto& f) { return d.AddChild(f[5].get()); }, E_FAIL, "abc",
         "CFC"},
        {"add a null", [](auto& d, auto&) { return d.AddChild(nullptr); }, E_FAIL, "abc", "CFC"},
        {"remove a child", [](auto& d, auto& f) { return d.RemoveChild(f[1].get()); }, S_OK, "ac", "CC"},
        {"remove a non-child", [](auto& d, auto& f) { return d.RemoveChild(f[3].get()); }, E_FAIL, "abc",
         "CFC"},
        {"place a child forward keeps its list",
         [](auto& d, auto& f) { return d.PlaceChildAt(f[0].get(), 3); }, S_OK, "bca", "FCC"},
        {"place a child back", [](auto& d, auto& f) { return d.PlaceChildAt(f[2].get(), 1); }, S_OK, "cab",
         "CCF"},
        {"place a non-child inserts it", [](auto& d, auto& f) { return d.PlaceChildAt(f[4].get(), 2); }, S_OK,
         "aybc", "CFFC"},
        {"place a non-child past the end plus one",
         [](auto& d, auto& f) { return d.PlaceChildAt(f[4].get(), 5); }, E_FAIL, "abc", "CFC"},
        {"place a child past the end", [](auto& d, auto& f) { return d.PlaceChildAt(f[0].get(), 4); }, E_FAIL,
         "abc", "CFC"},
        {"place at 0", [](auto& d, auto& f) { return d.PlaceChildAt(f[0].get(), 0); }, E_FAIL, "abc", "CFC"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The features are made anew for every row, since each edit is meant to start from the
        // same order abc.
        const KVRISpecObject_var owner = Make("WFXTranslate");
        const std::vector<KVRISpecObject_var> f = {Make("WFXPoint"), Make("WFXPoint"), Make("WFXPoint"),
                                                   Make("WFXPoint"), Make("WFXPoint"), owner};
        ASSERT_EQ(f[0]->AddComponent("", owner.get(), "Component"), S_OK);
        ASSERT_EQ(f[1]->AddComponent("", owner.get(), ""), S_OK);
        ASSERT_EQ(f[2]->AddComponent("", owner.get(), "Component"), S_OK);
        KVRINewDescendants_var d(owner);
        ASSERT_TRUE(d);
        EXPECT_EQ(row.edit(*d, f), row.hr);

        std::string order, lists;
        const std::string letters = "abcxy";
        // Positions run from 1 to the count. For each one, the walk also asks the reverse
        // question, the position of the child, so the two directions are checked against each
        // other.
        for (int i = 1; i <= d->GetChildCount(); ++i) {
            const KVRISpecObject_var child = KVRISpecObject_var::Adopt(d->GetChildAt(i));
            const auto at = std::find(f.begin(), f.end(), child);
            // This has to stop the test before the letter lookup: for a child not in f the index
            // would be 6, past the end of the five letters.
            ASSERT_NE(at, f.end());
            order += letters[static_cast<std::size_t>(at - f.begin())];
            EXPECT_EQ(d->GetChildPosition(child.get()), i);
            EXPECT_EQ(Aggregating(child), owner);
            KVRUnicodeString name;
            EXPECT_EQ(d->GetAggregationListName(child.get(), name), S_OK);
            // An unexpected list name becomes a question mark, so it fails the comparison below
            // instead of passing for one of the two known lists.
            lists += name.str() == "Component" ? 'C' : name.str() == "_FtrList" ? 'F' : '?';
        }
        EXPECT_EQ(order, row.order);
        EXPECT_EQ(lists, row.lists);
        // The positions just outside the range, 0 and the count plus one, give null, so a walk can
        // stop on a null child.
        EXPECT_EQ(d->GetChildAt(0), nullptr);
        EXPECT_EQ(d->GetChildAt(d->GetChildCount() + 1), nullptr);

        // The by-name view agrees with the walk.
        KVRISpecAttrAccess_var access(owner);
        KVRISpecAttrKey_var component = KVRISpecAttrKey_var::Adopt(access->FindKeyByName("Component"));
        // The expected size is the number of C letters gathered by the walk. For "FCC" the named
        // list must hold 2 entries.
        EXPECT_EQ(access->GetValueCount(component.get()),
                  static_cast<int>(std::count(lists.begin(), lists.end(), 'C')));
    }
}

TEST_F(StoreAggregationTest, DescendantsListChildrenByInterfaceAndNameNoStranger)
{
    const KVRISpecObject_var owner = Make("WFXTranslate");
    const KVRISpecObject_var a = Make("WFXPoint"), b = Make("WFXPoint"), stranger = Make("WFXPoint");
    KVRIDescendants_var d(owner);
    ASSERT_EQ(d->AddChild(a.get()), S_OK);
    ASSERT_EQ(d->AddChild(b.get()), S_OK);
    // Both children are of the same type, so a is made to refuse one interface. The fault is set
    // after the children are added and concerns the interface used as the filter below, so a still
    // appears when the list is asked for by another interface.
    Store(a).faultsArmed = true;
    Store(a).queryFaults[IID_KVRIDescendants] = kvr::QueryFault::Null;

    KVRListValKVRISpecObject_var all, some, none;
    EXPECT_EQ(d->ListChildren("KVRISpecObject", all), S_OK);
    ASSERT_EQ(all.Size(), 2);
    EXPECT_EQ(all[1], a);
    EXPECT_EQ(all[2], b);
    // A child that does not offer the interface is skipped without leaving a gap, so b moves up to
    // position 1 of the result although it is the second child.
    EXPECT_EQ(d->ListChildren("KVRIDescendants", some), S_OK);
    ASSERT_EQ(some.Size(), 1);
    EXPECT_EQ(some[1], b);
    // An interface name nobody offers is a valid question with an empty answer, while a null name
    // is an error.
    EXPECT_EQ(d->ListChildren("KVRINoSuchInterface", none), S_OK);
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(d->ListChildren(nullptr, none), E_FAIL);

    // The name starts with some text so that the check below can show that a failed call clears it
    // instead of leaving the old value.
    KVRUnicodeString name = "kept?";
    EXPECT_EQ(KVRINewDescendants_var(owner)->GetAggregationListName(stranger.get(), name), E_FAIL);
    EXPECT_EQ(name.str(), "");
    // Positions start at 1, so 0 is free to mean that the feature is not a child. A null gets the
    // same answer.
    EXPECT_EQ(d->GetChildPosition(stranger.get()), 0);
    EXPECT_EQ(d->GetChildPosition(nullptr), 0);
}

TEST_F(StoreAggregationTest, RemoveComponentDetachesAndUnsetsTheHoldingAttribute)
{
    const auto owner = Make(kOwner);
    const auto single = Make(kPart);
    const auto listed = Make(kPart);
    const auto stranger = Make(kPart);
    const KVRISpecAttrAccess_var access(owner);
    access->SetSpecObject(OwnerKey("Part"), single.get());
    access->SetSpecObject(OwnerKey("Parts"), listed.get());

    // Detaching works on both sides: the component loses its owner, and the attribute that held it
    // stops referring to it. A single attribute becomes unvalued, and in a list the component can
    // no longer be located.
    EXPECT_EQ(owner->RemoveComponent(single.get(), 0), S_OK);
    EXPECT_EQ(Aggregating(single), NULL_var);
    EXPECT_EQ(access->IsValuated(OwnerKey("Part")), FALSE);
    EXPECT_EQ(owner->RemoveComponent(listed.get(), 0), S_OK);
    EXPECT_EQ(access->LocateSpecObject(OwnerKey("Parts"), listed.get()), 0);
    EXPECT_TRUE(KVRPlatformTest::Children(owner).empty());

    EXPECT_EQ(owner->RemoveComponent(stranger.get(), 0), E_FAIL) << "not a component of this owner";
    EXPECT_EQ(owner->RemoveComponent(nullptr, 0), E_FAIL);
}

TEST_F(StoreAggregationTest, RemoveValueOnlyUnlinks)
{
    const auto owner = Make(kOwner);
    const auto part = Make(kPart);
    const KVRISpecAttrSet_var set(owner);
    set->SetSpecObject(OwnerKey("Parts"), part, 0);

    // Removing the value empties the list but leaves the part under its owner. Code that wants the
    // part detached as well has to use RemoveComponent, as the test above does.
    EXPECT_EQ(set->RemoveValue(OwnerKey("Parts"), part), S_OK);
    EXPECT_EQ(set->GetValueCount(OwnerKey("Parts")), 0);
    EXPECT_EQ(Aggregating(part), owner);
}

TEST_F(StoreAggregationTest, RemovalMakesEveryReferenceReadNullAndKeepsListPositions)
{
    const auto target = Make(kOwner);
    const auto referrer = Make(kOwner);
    const auto a = Make("WFXPoint");
    const auto b = Make("WFXPoint");
    const auto part = Make(kPart);
    const auto grandPart = Make(kPart);
    // The chain is target, then part, then grandPart, each captured by the one before, so removing
    // target has to go down two levels. The Back reference from part to target closes a cycle that
    // the removal must also get through.
    KVRISpecAttrAccess_var(target)->SetSpecObject(OwnerKey("Part"), part.get());
    KVRISpecAttrAccess_var(part)->SetSpecObject(OwnerKey("Parts"), grandPart.get());
    KVRISpecAttrAccess_var(part)->SetSpecObject(kvr::CatalogKey(kPart, "Back"), target.get());
    const KVRISpecAttrAccess_var access(referrer);
    access->SetSpecObject(OwnerKey("Input"), target.get());
    // The entries are a, target, b and part. Removing target turns entries 2 and 4 null, the last
    // because part goes along with its owner, while a and b stay at 1 and 3.
    for (const auto& entry : {a, target, b, part})
        access->SetSpecObject(OwnerKey("Inputs"), entry.get());
    // One rank is stored for each entry of Inputs, so rank 3 belongs to b. If null entries were
    // squeezed out, b would slide to position 2 and be read with the wrong rank.
    for (const int rank : {1, 2, 3, 4})
        access->SetInteger(OwnerKey("Ranks"), rank);

    KVRPlatformTest::Remove(target);

    EXPECT_TRUE(KVRPlatformTest::IsDeleted(target)) << "inspectable while a handle holds it";
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(part)) << "aggregated sub-features go too";
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(grandPart));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(a));
    EXPECT_EQ(Aggregating(part), NULL_var);
    EXPECT_EQ(access->IsValuated(OwnerKey("Input")), FALSE) << "a single reference becomes unvalued";
    const KVRISpecAttrSet_var set(referrer);
    ASSERT_EQ(set->GetValueCount(OwnerKey("Inputs")), 4) << "list entries stay, as null";
    EXPECT_EQ(set->GetSpecObject(OwnerKey("Inputs"), 1), a);
    EXPECT_EQ(set->GetSpecObject(OwnerKey("Inputs"), 2), NULL_var);
    EXPECT_EQ(set->GetSpecObject(OwnerKey("Inputs"), 3), b);
    EXPECT_EQ(set->GetSpecObject(OwnerKey("Inputs"), 4), NULL_var);
    EXPECT_EQ(access->GetInteger(OwnerKey("Ranks"), 3), 3) << "a parallel list keeps its positions";

    KVRPlatformTest::Remove(target); // a second removal changes nothing
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(target));
}

TEST_F(StoreAggregationTest, RemovalClearsExactlyItsReferencesInEveryHolder)
{
    const auto target = Make(kOwner);
    const auto other = Make("WFXPoint");
    const auto single = Make(kOwner);
    const auto listed = Make(kOwner);
    const auto both = Make(kOwner);
    const auto goneFirst = Make(kOwner);
    KVRISpecAttrAccess_var(single)->SetSpecObject(OwnerKey("Input"), target.get());
    // The target is listed twice with another feature between, so clearing has to go on after the
    // first match. The list must then read null, other, null.
    for (const auto& entry : {target, other, target})
        KVRISpecAttrAccess_var(listed)->SetSpecObject(OwnerKey("Inputs"), entry.get());
    KVRISpecAttrAccess_var(both)->SetSpecObject(OwnerKey("Input"), other.get());
    KVRISpecAttrAccess_var(both)->SetSpecObject(OwnerKey("Inputs"), target.get());
    KVRISpecAttrAccess_var(goneFirst)->SetSpecObject(OwnerKey("Input"), target.get());

    // The holder first: what it held goes with it, the target stays referenced by the others.
    KVRPlatformTest::Remove(goneFirst);
    // The removed holder can still be read through its handle, and its own reference is already
    // gone.
    EXPECT_EQ(KVRPlatformTest::StateOf(goneFirst, "Input"), KVRPlatformTest::State::Unvalued);
    // Three holders, single, listed and both, still refer to the target, so dropping one reference
    // must not take the target out of the index.
    EXPECT_TRUE(container_->IsReferenced(target.get()));
    EXPECT_EQ(container_->CheckIndex(), "");

    KVRPlatformTest::Remove(target);
    EXPECT_EQ(KVRPlatformTest::StateOf(single, "Input"), KVRPlatformTest::State::Unvalued);
    ASSERT_EQ(KVRPlatformTest::Count(listed, "Inputs"), 3);
    EXPECT_EQ(KVRPlatformTest::Object(listed, "Inputs", 1), NULL_var);
    EXPECT_EQ(KVRPlatformTest::Object(listed, "Inputs", 2), other);
    EXPECT_EQ(KVRPlatformTest::Object(listed, "Inputs", 3), NULL_var);
    // This holder refers to other by one attribute and to the target by another, so clearing has
    // to pick out the matching value and leave the rest of the holder alone.
    EXPECT_EQ(KVRPlatformTest::Object(both, "Input"), other);
    EXPECT_EQ(KVRPlatformTest::Object(both, "Inputs", 1), NULL_var);
    EXPECT_FALSE(container_->IsReferenced(target.get()));
    EXPECT_TRUE(container_->IsReferenced(other.get()));
    EXPECT_EQ(container_->CheckIndex(), "");

    // Planted values and list edits keep the index too.
    KVRPlatformTest::PlantObject(single, "Inputs", KVRBaseUnknown_var(other));
    EXPECT_EQ(KVRISpecAttrSet_var(listed)->RemoveValue(OwnerKey("Inputs"), other), S_OK);
    KVRPlatformTest::PlantUnvalued(both, "Input");
    EXPECT_EQ(container_->CheckIndex(), "");
}

TEST_F(StoreAggregationTest, RemovedFeaturesReleaseWhatTheyHoldSoTeardownLeaksNothing)
{
    // The count is taken before the container exists and compared after the inner scope has
    // closed. The braces matter, because the handles inside them keep objects alive. The container
    // is declared first and so its handle is the last to go.
    const long before = KVRPlatformTest::LiveObjects();
    {
        const auto container = KVRPlatformTest::CreateContainer();
        const auto typeObject = KVRPlatformTest::CreateFeature(container, kOwner);
        const auto subPoint = KVRPlatformTest::CreateFeature(container, kPart);
        const auto support = KVRPlatformTest::CreateFeature(container, kOwner);
        const KVRISpecAttrAccess_var access(typeObject);
        access->SetSpecObject(OwnerKey("Part"), subPoint.get());
        access->SetSpecObject(OwnerKey("Input"), support.get());
        // Each refers back, so only the removal itself can break the cycles.
        KVRISpecAttrAccess_var(subPoint)->SetSpecObject(kvr::CatalogKey(kPart, "Back"), typeObject.get());
        KVRISpecAttrAccess_var(support)->SetSpecObject(OwnerKey("Input"), typeObject.get());

        // The support goes first, which clears the Input of typeObject and the support's own
        // reference back. Removing typeObject then takes subPoint with it and breaks the second
        // cycle, the one through Part and Back.
        KVRPlatformTest::Remove(support);
        KVRPlatformTest::Remove(typeObject);
        EXPECT_TRUE(KVRPlatformTest::IsDeleted(subPoint));
        EXPECT_EQ(access->IsValuated(OwnerKey("Part")), FALSE) << "released at its removal";
        EXPECT_EQ(KVRPlatformTest::StateOf(subPoint, "Back"), KVRPlatformTest::State::Unvalued);
        EXPECT_EQ(KVRPlatformTest::StateOf(support, "Input"), KVRPlatformTest::State::Unvalued);
        EXPECT_EQ(container->CheckIndex(), "");
    }
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), before);
}

TEST_F(StoreAggregationTest, ValuesWrittenIntoARemovedFeatureGoWithTheContainer)
{
    const long before = KVRPlatformTest::LiveObjects();
    {
        const auto container = KVRPlatformTest::CreateContainer();
        const auto removed = KVRPlatformTest::CreateFeature(container, kOwner);
        const auto target = KVRPlatformTest::CreateFeature(container, kOwner);
        KVRPlatformTest::Remove(removed);
        // Written after its removal, by a caller still holding it: itself and a live feature.
        const KVRISpecAttrAccess_var access(removed);
        // A feature that refers to itself would keep itself alive for good. It is already removed
        // when the value is written, so the removal cannot have released it, and container
        // teardown has to empty removed features as well as live ones.
        access->SetSpecObject(OwnerKey("Input"), removed.get());
        access->SetSpecObject(OwnerKey("Inputs"), target.get());
        EXPECT_EQ(container->CheckIndex(), "");
    }
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), before);
}

TEST_F(StoreAggregationTest, RemovingAComponentUnsetsItsOwnersAttribute)
{
    const auto owner = Make(kOwner);
    const auto part = Make(kPart);
    const KVRISpecAttrAccess_var access(owner);
    access->SetSpecObject(OwnerKey("Part"), part.get());

    // Here the removal starts from the child. The owner has to lose both its attribute value and
    // its child entry, but must itself stay alive.
    KVRPlatformTest::Remove(part);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(part));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(owner));
    EXPECT_EQ(access->IsValuated(OwnerKey("Part")), FALSE);
    EXPECT_TRUE(KVRPlatformTest::Children(owner).empty());
}

TEST_F(StoreAggregationTest, ContainerTeardownWithFeaturesReferringToEachOtherLeaksNothing)
{
    const long before = KVRPlatformTest::LiveObjects();
    // This handle is declared outside the inner scope so that one feature is still held when the
    // container goes.
    KVRISpecObject_var survivor;
    {
        const auto container = KVRPlatformTest::CreateContainer();
        const auto a = KVRPlatformTest::CreateFeature(container, kOwner);
        const auto b = KVRPlatformTest::CreateFeature(container, kOwner);
        const auto part = KVRPlatformTest::CreateFeature(container, kPart);
        const KVRISpecAttrAccess_var aa(a);
        const KVRISpecAttrAccess_var ba(b);
        // The two features hold each other, one also holds itself, and the part refers back to its
        // owner. Nothing is removed explicitly, so reference counts alone would not reach zero and
        // the teardown has to break all of these cycles.
        aa->SetSpecObject(OwnerKey("Input"), b.get());
        ba->SetSpecObject(OwnerKey("Input"), a.get());
        aa->SetSpecObject(OwnerKey("Inputs"), a.get()); // itself
        aa->SetSpecObject(OwnerKey("Part"), part.get());
        KVRISpecAttrAccess_var(part)->SetSpecObject(kvr::CatalogKey(kPart, "Back"), a.get());
        ASSERT_EQ(Aggregating(part), a);
        survivor = a;
    }
    // The container went with its last handle; a feature still held outlives it, emptied.
    ASSERT_NE(survivor, NULL_var);
    // The feature gives a null container instead of a pointer to one that has gone, so a caller
    // still holding the feature must be ready for null.
    EXPECT_EQ(survivor->GetFeatureContainer(), nullptr);
    EXPECT_EQ(KVRISpecAttrAccess_var(survivor)->IsValuated(OwnerKey("Input")), FALSE);
    EXPECT_TRUE(KVRPlatformTest::Children(survivor).empty());
    // The last handle is dropped before counting, since the feature it holds would otherwise still
    // be counted as a live object.
    survivor = nullptr;
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), before);
}

} // namespace

// The stand-in services working supports call: the container's working-support factory, interface
// events, the attributes pointing at a feature, the plane mark, an element's components and the
// full lay-down check.

#include "KVRISpecAttribute.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXWorkingSupportFactory.h"
#include "KVRIYwPlane.h"
#include "KVRInterfaceEvents.h"
#include "KVRPartLibraryNames.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestWorkingSupports.h"
#include "KVRPylUtilitiesOperators.h"
#include "KVRPylUtilitiesServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KVRPlatformTest;

// Sets up features in the fixture's container, plants or scripts what a service should answer,
// calls the service and compares both the answer and its journal entry. Most tests first show the
// answer before anything is planted, which is often null, and then the planted one, so the two
// states stay distinct. Objects reached through different interfaces are compared by identity, not
// by pointer. The journal keeps growing during a test, so counts and entry lists cover all calls
// made up to that point.
class WorkingSupportPlatformTest : public KVRPlatformFixture {
protected:
    KVRIWFXWorkingSupportFactory_var Factory() const
    {
        return KVRIWFXWorkingSupportFactory_var(container_.get());
    }

    // The entries of the journal for `service`.
    static std::vector<kvr::JournalEntry> EntriesOf(const std::string& service)
    {
        // Copies are collected in journal order, so index 0 is the oldest matching call and later
        // calls do not change a list already taken. The service name must match exactly, with its
        // method part.
        std::vector<kvr::JournalEntry> found;
        for (const kvr::JournalEntry& e : Journal())
            if (e.service == service) found.push_back(e);
        return found;
    }
};

TEST_F(WorkingSupportPlatformTest, TheFactoryMakesOwnerlessGridsAndHandsOutOnlyAPlantedSet)
{
    const KVRIWFXWorkingSupportFactory_var factory = Factory();
    ASSERT_TRUE(factory);
    const KVRISpecObject_var grid = factory->CreateCartesianGrid();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->IsOfLateType("WFXCartGrid"));
    // The late type test also accepts the more general grid type, so a caller may ask for either
    // name.
    EXPECT_TRUE(grid->IsOfLateType("WFXGrid"));
    EXPECT_FALSE(Owner(grid));
    EXPECT_EQ(JournalCount("KVRIWFXWorkingSupportFactory::CreateCartesianGrid"), 1);

    // The factory pointer stays the same through off and on again, which shows that the switch
    // acts on the creator and not on the factory's availability.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", true));
    EXPECT_FALSE(factory->CreateCartesianGrid());
    kvr::SetCreatorMakesNone(container_.get(), "CreateCartesianGrid", false);
    EXPECT_TRUE(factory->CreateCartesianGrid());

    EXPECT_FALSE(factory->GetWorkingSupportSet(0));
    const KVRISpecObject_var set = CreateFeature(container_, "WFXWSupportSet");
    PlantWorkingSupportSet(container_, set);
    EXPECT_EQ(KVRIdentity(factory->GetWorkingSupportSet(0).get()), KVRIdentity(set.get()));
    // The planted set answers to index 0 alone; another index gives null and not the same set
    // again.
    EXPECT_FALSE(factory->GetWorkingSupportSet(1));
    // Planting an empty handle takes the set away again, which brings back the first answer.
    PlantWorkingSupportSet(container_, {});
    EXPECT_FALSE(factory->GetWorkingSupportSet(0));

    SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, true);
    EXPECT_FALSE(Factory());
    SetServiceOff(container_, IID_KVRIWFXWorkingSupportFactory, false);
    EXPECT_TRUE(Factory());
}

TEST_F(WorkingSupportPlatformTest, InterfaceEventsJournalEachDispatchWithTheFeatureForSubject)
{
    // A feature of the same type without attached events does not answer the interface, so the
    // later success comes from the attachment and not from the type.
    const KVRISpecObject_var plain = CreateFeature(container_, "WFXWSupportSet");
    EXPECT_FALSE(KVRInterfaceEvents_var(plain));

    const KVRISpecObject_var set = CreateFeature(container_, "WFXWSupportSet");
    AttachInterfaceEvents(set);
    const KVRInterfaceEvents_var events(set);
    ASSERT_TRUE(events);
    const KVRCallbackManager_var manager = events->GetCallbackManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->DispatchCallbacks("SomeEvent", nullptr, nullptr), S_OK);
    const auto entries = EntriesOf("KVRCallbackManager::DispatchCallbacks");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].subject, KVRIdentity(set.get()));
    EXPECT_EQ(entries[0].args, (std::vector<std::string>{"SomeEvent", "null", "null"}));
    EXPECT_STREQ(KVRWFXWorkingSupportEvents::CurrentWorkingSupportEvent(), "CurrentWorkingSupportEvent");

    // Attaching again with false keeps the interface but takes away its manager, so callers must
    // test the two separately.
    AttachInterfaceEvents(set, false);
    EXPECT_FALSE(KVRInterfaceEvents_var(set)->GetCallbackManager());
}

TEST_F(WorkingSupportPlatformTest, PointingAttributesAreThoseOfTheNameHoldingTheFeatureWithTheirOwners)
{
    const KVRISpecObject_var target = CreateFeature(container_, "WFXWSupport", "Target");
    const KVRISpecObject_var other = CreateFeature(container_, "WFXWSupport", "Other");
    // Makes a point that carries an OnSupport attribute holding the given feature. The attribute
    // is added to this one feature at run time, so the key returned by AddAttribute is used for
    // the write.
    const auto mark = [&](const char* name, const KVRISpecObject_var& on) {
        const KVRISpecObject_var f = CreateFeature(container_, "WFXPoint", name);
        const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(f->AddAttribute("OnSupport", 23, 0));
        EXPECT_EQ(KVRISpecAttrAccess_var(f)->SetSpecObject(key.get(), on.get(), 0, 0, 0), S_OK);
        return f;
    };
    // With nothing pointing at the target the answer is a null list, not an empty one, so the
    // result must be tested before its size is read.
    EXPECT_EQ(target->ListPointingAttributes("KVRISpecObject", "OnSupport", ""), nullptr);

    // The holders are made in the order Second, Elsewhere, First, so the expected list of Second
    // then First follows creation and would differ if it were sorted by name.
    const KVRISpecObject_var second = mark("Second", target);
    mark("Elsewhere", other);
    const KVRISpecObject_var first = mark("First", target);
    // Holding the target under another name does not count.
    const KVRISpecObject_var set = CreateFeature(container_, "WFXWSupportSet");
    PlantObject(set, "ActiveGrid", target);

    // The list is allocated for the caller, who has to delete it; the unique_ptr does so even when
    // an assertion leaves the test early.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> list(
        target->ListPointingAttributes("KVRISpecObject", "OnSupport", ""));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Size(), 2);
    const KVRISpecObject* expected[] = {second.get(), first.get()};
    // These lists count from 1 while the array counts from 0, hence the i - 1 below.
    for (int i = 1; i <= 2; ++i) {
        const KVRISpecAttribute_var attribute((*list)[i]);
        ASSERT_TRUE(attribute);
        EXPECT_STREQ(attribute->GetName(), "OnSupport");
        const KVRISpecObject_var owner = KVRISpecObject_var::Adopt(attribute->GetOwner());
        EXPECT_EQ(KVRIdentity(owner.get()), KVRIdentity(expected[i - 1]));
    }
    // The interface name filters too: the same attribute name with an unknown interface finds
    // nothing, although two attributes point here.
    EXPECT_EQ(target->ListPointingAttributes("NoSuchInterface", "OnSupport", ""), nullptr);

    // A catalog key belongs to no one feature.
    const KVRISpecAttrKey_var key =
        KVRISpecAttrKey_var::Adopt(KVRISpecAttrAccess_var(set)->FindKeyByName("ActiveGrid"));
    const KVRISpecAttribute_var catalog(key.get());
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->GetOwner(), nullptr);

    // A removed holder no longer points.
    Remove(second);
    // The list is asked for again, since the check is about a new search and not about the one
    // already held. Of Second and First only First is left, which gives the size of 1.
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> after(
        target->ListPointingAttributes("KVRISpecObject", "OnSupport", ""));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Size(), 1);
}

TEST_F(WorkingSupportPlatformTest, ComponentsAndFullLayDownAnswerWhatWasScriptedAndAreJournaled)
{
    const KVRISpecObject_var element = CreateFeature(container_, "WFXExtrude", "Element");
    const KVRISpecObject_var support = CreateFeature(container_, "WFXPlane", "Support");
    EXPECT_EQ(KVRPylUtilitiesServices::GetAllComponents(element), nullptr);
    // Scripting an empty set of components is not the same as scripting nothing: the unscripted
    // element gave null above, this one gives a list of size 0.
    ScriptComponents(element, {});
    {
        const std::unique_ptr<KVRListValKVRBaseUnknown_var> none(
            KVRPylUtilitiesServices::GetAllComponents(element));
        ASSERT_TRUE(none);
        EXPECT_EQ(none->Size(), 0);
    }
    const KVRISpecObject_var point = CreateFeature(container_, "WFXGridPoint");
    ScriptComponents(element, {support, point});
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> two(
        KVRPylUtilitiesServices::GetAllComponents(element));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->Size(), 2);
    EXPECT_EQ(KVRIdentity((*two)[2].get()), KVRIdentity(point.get()));
    // The call that answered null counts as well: one unscripted, one empty and one with two
    // components.
    EXPECT_EQ(JournalCount("KVRPylUtilitiesServices::GetAllComponents"), 3);

    // The diagnostic is read as well as written. Unscripted, the check succeeds and leaves 301 in
    // place; scripted, it replaces it with 302.
    int diagnostic = 301;
    EXPECT_EQ(KVRPylUtilitiesOperators::CanBeFullyLaidDown(element, support, diagnostic, 0.001), S_OK);
    EXPECT_EQ(diagnostic, 301);
    ScriptFullLayDown(element, E_FAIL, 302);
    EXPECT_EQ(KVRPylUtilitiesOperators::CanBeFullyLaidDown(element, support, diagnostic, 0.25), E_FAIL);
    EXPECT_EQ(diagnostic, 302);
    const auto calls = EntriesOf("KVRPylUtilitiesOperators::CanBeFullyLaidDown");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].subject, KVRIdentity(element.get()));
    // The entry holds 301, the diagnostic as it was on entry to the second call, although the
    // caller sees 302 afterwards.
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"Support", "301", "0.25"}));
}

TEST_F(WorkingSupportPlatformTest, OnlyMarkedFeaturesAnswerThePlaneMark)
{
    const KVRISpecObject_var plane = CreateFeature(container_, "WFXPlane");
    EXPECT_FALSE(KVRIYwPlane_var(plane));
    // The same feature is queried before and after, so the mark alone changes the answer and the
    // feature type does not.
    MarkAsPlane(plane);
    EXPECT_TRUE(KVRIYwPlane_var(plane));
    EXPECT_EQ(MaFtrList.str(), "MaFtrList");
}

} // namespace

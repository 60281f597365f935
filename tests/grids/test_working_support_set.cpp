// The working-support set: its list reached by name, the active working support and the event that
// names it, identity across extension objects, and the failures of refused or unreachable edits.

#include "KVRWorkingSupportFixture.h"

#include <memory>

namespace {

using namespace KVRPlatformTest;

// Every test begins with `set`, the interface of the fixture's set_, two working supports that are
// not yet listed, and a journal emptied after they were made. Edits go through `set`. Their effect
// is read back from the attributes of set_ ("MaFtrList" for the entries, "ActiveGrid" for the
// active one) and from the journal, so a wrong result code and a wrong stored state show up
// separately.
class WorkingSupportSetTest : public KVRWorkingSupportFixture {
protected:
    void SetUp() override
    {
        KVRWorkingSupportFixture::SetUp();
        set = Set();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use `set`
        // without checking it again.
        ASSERT_TRUE(set);
        first = Make("WFXWSupport", "First");
        second = Make("WFXWSupport", "Second");
        ClearJournal();
    }
    void TearDown() override
    {
        // The handles are released before the base TearDown runs. As members they would otherwise
        // live on until the fixture object is destroyed, which is after that.
        set = nullptr;
        first = second = nullptr;
        KVRWorkingSupportFixture::TearDown();
    }

    static KVRBaseUnknown_var Handle(const KVRISpecObject_var& f) { return KVRBaseUnknown_var(f.get()); }
    KVRISpecObject_var Listed(int i) const { return Object(set_, "MaFtrList", i); }
    bool IsActive(const KVRISpecObject_var& f)
    {
        KVRBaseUnknown_var h = Handle(f);
        // Compared with TRUE itself, so another non-zero answer would count as not active.
        return set->IsActiveGrid(h) == TRUE;
    }

    KVRIWFXWorkingSupportSet_var set;
    KVRISpecObject_var first, second;
};

TEST_F(WorkingSupportSetTest, ListingAnswersNullWithoutAListAndTheEntriesOtherwise)
{
    EXPECT_EQ(set->ListWorkingSupports(), nullptr);
    PlantEmptyList(set_, "MaFtrList");
    {
        // The caller owns the returned list, hence the unique_ptr. An empty list comes back as an
        // object of size 0, which keeps it apart from the null answer for a missing one.
        const std::unique_ptr<KVRListValKVRBaseUnknown_var> empty(set->ListWorkingSupports());
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->Size(), 0);
    }
    PlantObject(set_, "MaFtrList", first);
    PlantObject(set_, "MaFtrList", second);
    const std::unique_ptr<KVRListValKVRBaseUnknown_var> two(set->ListWorkingSupports());
    ASSERT_TRUE(two);
    ASSERT_EQ(two->Size(), 2);
    EXPECT_EQ(KVRIdentity((*two)[1].get()), KVRIdentity(first.get()));
    EXPECT_TRUE(KVRISpecObject_var((*two)[2]));
    // Both entries are still stored here, so a null answer alone does not prove that the set has
    // no list.
    SetNoAttrAccess(set_, true);
    EXPECT_EQ(set->ListWorkingSupports(), nullptr);
}

TEST_F(WorkingSupportSetTest, AddingListsInOrderAndMakesActiveWithOneEventOnlyWhenAsked)
{
    KVRBaseUnknown_var h1 = Handle(first), h2 = Handle(second);
    // Planted as 0 so that the 1 read after the add proves that adding turned the list's activity
    // on.
    PlantActivity(set_, "MaFtrList", 0);
    EXPECT_EQ(set->AddWorkingSupport(h1, 0), S_OK);
    EXPECT_EQ(Dispatches(), 0);
    EXPECT_EQ(StateOf(set_, "ActiveGrid"), State::Unvalued);
    EXPECT_EQ(Activity(set_, "MaFtrList"), 1);

    EXPECT_EQ(set->AddWorkingSupport(h2, 1), S_OK);
    EXPECT_EQ(Dispatches(), 1);
    const auto entries = Journal();
    for (const auto& e : entries)
        if (e.service == "KVRCallbackManager::DispatchCallbacks") {
            EXPECT_EQ(e.args[0], "CurrentWorkingSupportEvent");
            EXPECT_EQ(e.subject, KVRIdentity(set_.get()));
        }
    EXPECT_TRUE(IsActive(second));
    EXPECT_FALSE(IsActive(first));

    // Listed again, not merged.
    EXPECT_EQ(set->AddWorkingSupport(h1, 0), S_OK);
    ASSERT_EQ(Count(set_, "MaFtrList"), 3);
    EXPECT_EQ(KVRIdentity(Listed(1).get()), KVRIdentity(first.get()));
    EXPECT_EQ(KVRIdentity(Listed(2).get()), KVRIdentity(second.get()));
    EXPECT_EQ(KVRIdentity(Listed(3).get()), KVRIdentity(first.get()));

    // Removing one of the two entries leaves the other.
    EXPECT_EQ(set->RemoveWorkingSupport(h1), S_OK);
    // The list held first, second, first. One removal takes it from 3 entries to 2, the next to 1,
    // and the third finds no match and still answers S_OK.
    EXPECT_EQ(Count(set_, "MaFtrList"), 2);
    EXPECT_EQ(set->RemoveWorkingSupport(h1), S_OK);
    EXPECT_EQ(set->RemoveWorkingSupport(h1), S_OK); // no longer listed: nothing to do
    ASSERT_EQ(Count(set_, "MaFtrList"), 1);
    EXPECT_EQ(KVRIdentity(Listed(1).get()), KVRIdentity(second.get()));
}

TEST_F(WorkingSupportSetTest, RemovingTheActiveOneKeepsItActive)
{
    KVRBaseUnknown_var h = Handle(first);
    ASSERT_EQ(set->AddWorkingSupport(h, 1), S_OK);
    EXPECT_EQ(set->RemoveWorkingSupport(h), S_OK);
    EXPECT_EQ(Count(set_, "MaFtrList"), 0);
    KVRIWFXWorkingSupport_var active;
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_EQ(KVRIdentity(active.get()), KVRIdentity(first.get()));
}

TEST_F(WorkingSupportSetTest, TheActiveOneIsRecognisedThroughAnyExtensionOfItsFeature)
{
    KVRBaseUnknown_var none;
    // With no active one stored, null is compared with null and matches. Once one is set, the same
    // null handle answers FALSE further down.
    EXPECT_EQ(set->IsActiveGrid(none), TRUE); // no active one: null matches

    const KVRIWFXWorkingSupport_var viaInterface(first);
    ASSERT_TRUE(viaInterface);
    KVRBaseUnknown_var asSet(viaInterface);
    ASSERT_EQ(set->SetActiveGrid(asSet), S_OK);
    // Through the feature itself and through the set's other handle.
    const KVRIWFXWorkingSupportSet_var otherSet(set_);
    KVRBaseUnknown_var viaFeature = Handle(first);
    EXPECT_EQ(otherSet->IsActiveGrid(viaFeature), TRUE);
    EXPECT_EQ(set->IsActiveGrid(asSet), TRUE);
    EXPECT_FALSE(IsActive(second));
    EXPECT_EQ(set->IsActiveGrid(none), FALSE);

    // A stored feature that is no working support reads as none.
    PlantObject(set_, "ActiveGrid", Make("WFXPoint"));
    // Starts out non-null, so the empty handle after the call shows that the getter cleared it.
    // S_OK therefore does not promise an active working support.
    KVRIWFXWorkingSupport_var active(viaInterface);
    EXPECT_EQ(set->GetActiveGrid(active), S_OK);
    EXPECT_FALSE(active);
}

TEST_F(WorkingSupportSetTest, ARefusedActiveWriteFailsAndStillSendsTheEvent)
{
    KVRBaseUnknown_var h = Handle(first);
    SetRefuseWrites(set_, "ActiveGrid", true);
    EXPECT_EQ(set->SetActiveGrid(h), E_FAIL);
    EXPECT_EQ(Dispatches(), 1);
    EXPECT_EQ(StateOf(set_, "ActiveGrid"), State::Unvalued);

    // Through adding: listed, the failure of making it active returned, the event sent.
    EXPECT_EQ(set->AddWorkingSupport(h, 1), E_FAIL);
    EXPECT_EQ(Dispatches(), 2);
    // The entry stays although the call returned E_FAIL. Since adding does not merge, repeating
    // the add after such a failure would list the feature a second time.
    EXPECT_EQ(Count(set_, "MaFtrList"), 1);
    SetRefuseWrites(set_, "ActiveGrid", false);

    // Without attribute set the write cannot be made either.
    SetNoAttrSet(set_, true);
    EXPECT_EQ(set->SetActiveGrid(h), E_FAIL);
    EXPECT_EQ(Dispatches(), 3);
    SetNoAttrSet(set_, false);

    // A set that answers no interface events sends nothing.
    const KVRISpecObject_var silent = Make("WFXWSupportSet");
    KVRIWFXWorkingSupportSet_var quiet(silent);
    // The write itself succeeds, so a set without events is no failure. The count stays at the 3
    // reached above.
    EXPECT_EQ(quiet->SetActiveGrid(h), S_OK);
    EXPECT_EQ(Dispatches(), 3);
}

TEST_F(WorkingSupportSetTest, AddingThatCannotListFailsLeavesTheListAndStillMakesActive)
{
    KVRBaseUnknown_var h = Handle(first);
    PlantActivity(set_, "MaFtrList", 0);
    SetRefuseWrites(set_, "MaFtrList", true);
    EXPECT_EQ(set->AddWorkingSupport(h, 1), E_FAIL);
    SetRefuseWrites(set_, "MaFtrList", false);
    EXPECT_EQ(Count(set_, "MaFtrList"), 0);
    // The activity is still the planted 0, so it is not turned on when the entry could not be
    // written. The E_FAIL of the listing step is returned even though the second step made `first`
    // active.
    EXPECT_EQ(Activity(set_, "MaFtrList"), 0);
    EXPECT_TRUE(IsActive(first));
    EXPECT_EQ(Dispatches(), 1);

    // Without access neither step can write; the event still goes out.
    SetNoAttrAccess(set_, true);
    KVRBaseUnknown_var h2 = Handle(second);
    EXPECT_EQ(set->AddWorkingSupport(h2, 1), E_FAIL);
    EXPECT_EQ(Dispatches(), 2);
    // `h` is not in the list, which on a reachable list would be S_OK. Here the list cannot be
    // read, and that is a failure.
    EXPECT_EQ(set->RemoveWorkingSupport(h), E_FAIL);
    SetNoAttrAccess(set_, false);
    EXPECT_TRUE(IsActive(first));
    EXPECT_EQ(Count(set_, "MaFtrList"), 0);
}

TEST_F(WorkingSupportSetTest, ARefusedRemovalFailsAndKeepsTheEntry)
{
    KVRBaseUnknown_var h = Handle(first);
    ASSERT_EQ(set->AddWorkingSupport(h, 0), S_OK);
    SetRefuseWrites(set_, "MaFtrList", true);
    EXPECT_EQ(set->RemoveWorkingSupport(h), E_FAIL);
    SetRefuseWrites(set_, "MaFtrList", false);
    // Read after the refusal is lifted: a failed removal must leave the one entry in place.
    EXPECT_EQ(Count(set_, "MaFtrList"), 1);
}

} // namespace

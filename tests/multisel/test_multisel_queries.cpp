// The container's simple accessors, its operation count and common-context features, and the
// queries by status, each on lists planted as the edge cases need them.

#include "KVRMultiSelFixture.h"

#include <memory>

namespace {

using Features = std::vector<KVRISpecObject_var>;

// Copies the list in its own order, so a comparison with a braced vector checks order and length
// as well as content.
Features ToVector(const KVRListValKVRISpecObject_var& list) { return Features(list.begin(), list.end()); }

// Entry k is described by element k-1 of each planted list. The first entries belong to
// operations, in the order of ops_; entries past the last operation are pending and have no
// feature of their own.
class MultiSelQueryTest : public KVRMultiSelFixture {
protected:
    // N operations with inputs e1..eN, and the entry lists planted from `status`: entry k's part-1
    // input is e_k, pending entries included.
    void Entries(std::initializer_list<int> status, int operations, std::initializer_list<int> body = {})
    {
        // Only e_ starts afresh here. A test that plants a second time must first remove the old
        // operations and clear ops_, or ops_[k] would no longer stand for entry k+1.
        e_.clear();
        for (std::size_t k = 1; k <= status.size(); ++k)
            e_.push_back(Element("e" + std::to_string(k)));
        // The count must not exceed the number of statuses, since e_ is indexed without a check.
        // With 3 statuses and 1 operation, entries 2 and 3 are pending.
        for (int k = 0; k < operations; ++k)
            ops_.push_back(AddOperation({e_[static_cast<std::size_t>(k)]}));
        SetIds("Id_Part1", e_);
        SetInts("Status", status);
        // An omitted body list becomes one zero per status, which keeps the planted lists equally
        // long.
        SetInts("BodyIndex", body.size() ? std::vector<int>(body) : std::vector<int>(status.size(), 0));
    }
    void TearDown() override
    {
        // The handles are let go while the base fixture is still up, before its own teardown runs.
        e_.clear();
        ops_.clear();
        KVRMultiSelFixture::TearDown();
    }
    Features e_, ops_;
};

TEST_F(MultiSelQueryTest, SelectionListsStatusesAndVersion)
{
    const auto a = Element("a"), b = Element("b");
    SetIds("MSList2", {a, nullptr, b});
    KVRListValKVRISpecObject_var read;
    EXPECT_EQ(ms_->GetMultiSelElements(read, 3), S_OK) << "any list number but 1 is list 2";
    EXPECT_EQ(ToVector(read), (Features{a, b})) << "null values are not returned";
    int count = -1;
    EXPECT_EQ(ms_->GetMultiSelElementCount(count, 1), S_OK);
    EXPECT_EQ(count, 0);

    // A non-null dummy shows that a failing call resets the pointer. It must not be dereferenced,
    // so the null check has to come before any use.
    KVRRawCollint* statuses = reinterpret_cast<KVRRawCollint*>(1);
    EXPECT_EQ(ms_->GetStatusList(statuses), E_FAIL);
    EXPECT_EQ(statuses, nullptr);
    SetInts("Status", {1, 2});
    ASSERT_EQ(ms_->GetStatusList(statuses), S_OK);
    // The caller owns the list that GetStatusList hands out, so it is freed here.
    const std::unique_ptr<KVRRawCollint> owned(statuses);
    EXPECT_EQ(owned->Size(), 2);

    // GetInfoInit fills a list the caller supplies. The one planted value tells an untouched list
    // (size 1) from an emptied one (size 0).
    auto positions = std::make_unique<KVRRawCollint>();
    positions->Append(9);
    KVRRawCollint* p = positions.get();
    EXPECT_EQ(ms_->GetInfoInit(p), S_FALSE) << "no InfoInit list";
    EXPECT_EQ(positions->Size(), 1) << "the caller's list is untouched";
    SetInts("InfoInit", {});
    EXPECT_EQ(ms_->GetInfoInit(p), S_FALSE);
    EXPECT_EQ(positions->Size(), 0) << "an empty list empties the caller's";
    SetInts("InfoInit", {1, 2});
    EXPECT_EQ(ms_->GetInfoInit(p), S_OK);
    EXPECT_EQ(positions->Size(), 2);
    KVRRawCollint* none = nullptr;
    EXPECT_EQ(ms_->GetInfoInit(none), E_FAIL);

    // With no version stored, the read fails and leaves the caller's 7 alone, unlike
    // GetOperationCount, which zeroes its result on failure.
    int version = 7;
    EXPECT_EQ(ms_->GetMultiSelVersion(version), E_FAIL);
    EXPECT_EQ(version, 7);
    EXPECT_EQ(ms_->SetMultiSelVersion(1), S_OK);
    // Tracing starts after the first store of 1, so the journal covers just the repeated call.
    KVRPlatformTest::TraceStore(true);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(ms_->SetMultiSelVersion(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0) << "the stored version is not written again";
    KVRPlatformTest::TraceStore(false);
    EXPECT_EQ(ms_->GetMultiSelVersion(version), S_OK);
    EXPECT_EQ(version, 1);
    // The refused value has to differ from the stored 1, because an equal one is not written and
    // would succeed without reaching the refusal.
    KVRPlatformTest::SetRefuseWrites(containerFeature_, "WFXMultiSelVersion", true);
    EXPECT_EQ(ms_->SetMultiSelVersion(2), E_FAIL) << "a refused write is no success";
}

TEST_F(MultiSelQueryTest, OperationCountFollowsTheVersionRule)
{
    // Five children, one of them a WFXRotate and the last a common context. Version 0 counts the
    // four WFXTranslate less the common one, 3; version 1 counts all five less the common one, 4.
    AddChild("WFXTranslate");
    AddChild("WFXRotate");
    AddChild("WFXTranslate");
    AddChild("WFXTranslate");
    const auto common = AddChild("WFXTranslate");
    EXPECT_EQ(ms_->AddCommonContextFeature(common), S_OK);
    EXPECT_EQ(OperationCount(), 3) << "version 0: the first child's late type only";
    EXPECT_EQ(ms_->SetMultiSelVersion(1), S_OK);
    EXPECT_EQ(OperationCount(), 4) << "version 1: every child but the common context";
    KVRPlatformTest::SetNoAttrAccess(containerFeature_, true);
    int n = 5;
    EXPECT_EQ(ms_->GetOperationCount(n), E_FAIL);
    EXPECT_EQ(n, 0);
}

TEST_F(MultiSelQueryTest, CommonContextFeatureRemovedAtItsStoredPosition)
{
    const auto gone = Element("gone"), kept = Element("kept"), other = Element("other");
    KVRListValKVRISpecObject_var read;
    EXPECT_EQ(ms_->GetCommonContextFeatures(read), E_FAIL) << "none listed";
    for (const auto& f : {gone, kept, other})
        EXPECT_EQ(ms_->AddCommonContextFeature(f), S_OK);
    // The stored list is now null, kept, other, while a read returns kept, other. The last feature
    // is thus third as stored but second as read, and removing at the read position would drop the
    // wrong one.
    KVRPlatformTest::Remove(gone); // leaves a null entry ahead of the others
    EXPECT_EQ(ms_->RemoveCommonContextFeature(Element("unlisted")), S_FALSE) << "nothing to act on";
    EXPECT_EQ(Ids("CommonCtxFeats").size(), 3u);
    EXPECT_EQ(ms_->RemoveCommonContextFeature(other), S_OK);
    EXPECT_EQ(Ids("CommonCtxFeats"), (Features{nullptr, kept})) << "only the listed entry goes";
    EXPECT_EQ(ms_->GetCommonContextFeatures(read), S_OK);
    EXPECT_EQ(ToVector(read), (Features{kept}));
    EXPECT_EQ(ms_->RemoveCommonContextFeature(nullptr), S_OK);
    EXPECT_TRUE(Ids("CommonCtxFeats").empty()) << "a null handle empties the list";
}

TEST_F(MultiSelQueryTest, MarkAndPurgeTheSecondOfThree)
{
    const auto op1 = AddOperation({Element("a")}), op2 = AddOperation({Element("b")}),
               op3 = AddOperation({Element("c")});
    EXPECT_EQ(ms_->MarkToDelete(nullptr), E_FAIL);
    EXPECT_EQ(ms_->MarkToDelete(op2), S_OK);
    EXPECT_EQ(ms_->MarkToDelete(op2), S_OK) << "marking again is fine";
    EXPECT_EQ(ms_->PurgeFeaturesToDelete(), S_OK);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(op1));
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(op2));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(op3));

    // The first operation is not marked itself, yet its missing access is enough to keep the
    // marked third one from being deleted.
    KVRPlatformTest::SetNoAttrAccess(op1, true);
    EXPECT_EQ(ms_->MarkToDelete(op3), S_OK);
    EXPECT_EQ(ms_->PurgeFeaturesToDelete(), E_FAIL) << "an operation without access stops the purge";
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(op3)) << "and nothing is removed";
}

TEST_F(MultiSelQueryTest, PairEntriesByStatus)
{
    // Entries 1 and 2 have operations, 3 to 5 are pending. Status 1 selects operation 2 and the
    // pending entries 3 and 5; entry 4, with status 2, is left out.
    Entries({0, 1, 1, 2, 1}, 2);
    Features part2;
    for (int k = 1; k <= 5; ++k)
        part2.push_back(Element("b" + std::to_string(k)));
    SetIds("Id_Part2", {part2[0], part2[1], part2[2], part2[3], part2[4]});
    KVRListValKVRISpecObject_var ops, p1, p2;
    EXPECT_EQ(ms_->GetPairEntriesToBuild(ops, p1, p2), S_OK);
    EXPECT_EQ(ToVector(ops), (Features{ops_[1]}));
    EXPECT_EQ(ToVector(p1), (Features{e_[2], e_[4]}));
    EXPECT_EQ(ToVector(p2), (Features{part2[2], part2[4]}));
    EXPECT_EQ(ms_->GetPendingPairInputs(p1, p2), S_OK);
    EXPECT_EQ(ToVector(p1), (Features{e_[2], e_[4]}));
    EXPECT_EQ(ToVector(p2), (Features{part2[2], part2[4]}));
    EXPECT_EQ(ms_->GetEntriesToBuild(ops, p1), S_OK);
    EXPECT_EQ(ToVector(p1), (Features{e_[2], e_[4]}));
    // The purge takes entry 4 out of both input lists and the status list together, so the
    // remaining positions still match, and returns the inputs of the pending entries that stay.
    MS_STEP(ms_->PurgePendingEntries(p1, p2));
    EXPECT_EQ(ToVector(p1), (Features{e_[2], e_[4]}));
    EXPECT_EQ(Ids("Id_Part1"), (Features{e_[0], e_[1], e_[2], e_[4]}));
    EXPECT_EQ(Ids("Id_Part2"), (Features{part2[0], part2[1], part2[2], part2[4]}));
    EXPECT_EQ(Ints("Status"), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(MultiSelQueryTest, Classifications)
{
    struct Case {
        // Aggregate initialization keeps the values behind this list alive as long as the array of
        // cases. A constructor taking the list would leave it dangling.
        std::initializer_list<int> status;
        std::vector<int> kept, toDelete, live; // operation numbers, from 1
        HRESULT classify, lives;
    };
    // Statuses 0 and 1 are kept, 2 is to delete. 4 is live but in neither class; 7, -1 and 5 are
    // passed over without error. 3 stops both queries: in the third row operation 1 is already
    // listed and operation 3 is not reached.
    const Case cases[] = {
        {{1, 2, 7, 0}, {1, 4}, {2}, {1, 4}, S_OK, S_OK},
        {{4, 2, 1}, {3}, {2}, {1, 3}, S_OK, S_OK},
        {{0, 3, 1}, {1}, {}, {1}, E_FAIL, E_FAIL},
        {{-1, 5}, {}, {}, {}, S_OK, S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "statuses of size " << c.status.size() << " starting " << *c.status.begin());
        // Operations of the previous row would otherwise remain in the container beside the new
        // ones and shift which entry each belongs to.
        for (const auto& op : ops_)
            KVRPlatformTest::Remove(op);
        ops_.clear();
        Entries(c.status, static_cast<int>(c.status.size()));
        const auto numbers = [&](const KVRListValKVRISpecObject_var& list) {
            std::vector<int> n;
            for (const auto& f : list)
                for (std::size_t k = 0; k < ops_.size(); ++k)
                    if (ops_[k] == f) n.push_back(static_cast<int>(k) + 1);
            return n;
        };
        KVRPlatformTest::ClearJournal();
        KVRListValKVRISpecObject_var kept, toDelete, live;
        EXPECT_EQ(ms_->ClassifyOperations(kept, toDelete), c.classify);
        EXPECT_EQ(numbers(kept), c.kept);
        EXPECT_EQ(numbers(toDelete), c.toDelete);
        EXPECT_EQ(ms_->GetLiveOperations(live), c.lives);
        EXPECT_EQ(numbers(live), c.live);
        // The failing row logs once for each of the two queries, hence 2.
        EXPECT_EQ(KVRPlatformTest::JournalCount("KVRSysLogAbend"), c.classify == S_OK ? 0 : 2);
    }
}

TEST_F(MultiSelQueryTest, OperationsToDeleteAndLiveEntries)
{
    Entries({2, 2}, 2);
    KVRListValKVRISpecObject_var ops;
    EXPECT_EQ(ms_->GetOperationsToDelete(ops), S_OK);
    EXPECT_EQ(ToVector(ops), ops_);
    unsigned char live = TRUE;
    EXPECT_EQ(ms_->HasLiveEntries(live), S_OK);
    EXPECT_EQ(live, FALSE);
    // Status 0 on an operation makes this query fail and log, although ClassifyOperations accepts
    // it as kept. For HasLiveEntries the same 0 counts as live.
    SetInts("Status", {2, 0});
    EXPECT_EQ(ms_->GetOperationsToDelete(ops), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRSysLogAbend"), 1);
    EXPECT_EQ(ms_->HasLiveEntries(live), S_OK);
    EXPECT_EQ(live, TRUE);
    SetInts("Status", {});
    EXPECT_EQ(ms_->HasLiveEntries(live), S_OK);
    EXPECT_EQ(live, FALSE) << "an empty list has no live entry";
}

TEST_F(MultiSelQueryTest, FirstLiveEntry)
{
    struct Case {
        std::initializer_list<int> status, body;
        int operations;
        HRESULT result;
        int position;
        int operation; // 0 for a null handle
    };
    // A live entry with a body index gives its position but no operation, even where one exists,
    // as in row two. Without a body index it needs an operation: in row three entry 3 is pending,
    // so nothing is found.
    const Case cases[] = {
        {{2, 1}, {0, 0}, 2, S_OK, 2, 2},
        {{2, 1}, {0, 3}, 2, S_OK, 2, 0},
        {{2, 2, 1}, {0, 0, 0}, 2, S_FALSE, 0, 0},
        {{2, 2, 1}, {0, 0, 4}, 2, S_OK, 3, 0},
    };
    for (const Case& c : cases) {
        for (const auto& op : ops_)
            KVRPlatformTest::Remove(op);
        ops_.clear();
        Entries(c.status, c.operations, c.body);
        // Stale values show that both results are overwritten, also when nothing is found.
        KVRISpecObject_var op = Element("stale");
        int position = -1;
        EXPECT_EQ(ms_->GetFirstLiveEntry(op, position), c.result);
        EXPECT_EQ(position, c.position);
        EXPECT_TRUE(op == (c.operation ? ops_[static_cast<std::size_t>(c.operation - 1)] : nullptr));
    }
}

TEST_F(MultiSelQueryTest, ExtractCompletionAndDeletionEntries)
{
    // Entries 1 and 3 have status 4, and only the first has an operation. Extraction returns a
    // null handle for the pending one, keeps entry 2, and takes position 1 out of InfoInit.
    Entries({4, 1, 4}, 1);
    SetInts("InfoInit", {1});
    KVRPlatformTest::AttachInputManager(ops_[0]);
    const auto child1 = Element("child1"), child2 = Element("child2");
    KVRPlatformTest::SetContextualChildren(ops_[0], {child1, child2});
    KVRListValKVRISpecObject_var ops;
    MS_STEP(ms_->ExtractCompletionEntries(ops));
    EXPECT_EQ(ToVector(ops), (Features{ops_[0], nullptr}));
    EXPECT_EQ(Ids("Id_Part1"), (Features{e_[1]}));
    EXPECT_TRUE(Ints("InfoInit").empty());
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIPylInputManager::ReleaseContextualChild"), 2)
        << "the operation lets its contextual children go";

    // Deletion looks at operations only, whatever the pending entries hold.
    for (const auto& op : ops_)
        KVRPlatformTest::Remove(op);
    ops_.clear();
    // Operations 1 and 3 are extracted. Entry 4 also has status 2 but is pending, so it stays and
    // the statuses left are 0 and 2.
    Entries({2, 0, 2, 2}, 3);
    EXPECT_EQ(ms_->ExtractEntriesToDelete(ops), S_OK);
    EXPECT_EQ(ToVector(ops), (Features{ops_[0], ops_[2]}));
    EXPECT_EQ(Ints("Status"), (std::vector<int>{0, 2}));
    // Extraction removes the entries, not the features, so the invariant is checked after these
    // are deleted.
    for (const auto& op : ops) // the caller deletes what it extracted
        KVRPlatformTest::Remove(op);
    EXPECT_TRUE(InvariantHolds());
}

TEST_F(MultiSelQueryTest, StoreEntryStatusDropsPendingEntriesToDelete)
{
    // Entry 2 is pending with status 2 and is dropped, so the new lists hold two values for the
    // entries that remain: 5 goes to entry 1 and 6 to the former entry 3.
    Entries({0, 2, 1}, 1);
    KVRRawCollint body, status;
    EXPECT_EQ(ms_->StoreEntryStatus(nullptr, &status), E_FAIL);
    EXPECT_EQ(Ids("Id_Part1").size(), 3u) << "a null list changes nothing";
    for (int v : {5, 6})
        body.Append(v);
    for (int v : {0, 0})
        status.Append(v);
    MS_STEP(ms_->StoreEntryStatus(&body, &status));
    EXPECT_EQ(Ids("Id_Part1"), (Features{e_[0], e_[2]}));
    EXPECT_EQ(Ints("BodyIndex"), (std::vector<int>{5, 6}));
    EXPECT_EQ(status.Size(), 2) << "the caller keeps its lists";
}

} // namespace

// A store that refuses one attribute part-way through an edit: every editing method reports the
// refusal and leaves the container as it found it, whole entries and all, on one- and two-input
// containers whose entry lists hold a null value left by a removed feature.

#include "KVRMultiSelFixture.h"
#include "KVRRefusedEdit.h"

#include <functional>

namespace {

using Features = std::vector<KVRISpecObject_var>;

Features ToVector(const KVRListValKVRISpecObject_var& list) { return Features(list.begin(), list.end()); }

// Tests start with SingleInput or Pairs, which make the operations once and set plant_ to write
// the container's lists. Check then replants before each refused call and again before the same
// call without the fault, so the rows share operations and elements but no list contents.
class MultiSelRefusalTest : public KVRMultiSelFixture {
protected:
    void TearDown() override
    {
        // Members live until the destructor, which runs after TearDown, so the closure and the
        // element handles are dropped here, before the base fixture takes its state down.
        plant_ = nullptr;
        for (auto* e : {&e1_, &e2_, &e3_, &e4_, &a1_, &a2_, &b1_, &b2_, &b3_})
            *e = nullptr;
        KVRMultiSelFixture::TearDown();
    }

    // Two operations, then pending entries; entry 4 of the single form and entry 4 of the pair form
    // hold a null part-1 input.
    void SingleInput()
    {
        // e4 is made but stays out of MSList1, so adding it or putting it in place of e1 is a real
        // change.
        e1_ = Element("e1"), e2_ = Element("e2"), e3_ = Element("e3"), e4_ = Element("e4");
        // These two operations stand for entries 1 and 2 of the lists below; entries 3 to 5 have
        // no operation and are the pending ones.
        AddOperation({e1_}, 1);
        AddOperation({e2_}, 1);
        plant_ = [this] {
            SetIds("MSList1", {e1_, e2_, e3_});
            SetIds("MSList2", {});
            // Entry 5 repeats e1, so replacing e1 has two places to write in Id_Part1: entry 1,
            // which has an operation, and entry 5, which is pending. The row that refuses from
            // write 2 depends on this.
            SetIds("Id_Part1", {e1_, e2_, e3_, nullptr, e1_});
            SetIds("Id_Part2", {});
            // 0 is an entry left as it is, 1 one to build and 2 one to delete. Entry 2 is thus an
            // operation to delete, while entries 3 and 5 are pending entries to delete.
            SetInts("Status", {0, 2, 2, 1, 2});
            SetInts("BodyIndex", {0, 0, 0, 0, 0});
            SetInts("InfoInit", {1, 2});
        };
        plant_();
    }
    void Pairs()
    {
        a1_ = Element("a1"), a2_ = Element("a2"), b1_ = Element("b1"), b2_ = Element("b2");
        b3_ = Element("b3");
        // Both operations use b1 and neither uses b2, so replacing b2 touches pending entries
        // alone while removing b1 touches the operations' entries.
        AddOperation({a1_, b1_}, 2);
        AddOperation({a2_, b1_}, 2);
        plant_ = [this] {
            SetIds("MSList1", {a1_, a2_});
            SetIds("MSList2", {b1_, b2_});
            // With Id_Part2 below, the entries read (a1,b1), (a2,b1), (a1,b2), (null,b2), (a2,b2);
            // b2 stands in three of them, which gives the Replace rows a second and a third write
            // to refuse.
            SetIds("Id_Part1", {a1_, a2_, a1_, nullptr, a2_});
            SetIds("Id_Part2", {b1_, b1_, b2_, b2_, b2_});
            // 4 is the status completion gives the entries it appends, so entry 5 gives
            // ExtractCompletionEntries something to take out.
            SetInts("Status", {0, 2, 1, 2, 4});
            SetInts("BodyIndex", {0, 0, 0, 3, 0});
            SetInts("InfoInit", {1, 2});
        };
        plant_();
    }

    // Every list of the container, as stored.
    std::vector<KVRWatched> Lists() const
    {
        return {{containerFeature_,
                 {"MSList1", "MSList2", "Id_Part1", "Id_Part2", "Status", "BodyIndex", "InfoInit"}}};
    }

    // Sums the inputs told to the operations since the records were last cleared. A refused edit
    // must leave this at 0, because a list can be put back but an operation already told of a new
    // input would disagree with it.
    int SetCalls()
    {
        int calls = 0;
        for (auto& [feature, access] : operations_)
            calls += static_cast<int>(access->setCalls.size());
        return calls;
    }

    struct Row {
        // Used in the trace text alone; the call itself is in the last field.
        const char* method;
        const char* refused;
        int from; // 0: every write, removals included; n: value writes from the n-th on
        // Kept as a function because Check runs it twice, once with the fault and once without.
        std::function<HRESULT()> call;
    };

    // Each row: refused, the call fails with the store's refusal, the container's lists and the
    // invariant are as before, no feature is made or deleted and no operation was told anything;
    // without the fault the same call succeeds and changes the container, so the row did reach the
    // refused write's neighbourhood.
    void Check(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.method) + " with " + row.refused + " refused from " +
                         std::to_string(row.from));
            // The previous row ended with a successful edit, so the lists must be written afresh
            // before this row's fault is armed.
            plant_();
            // The two switches differ in reach: the first also refuses removals, the second counts
            // value writes and lets the earlier ones through, which leaves a half-made edit to
            // take back.
            if (row.from == 0)
                KVRPlatformTest::SetRefuseWrites(containerFeature_, row.refused, true);
            else
                KVRPlatformTest::SetRefuseWritesFrom(containerFeature_, row.refused, row.from);
            // Lifts both kinds of refusal, as the row armed one or the other and clearing both
            // needs no second test of row.from. They have to be off before the lists are planted
            // again and the call is repeated.
            const auto accept = [this, &row] {
                KVRPlatformTest::SetRefuseWrites(containerFeature_, row.refused, false);
                KVRPlatformTest::SetRefuseWritesFrom(containerFeature_, row.refused, 0);
                EXPECT_TRUE(InvariantHolds());
                EXPECT_EQ(SetCalls(), 0) << "an operation was told a new input";
            };
            KVRExpectRefused(container_, {.call = row.call, .watched = Lists(), .after = accept});

            // Planting again gives the second run the same start as the first, so a wrong rollback
            // in the first cannot help or hinder it.
            plant_();
            const std::string before = KVRStateLine(Lists());
            EXPECT_EQ(row.call(), S_OK) << "without the fault";
            EXPECT_NE(KVRStateLine(Lists()), before);
            // A successful Replace tells an operation its new input. Left in the record, that call
            // would make the next row's SetCalls check fail.
            for (auto& [feature, access] : operations_)
                access->setCalls.clear();
        }
    }

    // Gives each status a body index of 0, so both lists have the same length. The caller must
    // pass one status for each entry that remains once the pending entries to delete have gone.
    HRESULT Store(std::vector<int> statuses)
    {
        KVRRawCollint body, status;
        for (int s : statuses) {
            body.Append(0);
            status.Append(s);
        }
        return ms_->StoreEntryStatus(&body, &status);
    }
    HRESULT Purge()
    {
        // The output lists are dropped, since the rows judge the result code and the container's
        // lists; the same goes for the two extraction helpers below.
        KVRListValKVRISpecObject_var p1, p2;
        return ms_->PurgePendingEntries(p1, p2);
    }
    HRESULT ExtractToDelete()
    {
        KVRListValKVRISpecObject_var ops;
        return ms_->ExtractEntriesToDelete(ops);
    }
    HRESULT ExtractCompletion()
    {
        KVRListValKVRISpecObject_var ops;
        return ms_->ExtractCompletionEntries(ops);
    }

    // Empty until SingleInput or Pairs has run; calling Check before either would throw
    // std::bad_function_call.
    std::function<void()> plant_;
    KVRISpecObject_var e1_, e2_, e3_, e4_, a1_, a2_, b1_, b2_, b3_;
};

TEST_F(MultiSelRefusalTest, SingleInputEditsTakeBackWhatTheyWrote)
{
    SingleInput();
    // The lambdas reach the element members through this and read them at each call, so
    // SingleInput has to come first.
    const auto add = [&] { return ms_->AddMultiSelElement(e4_); };
    const auto replace = [&] { return ms_->ReplaceMultiSelElement(e1_, e4_, 1); };
    // e3's entry already has status 2, so the Status row for Remove holds only if the method
    // writes that 2 again; without the fault, the change to see is e3 leaving MSList1.
    const auto remove = [&] { return ms_->RemoveMultiSelElement(e3_, 1); };
    const auto removeAll = [&] { return ms_->RemoveAllMultiSelElements(1); };
    // Five entries less the pending ones to delete, 3 and 5, leave three: entries 1, 2 and 4.
    const auto store = [&] { return Store({0, 2, 1}); };
    Check({
        {"Add", "MSList1", 0, add},
        {"Add", "Id_Part1", 0, add},
        {"Add", "Status", 0, add},
        {"Add", "BodyIndex", 0, add},
        {"Replace", "MSList1", 0, replace},
        {"Replace", "Id_Part1", 0, replace},
        {"Replace", "Id_Part1", 2, replace}, // the pending entry's write, after the operation's
        {"Replace", "Status", 0, replace},
        {"Remove", "Status", 0, remove},
        {"Remove", "MSList1", 0, remove},
        {"RemoveAll", "MSList1", 0, removeAll},
        {"RemoveAll", "Status", 0, removeAll},
        {"SetAllEntriesToBuild", "Status", 0, [&] { return ms_->SetAllEntriesToBuild(); }},
        {"Purge", "Id_Part1", 0, [&] { return Purge(); }},
        {"Purge", "Status", 0, [&] { return Purge(); }},
        {"Purge", "BodyIndex", 0, [&] { return Purge(); }},
        {"ExtractToDelete", "Id_Part1", 0, [&] { return ExtractToDelete(); }},
        {"ExtractToDelete", "Status", 0, [&] { return ExtractToDelete(); }},
        {"ExtractToDelete", "BodyIndex", 0, [&] { return ExtractToDelete(); }},
        {"ExtractToDelete", "InfoInit", 0, [&] { return ExtractToDelete(); }},
        {"StoreEntryStatus", "Id_Part1", 0, store},
        // Both pending entries to delete have gone from Id_Part1 before the statuses are stored.
        {"StoreEntryStatus", "Status", 0, store},
        {"StoreEntryStatus", "BodyIndex", 0, store},
    });
}

TEST_F(MultiSelRefusalTest, PairEditsTakeBackWhatTheyWrote)
{
    Pairs();
    const KVRISpecObject_var a3 = Element("a3");
    // a3 meets b1 and b2 and so adds two entries. Refusing from write 2 lets the first be written
    // whole before the second fails.
    const auto addFirst = [&] { return ms_->AddPairedMultiSelElement(a3, 1); };
    const auto addSecond = [&] { return ms_->AddPairedMultiSelElement(b3_, 2); };
    // Id_Part2 holds b2 at entries 3, 4 and 5, so refusing from write 3 leaves two replaced values
    // to put back, one of them in the entry whose part 1 is null.
    const auto replace = [&] { return ms_->ReplaceMultiSelElement(b2_, b3_, 2); };
    const auto remove = [&] { return ms_->RemoveMultiSelElement(b1_, 2); };
    const auto removeAll = [&] { return ms_->RemoveAllMultiSelElements(2); };
    // One pending entry, number 4, is to delete, so four of the five entries remain and take a
    // status.
    const auto store = [&] { return Store({0, 2, 1, 4}); };
    // Of the four selected pairs, only (a1,b1) has an operation that is not to delete. Completion
    // therefore appends three entries, and a refusal from write 3 comes at the last of them.
    const auto complete = [&] { return ms_->CompleteMultiSelPairs(); };
    Check({
        {"AddPaired 1", "MSList1", 0, addFirst},
        {"AddPaired 1", "Id_Part1", 0, addFirst},
        {"AddPaired 1", "Id_Part1", 2, addFirst}, // the second entry's first write
        {"AddPaired 1", "Id_Part2", 0, addFirst},
        {"AddPaired 1", "Status", 2, addFirst},
        {"AddPaired 1", "BodyIndex", 0, addFirst},
        {"AddPaired 2", "MSList2", 0, addSecond},
        {"AddPaired 2", "Id_Part2", 2, addSecond},
        {"Replace", "MSList2", 0, replace},
        {"Replace", "Id_Part2", 2, replace},
        {"Replace", "Id_Part2", 3, replace},
        {"Replace", "Status", 0, replace},
        {"Remove", "Status", 0, remove},
        {"Remove", "MSList2", 0, remove},
        {"RemoveAll", "MSList2", 0, removeAll},
        {"RemoveAll", "Status", 0, removeAll},
        {"Purge", "Id_Part1", 0, [&] { return Purge(); }},
        {"Purge", "Id_Part2", 0, [&] { return Purge(); }},
        {"Purge", "Status", 0, [&] { return Purge(); }},
        {"Purge", "BodyIndex", 0, [&] { return Purge(); }},
        {"ExtractToDelete", "Id_Part2", 0, [&] { return ExtractToDelete(); }},
        {"ExtractToDelete", "InfoInit", 0, [&] { return ExtractToDelete(); }},
        {"ExtractCompletion", "Id_Part1", 0, [&] { return ExtractCompletion(); }},
        {"ExtractCompletion", "Id_Part2", 0, [&] { return ExtractCompletion(); }},
        {"ExtractCompletion", "Status", 0, [&] { return ExtractCompletion(); }},
        {"ExtractCompletion", "BodyIndex", 0, [&] { return ExtractCompletion(); }},
        {"StoreEntryStatus", "Id_Part1", 0, store},
        {"StoreEntryStatus", "Id_Part2", 0, store},
        {"StoreEntryStatus", "Status", 0, store},
        {"StoreEntryStatus", "BodyIndex", 0, store},
        {"CompletePairs", "Id_Part1", 0, complete},
        {"CompletePairs", "Id_Part2", 3, complete},
        {"CompletePairs", "Status", 2, complete},
        {"CompletePairs", "BodyIndex", 3, complete},
    });
}

TEST_F(MultiSelRefusalTest, BRepSelectionOutlivesAFailingStore)
{
    const auto once = KVRPlatformTest::MakeBRepSelection(container_, 1);
    const auto b1 = Element("b1");
    // No operation exists here, so this single entry is pending; with status 2 below, storing
    // statuses drops it.
    SetIds("Id_Part1", {once});
    SetIds("Id_Part2", {b1});
    SetInts("Status", {2});
    SetInts("BodyIndex", {0});
    // The selection is held by Id_Part1, while the refused list is Id_Part2. The failure thus
    // comes from the other half of the entry, and the selection's own value must still be in place
    // afterwards.
    KVRPlatformTest::SetRefuseWrites(containerFeature_, "Id_Part2", true);
    // Both stay empty because no entry remains once the one to delete has gone.
    KVRRawCollint body, status;
    EXPECT_EQ(ms_->StoreEntryStatus(&body, &status), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(containerFeature_, "Id_Part2", false);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(once)) << "its entry is still there";
    EXPECT_EQ(Ids("Id_Part1"), (Features{once}));
    EXPECT_TRUE(InvariantHolds());

    // The same call with the same empty lists now works, which shows that the failed one left the
    // entry for it to drop.
    MS_STEP(ms_->StoreEntryStatus(&body, &status));
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(once)) << "gone with its entry";
}

TEST_F(MultiSelRefusalTest, FailedExtractionNamesNothingAndReleasesNothing)
{
    SingleInput();
    // Operation 2 has status 2, so it is the one whose entry is extracted; its contextual child
    // gives the extraction something to release.
    KVRPlatformTest::AttachInputManager(operations_[1].first);
    KVRPlatformTest::SetContextualChildren(operations_[1].first, {Element("child")});
    KVRPlatformTest::SetRefuseWrites(containerFeature_, "BodyIndex", true);
    KVRListValKVRISpecObject_var ops;
    EXPECT_EQ(ms_->ExtractEntriesToDelete(ops), E_FAIL);
    KVRPlatformTest::SetRefuseWrites(containerFeature_, "BodyIndex", false);
    EXPECT_EQ(ops.Size(), 0) << "the caller would delete an operation whose entry stayed";
    // A release is an effect outside the container's lists, which putting the lists back would not
    // undo, so it must wait until the writes have gone through.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIPylInputManager::ReleaseContextualChild"), 0);

    // The repeat names the operation and releases its child once, so the zero above comes from the
    // failure and not from a setup with nothing to release.
    EXPECT_EQ(ms_->ExtractEntriesToDelete(ops), S_OK);
    EXPECT_EQ(ToVector(ops), (Features{operations_[1].first}));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIPylInputManager::ReleaseContextualChild"), 1);
}

} // namespace

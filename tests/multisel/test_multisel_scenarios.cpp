// Editing a multi-selection end to end, with one- and two-input operations: the invariant is
// checked after every step. Then the edits' edge cases, the B-rep selections' life, rebuilding and
// completing pairs, and operations that answer only the mechanical-feature twin.

#include "KVRMultiSelFixture.h"

#include <functional>
#include <tuple>

namespace {

using Features = std::vector<KVRISpecObject_var>;
using Ints_ = std::vector<int>;

// Copies into a vector so that a result list can be compared with a braced list of features in one
// EXPECT_EQ.
Features ToVector(const KVRListValKVRISpecObject_var& list) { return Features(list.begin(), list.end()); }

class MultiSelScenarioTest : public KVRMultiSelFixture {
protected:
    // The caller's side of building: one operation per pending entry to build, then the statuses
    // and body indexes it settles (0 for every remaining entry).
    void BuildPending(int inputCount)
    {
        // Entries and operations correspond by position, so the new operations must be added in
        // the order in which the lists name their inputs. A failed ASSERT below leaves this helper
        // but not the test that called it.
        KVRListValKVRISpecObject_var ops, p1, p2;
        if (inputCount == 1) {
            ASSERT_EQ(ms_->GetEntriesToBuild(ops, p1), S_OK);
            for (const auto& a : p1)
                AddOperation({a}, 1);
        } else {
            ASSERT_EQ(ms_->GetPairEntriesToBuild(ops, p1, p2), S_OK);
            // These lists count from 1, unlike the vectors used elsewhere in the tests.
            for (int i = 1; i <= p1.Size(); ++i)
                AddOperation({p1[i], p2[i]}, 2);
        }
        KVRRawCollint body, status;
        // One 0 for each stored entry. This fits only while no pending entry is to delete, since
        // StoreEntryStatus drops such entries and then expects statuses for the remaining ones
        // alone.
        for (std::size_t k = 0; k < Ints("Status").size(); ++k) {
            body.Append(0);
            status.Append(0);
        }
        MS_STEP(ms_->StoreEntryStatus(&body, &status));
    }
};

TEST_F(MultiSelScenarioTest, SingleInputSelectionEditedEndToEnd)
{
    const auto e1 = Element("e1"), e2 = Element("e2"), e3 = Element("e3"), e4 = Element("e4");
    for (const auto& e : {e1, e2, e3})
        MS_STEP(ms_->AddMultiSelElement(e));
    EXPECT_EQ(Ids("MSList1"), (Features{e1, e2, e3}));
    EXPECT_EQ(Ints("Status"), (Ints_{1, 1, 1}));
    EXPECT_TRUE(Ids("Id_Part2").empty());
    BuildPending(1);
    EXPECT_EQ(OperationCount(), 3);
    // Handles are kept by their original position, because the later steps remove one operation
    // and go on to check the third.
    const Features ops = {operations_[0].first, operations_[1].first, operations_[2].first};

    // Removal takes e2 out of the selection at once but only marks its entry: the entry keeps its
    // place with status 2 until it is extracted, so positions still match the operations.
    MS_STEP(ms_->RemoveMultiSelElement(e2, 1));
    EXPECT_EQ(Ids("MSList1"), (Features{e1, e3}));
    EXPECT_EQ(Ints("Status"), (Ints_{0, 2, 0}));
    KVRListValKVRISpecObject_var kept, toDelete;
    // Sorts the operations by their entry's status without changing the lists: statuses 0, 2, 0
    // give operations 1 and 3 as kept and 2 as to delete.
    MS_STEP(ms_->ClassifyOperations(kept, toDelete));
    EXPECT_EQ(ToVector(kept), (Features{ops[0], ops[2]}));
    EXPECT_EQ(ToVector(toDelete), (Features{ops[1]}));
    // Between the extraction and the removal below, operation 2 exists without an entry. The
    // invariant is therefore checked after Remove and not here.
    EXPECT_EQ(ms_->ExtractEntriesToDelete(toDelete), S_OK);
    KVRPlatformTest::Remove(ops[1]);
    EXPECT_TRUE(InvariantHolds());
    EXPECT_EQ(Ids("Id_Part1"), (Features{e1, e3}));

    // The new element takes the old one's position in both lists. The entry goes from 0 to 1, as
    // its operation must be built again, and that operation is told its new input.
    MS_STEP(ms_->ReplaceMultiSelElement(e3, e4, 1));
    EXPECT_EQ(Ids("MSList1"), (Features{e1, e4}));
    EXPECT_EQ(Ids("Id_Part1"), (Features{e1, e4}));
    EXPECT_EQ(Ints("Status"), (Ints_{0, 1}));
    // Asserted, not just expected, because the next lines index into the record.
    ASSERT_EQ(Access(ops[2]).setCalls.size(), 1u);
    EXPECT_TRUE(Access(ops[2]).setCalls[0].first == e4);
    EXPECT_EQ(Access(ops[2]).setCalls[0].second, 1);

    MS_STEP(ms_->SetAllEntriesToBuild());
    // The lists are made anew from what the operations report, so e4 appears in them because
    // operation 3 was told of it by the replacement.
    MS_STEP(ms_->RebuildMultiSelLists());
    EXPECT_EQ(Ids("Id_Part1"), (Features{e1, e4}));
    EXPECT_EQ(Ints("InfoInit"), (Ints_{1, 2}));
    // Adds a third, pending entry beside the two that have operations, so the removal below meets
    // both kinds.
    MS_STEP(ms_->AddMultiSelElement(e2));
    MS_STEP(ms_->RemoveAllMultiSelElements(1));
    EXPECT_EQ(Ints("Status"), (Ints_{2, 2, 2}));
    KVRListValKVRISpecObject_var p1, p2;
    // The pending entry goes, since no operation stands behind it. The two with operations stay at
    // status 2, because their operations have yet to be deleted.
    MS_STEP(ms_->PurgePendingEntries(p1, p2));
    EXPECT_EQ(Ints("Status"), (Ints_{2, 2}));
}

TEST_F(MultiSelScenarioTest, PairsFollowTheCrossProduct)
{
    const auto a1 = Element("a1"), a2 = Element("a2"), b1 = Element("b1"), b2 = Element("b2");
    MS_STEP(ms_->AddPairedMultiSelElement(a1, 1));
    EXPECT_TRUE(Ids("Id_Part1").empty()) << "no entry while the other list is empty";
    MS_STEP(ms_->AddPairedMultiSelElement(a2, 1));
    // The first element of list 2 meets the two already in list 1, which gives the entries (a1,b1)
    // and (a2,b1) in the order of list 1.
    MS_STEP(ms_->AddPairedMultiSelElement(b1, 2));
    EXPECT_EQ(Ids("Id_Part1"), (Features{a1, a2}));
    EXPECT_EQ(Ids("Id_Part2"), (Features{b1, b1}));
    EXPECT_EQ(Ints("BodyIndex"), (Ints_{0, 0}));
    BuildPending(2);
    MS_STEP(ms_->AddPairedMultiSelElement(b2, 7)); // any number but 1 is list 2
    EXPECT_EQ(Ids("MSList2"), (Features{b1, b2}));
    // The pairs of b2 go after the existing ones, so the entries of the operations already built
    // keep their positions.
    EXPECT_EQ(Ids("Id_Part1"), (Features{a1, a2, a1, a2}));
    EXPECT_EQ(Ids("Id_Part2"), (Features{b1, b1, b2, b2}));
    EXPECT_EQ(Ints("Status"), (Ints_{0, 0, 1, 1}));
    BuildPending(2);

    MS_STEP(ms_->RemoveMultiSelElement(b1, 2));
    EXPECT_EQ(Ints("Status"), (Ints_{2, 2, 0, 0}));
    // The selection is now a1, a2 with b2, and entries 3 and 4 cover both pairs with status 0, so
    // nothing is appended.
    MS_STEP(ms_->CompleteMultiSelPairs());
    EXPECT_TRUE(Ids("Id_Part1").size() == 4u) << "every pair of the selection has a live operation";
    // Selecting b1 again does not revive its old entries: 1 and 2 stay to delete and two new
    // entries are appended to build.
    MS_STEP(ms_->AddPairedMultiSelElement(b1, 2));
    EXPECT_EQ(Ints("Status"), (Ints_{2, 2, 0, 0, 1, 1}));
    KVRListValKVRISpecObject_var p1, p2;
    // Gives the inputs of the entries without an operation, here 5 and 6.
    MS_STEP(ms_->GetPendingPairInputs(p1, p2));
    EXPECT_EQ(ToVector(p1), (Features{a1, a2}));
    EXPECT_EQ(ToVector(p2), (Features{b1, b1}));
    // Rebuilding goes by the four operations, so the two pending entries vanish, the statuses to
    // delete are lost and each entry is to build. MSList2 also changes from b2, b1 to b1, b2, the
    // order in which the operations first use them.
    MS_STEP(ms_->RebuildMultiSelLists());
    EXPECT_EQ(Ids("MSList1"), (Features{a1, a2}));
    EXPECT_EQ(Ids("MSList2"), (Features{b1, b2}));
    EXPECT_EQ(Ints("Status"), (Ints_{1, 1, 1, 1}));
}

TEST_F(MultiSelScenarioTest, ReplaceKeepsPositionsAndStatusesToDelete)
{
    const auto a = Element("a"), c = Element("c"), b1 = Element("b1"), b2 = Element("b2"), b3 = Element("b3");
    const auto op1 = AddOperation({a, b1}, 2), op2 = AddOperation({a, b2}, 2);
    // The lists are written directly to get a mix that edits would not give in one step: an entry
    // left as it is, an operation to delete and a pending entry to delete, all three using a.
    SetIds("MSList1", {a});
    SetIds("MSList2", {b1, b2, b3});
    SetIds("Id_Part1", {a, a, a});
    SetIds("Id_Part2", {b1, b2, b3});
    SetInts("Status", {0, 2, 2});
    SetInts("BodyIndex", {0, 0, 0});
    // S_FALSE separates an element that is not selected from a failed edit.
    EXPECT_EQ(ms_->ReplaceMultiSelElement(Element("x"), c, 1), S_FALSE);
    EXPECT_EQ(Ints("Status"), (Ints_{0, 2, 2})) << "nothing changes for an unselected element";
    // Entry 1 goes from 0 to 1. Entry 2 keeps its 2, because its operation is still to delete,
    // while entry 3 has no operation and goes from 2 to 1.
    MS_STEP(ms_->ReplaceMultiSelElement(a, c, 1));
    EXPECT_EQ(Ids("Id_Part1"), (Features{c, c, c}));
    EXPECT_EQ(Ints("Status"), (Ints_{1, 2, 1}));
    // Both operations are told, also the one to delete, so their inputs agree with Id_Part1.
    for (const auto& op : {op1, op2}) {
        ASSERT_EQ(Access(op).setCalls.size(), 1u);
        EXPECT_TRUE(Access(op).setCalls[0].first == c);
        EXPECT_EQ(Access(op).setCalls[0].second, 1);
    }
}

TEST_F(MultiSelScenarioTest, EditsWithoutStatusList)
{
    const auto a = Element("a");
    SetIds("MSList1", {a});
    // No Status list has been written at this point; removing a single element succeeds even so.
    EXPECT_EQ(ms_->RemoveMultiSelElement(a, 1), S_OK);
    EXPECT_TRUE(Ids("MSList1").empty());
    SetIds("MSList2", {a});
    // Unlike adding a pair, where any number but 1 is list 2, removing all takes 1 or 2 and
    // refuses 3 before it touches a list.
    EXPECT_EQ(ms_->RemoveAllMultiSelElements(3), E_FAIL);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRSysLogAbend"), 1);
    EXPECT_EQ(Ids("MSList2").size(), 1u);
    EXPECT_EQ(ms_->RemoveAllMultiSelElements(2), E_FAIL);
    EXPECT_TRUE(Ids("MSList2").empty());
    EXPECT_EQ(ms_->SetAllEntriesToBuild(), E_FAIL);
    // Whatever the status, known or not, it becomes 1, except for 2, which is kept so that an
    // entry to delete is not built again.
    SetInts("Status", {0, 1, 3, 4, 7, 2});
    EXPECT_EQ(ms_->SetAllEntriesToBuild(), S_OK);
    EXPECT_EQ(Ints("Status"), (Ints_{1, 1, 1, 1, 1, 2}));
    KVRPlatformTest::SetNoAttrSet(containerFeature_, true);
    EXPECT_EQ(ms_->AddMultiSelElement(a), E_FAIL);
}

TEST_F(MultiSelScenarioTest, BRepSelectionGoesWithItsLastUse)
{
    const auto shared = KVRPlatformTest::MakeBRepSelection(container_, 1);
    const auto alone = KVRPlatformTest::MakeBRepSelection(container_, 2);
    const auto b1 = Element("b1"), b2 = Element("b2");
    // Pending pairs: (shared, b1) to delete, (shared, b2) kept, (alone, b1) to delete.
    SetIds("Id_Part1", {shared, shared, alone});
    // Part 1 uses shared twice and alone once. Dropping entries 1 and 3 leaves shared with one use
    // and alone with none, and neither selection is in MSList1, so the entries decide.
    SetIds("Id_Part2", {b1, b2, b1});
    SetIds("MSList2", {b1, b2});
    SetInts("Status", {2, 1, 2});
    SetInts("BodyIndex", {0, 0, 0});
    KVRRawCollint body, status;
    // One value in each list, for the one entry of the three that remains.
    body.Append(0);
    status.Append(1);
    MS_STEP(ms_->StoreEntryStatus(&body, &status));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(shared)) << "another entry still uses it";
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(alone)) << "its last use went";
    EXPECT_EQ(Ids("Id_Part1"), (Features{shared}));

    // Single input: a selection still in the selection list survives its entry.
    const auto selected = KVRPlatformTest::MakeBRepSelection(container_, 3);
    SetIds("MSList1", {selected});
    SetIds("Id_Part1", {selected});
    SetIds("Id_Part2", {});
    SetInts("Status", {2});
    SetInts("BodyIndex", {0});
    // The only entry is to delete, so no status remains to be given and both lists must be empty
    // again.
    body.RemoveAll();
    status.RemoveAll();
    MS_STEP(ms_->StoreEntryStatus(&body, &status));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(selected));
    EXPECT_EQ(Ids("MSList1"), (Features{selected})) << "the selection list keeps its value";
}

TEST_F(MultiSelScenarioTest, ReplacedBRepSelectionRetired)
{
    const auto old = KVRPlatformTest::MakeBRepSelection(container_, 1);
    const auto plain = Element("plain");
    // Attached so that the mode given to the replaced selection can be read back below.
    KVRPlatformTest::AttachContextualManager(old);
    MS_STEP(ms_->AddPairedMultiSelElement(old, 1));
    // With old in both lists, the one entry is (old, old), which gives the selection two uses to
    // lose one at a time.
    MS_STEP(ms_->AddPairedMultiSelElement(old, 2)); // also selected for part 2
    MS_STEP(ms_->ReplaceMultiSelElement(old, plain, 1));
    EXPECT_EQ(KVRPlatformTest::ContextualMode(old), 2);
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(old)) << "part 2 still holds it";
    EXPECT_EQ(Ids("Id_Part2"), (Features{old}));
    // Replaces the remaining use, in MSList2 and in the entry's part 2, after which nothing holds
    // the selection.
    MS_STEP(ms_->ReplaceMultiSelElement(old, plain, 2));
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(old)) << "gone with its last use";
    EXPECT_EQ(Ids("Id_Part2"), (Features{plain}));

    const auto other = Element("other");
    MS_STEP(ms_->ReplaceMultiSelElement(plain, other, 1));
    EXPECT_FALSE(KVRPlatformTest::IsDeleted(plain)) << "an ordinary feature stays";
}

TEST_F(MultiSelScenarioTest, RebuildFromTheOperations)
{
    EXPECT_EQ(ms_->RebuildMultiSelLists(), S_OK);
    EXPECT_TRUE(Ids("Id_Part1").empty()) << "no operation, empty lists";
    const auto common = Element("common");
    // The common context features are kept apart from the selection lists, so clearing must leave
    // them alone.
    EXPECT_EQ(ms_->AddCommonContextFeature(common), S_OK);
    EXPECT_EQ(ms_->ClearMultiSelLists(), S_OK);
    // Clearing leaves an empty list in place, which is not the same as having no list.
    EXPECT_EQ(KVRPlatformTest::StateOf(containerFeature_, "InfoInit"), KVRPlatformTest::State::EmptyList);
    EXPECT_EQ(Ids("CommonCtxFeats"), (Features{common}));

    const auto e1 = Element("e1"), e2 = Element("e2");
    // e1 is used by two operations. Entries follow the operations and repeat it, three in all,
    // while the selection list names it once.
    for (const auto& e : {e1, e2, e1})
        AddOperation({e}, 1);
    MS_STEP(ms_->RebuildMultiSelLists());
    EXPECT_EQ(Ids("Id_Part1"), (Features{e1, e2, e1}));
    EXPECT_EQ(Ids("MSList1"), (Features{e1, e2}));
    EXPECT_EQ(Ints("Status"), (Ints_{1, 1, 1}));
    EXPECT_EQ(Ints("BodyIndex"), (Ints_{0, 0, 0}));
    EXPECT_EQ(Ints("InfoInit"), (Ints_{1, 2, 3}));
    EXPECT_TRUE(Ids("Id_Part2").empty());
    EXPECT_TRUE(Ids("MSList2").empty());
}

TEST_F(MultiSelScenarioTest, RebuildThatCannotCompleteChangesNothing)
{
    const auto a1 = Element("a1"), b1 = Element("b1"), b2 = Element("b2");
    const auto op1 = AddOperation({a1, b1}, 2);
    const auto op2 = AddOperation({a1, b2}, 2);
    MS_STEP(ms_->RebuildMultiSelLists());
    EXPECT_EQ(Ids("MSList1"), (Features{a1}));
    EXPECT_EQ(Ids("MSList2"), (Features{b1, b2}));
    MS_STEP(ms_->SetAllEntriesToBuild());
    // A rebuild writes 1 for each entry. With 0 planted here, a status written before the failure
    // would show in the comparison.
    SetInts("Status", {0, 0});
    const auto before =
        std::tuple(Ids("Id_Part1"), Ids("Id_Part2"), Ints("Status"), Ints("InfoInit"), Ids("MSList2"));

    struct Case {
        const char* what;
        // Each case lifts its own fault, so the next one starts with a sound second operation.
        std::function<void()> arm, disarm;
        // When the operation itself fails, its own code comes through, here E_INVALIDARG; a
        // missing access or part 2 gives E_FAIL.
        HRESULT result;
    };
    auto& second = Access(op2);
    // The fault is in the second operation so that the first can be read before the rebuild has to
    // give up.
    const Case cases[] = {
        {"second operation lacks the access",
         [&] { KVRPlatformTest::SetQueryFault(op2, IID_KVRIWFXMultiSelAccess, kvr::QueryFault::Null); },
         [&] { KVRPlatformTest::SetQueryFault(op2, IID_KVRIWFXMultiSelAccess, kvr::QueryFault::None); },
         E_FAIL},
        {"second operation reports no part 2", [&] { second.reportsPart2 = false; },
         [&] { second.reportsPart2 = true; }, E_FAIL},
        {"second operation fails", [&] { second.partsResult = E_INVALIDARG; },
         [&] { second.partsResult = S_OK; }, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        c.arm();
        EXPECT_EQ(ms_->RebuildMultiSelLists(), c.result) << c.what;
        c.disarm();
        EXPECT_EQ(
            std::tuple(Ids("Id_Part1"), Ids("Id_Part2"), Ints("Status"), Ints("InfoInit"), Ids("MSList2")),
            before)
            << c.what << ": every list as before";
    }
    (void)op1;
}

TEST_F(MultiSelScenarioTest, CompletionAddsTheMissingPairs)
{
    const auto a1 = Element("a1"), a2 = Element("a2"), b1 = Element("b1");
    AddOperation({a1, b1}, 2);
    SetIds("MSList1", {a1, a2});
    SetIds("MSList2", {b1});
    SetIds("Id_Part1", {a1});
    SetIds("Id_Part2", {b1});
    SetInts("Status", {0});
    // A value other than 0 shows that the existing entry keeps its body index while the appended
    // one gets 0.
    SetInts("BodyIndex", {3});
    // The selected pairs are (a1,b1) and (a2,b1). The operation covers the first, so the second is
    // appended with status 4.
    MS_STEP(ms_->CompleteMultiSelPairs());
    EXPECT_EQ(Ids("Id_Part1"), (Features{a1, a2}));
    EXPECT_EQ(Ids("Id_Part2"), (Features{b1, b1}));
    EXPECT_EQ(Ints("Status"), (Ints_{0, 4}));
    EXPECT_EQ(Ints("BodyIndex"), (Ints_{3, 0}));
    // A pair counts as covered by an operation and not by an entry, so the pending (a2,b1) from
    // the first run is still missing and is appended again.
    MS_STEP(ms_->CompleteMultiSelPairs());
    EXPECT_EQ(Ints("Status"), (Ints_{0, 4, 4})) << "completing twice appends twice";
    // With the only operation to delete, both pairs are missing: three entries and two appended
    // make five.
    SetInts("Status", {2, 4, 4});
    MS_STEP(ms_->CompleteMultiSelPairs());
    EXPECT_EQ(Ints("Status"), (Ints_{2, 4, 4, 4, 4})) << "a pair whose operation is to delete is missing";
}

TEST_F(MultiSelScenarioTest, TwinAccessOnly)
{
    const auto a1 = Element("a1"), a2 = Element("a2"), b1 = Element("b1"), c = Element("c");
    Features twins;
    for (const auto& a : {a1, a2}) {
        // Made with AddChild and not AddOperation, so the operation answers the twin interface
        // alone. It reports its pair first and then the elements of each part.
        const auto op = AddChild(kOperationType);
        KVRPlatformTest::AttachUseMultiSelAccess(op, {{a, b1}, {a}, {b1}});
        twins.push_back(op);
    }
    MS_STEP(ms_->RebuildMultiSelLists());
    EXPECT_EQ(Ids("Id_Part1"), (Features{a1, a2}));
    EXPECT_EQ(Ids("Id_Part2"), (Features{b1, b1}));
    EXPECT_EQ(Ids("MSList2"), (Features{b1}));

    // Only the second twin has a2 as input, so one call is journaled, with the new element and the
    // list number as its arguments.
    MS_STEP(ms_->ReplaceMultiSelElement(a2, c, 1));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXUseMultiSelAccess::SetMultiSelInput"), 1);
    EXPECT_EQ(KVRPlatformTest::Journal().back().args, (std::vector<std::string>{"c", "1"}));

    // The replacement left its entry to build; 0 for both stands for operations that have been
    // built.
    SetInts("Status", {0, 0});
    const auto a3 = Element("a3");
    SetIds("MSList1", {a1, c, a3});
    // The pairs (a1,b1) and (c,b1) are covered by what the twins report, the second because the
    // twin took over c. That leaves (a3,b1), appended with status 4.
    MS_STEP(ms_->CompleteMultiSelPairs());
    EXPECT_EQ(Ids("Id_Part1"), (Features{a1, c, a3})) << "only the pair no twin covers is added";
    EXPECT_EQ(Ints("Status"), (Ints_{0, 0, 4}));
}

} // namespace

namespace {

// A write the store refuses is the method's failure, whatever step it comes at.
TEST_F(MultiSelScenarioTest, RefusedWritesAreFailures)
{
    const auto e1 = Element("e1"), e2 = Element("e2");
    struct Case {
        const char* refused;
        std::function<HRESULT()> call;
    };
    // Each call is matched with a list it has to write even from this small state. Rebuilding, for
    // one, writes InfoInit although there is no operation.
    const Case cases[] = {
        {"Id_Part1", [&] { return ms_->AddMultiSelElement(e1); }},
        {"MSList1", [&] { return ms_->RemoveMultiSelElement(e1, 1); }},
        {"Status", [&] { return ms_->SetAllEntriesToBuild(); }},
        {"BodyIndex",
         [&] {
             KVRListValKVRISpecObject_var p1, p2;
             return ms_->PurgePendingEntries(p1, p2);
         }},
        {"InfoInit", [&] { return ms_->RebuildMultiSelLists(); }},
        {"Id_Part2", [&] { return ms_->CompleteMultiSelPairs(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // Planted again for each case. There are no operations, so the one entry is pending and to
        // delete, and the pair (e1,e2) is missing for the completion case.
        SetIds("MSList1", {e1});
        SetIds("MSList2", {e2});
        SetIds("Id_Part1", {e1});
        SetIds("Id_Part2", {});
        SetInts("Status", {2});
        SetInts("BodyIndex", {0});
        KVRPlatformTest::SetRefuseWrites(containerFeature_, c.refused, true);
        EXPECT_EQ(c.call(), E_FAIL);
        // Lifted at once, because the next case plants the same container.
        KVRPlatformTest::SetRefuseWrites(containerFeature_, c.refused, false);
    }
    // An unreachable selection list is no "element not selected".
    KVRPlatformTest::SetKeyUnresolvable("WFXMultiSel", "MSList1", true);
    // Replace answers S_FALSE for an element missing from a list it can read. Here the list itself
    // cannot be reached, so both edits must report E_FAIL.
    EXPECT_EQ(ms_->RemoveMultiSelElement(e1, 1), E_FAIL);
    EXPECT_EQ(ms_->ReplaceMultiSelElement(e1, e2, 1), E_FAIL);
    KVRPlatformTest::SetKeyUnresolvable("WFXMultiSel", "MSList1", false);
}

} // namespace

// The split's multi-selection access: the element to cut is the one multi-selected input, the
// other inputs are listed, and any multi-selection of splits is consistent. Also the factory's
// split, which the access's other side relies on.

#include "KVRIWFXFactory.h"
#include "KVRIWFXMultiSelAccess.h"
#include "KVRPlatformTestSplit.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRSplitFixture.h"

namespace {

using namespace KVRPlatformTest;

// Both access_ and interface_ reach the same split, feature_, so a value written through one side
// can be checked through the other or in the attributes.
class SplitMultiSel : public KVRSplitFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the access is queried from feature_ on the next
        // line.
        KVRSplitFixture::SetUp();
        access_ = KVRIWFXMultiSelAccess_var(feature_);
        // A fatal failure here ends the set-up, and the test body is then not run, so the tests
        // can use access_ unchecked.
        ASSERT_TRUE(access_);
        container = Make("WFXMultiSel");
    }
    void TearDown() override
    {
        // The handles are let go before the base tears down, so none of this class's references
        // outlives the base's part.
        access_ = nullptr;
        container = nullptr;
        KVRSplitFixture::TearDown();
    }
    // Joins the names in list order with single blanks, which lets one comparison check content
    // and order. An empty list gives an empty string.
    static std::string Names(const KVRListValKVRISpecObject_var& list)
    {
        std::string text;
        for (int i = 1; i <= list.Size(); ++i)
            text += (i > 1 ? " " : "") + NameOf(list[i]);
        return text;
    }

    KVRIWFXMultiSelAccess_var access_;
    KVRISpecObject_var container;
};

TEST_F(SplitMultiSel, EveryPositionButTheSecondNamesTheElementToCut)
{
    ASSERT_EQ(interface_->SetElemToCut(c1_), S_OK);
    ASSERT_EQ(interface_->AddCuttingElem(c2_, 1), S_OK);
    ASSERT_EQ(interface_->SetBothSides(TRUE), S_OK);
    // Positions 0, 1 and 3 are accepted, while 2 is refused by both the setter and the getter.
    for (int position = 0; position <= 3; ++position) {
        SCOPED_TRACE(position);
        const KVRISpecObject_var element = Make("WFXPoint", "m" + std::to_string(position));
        // The element held before this pass: c1 at position 0, m0 at position 1, and m1 at both 2
        // and 3, because the refused write at 2 leaves m1 in place.
        const KVRISpecObject_var before = Object(feature_, "ToCut");
        // Cleared in each pass, so that Told() reports this position's write and not the earlier
        // ones.
        ClearJournal();
        const HRESULT expected = position == 2 ? E_FAIL : S_OK;
        EXPECT_EQ(access_->SetMultiSelInput(element, position), expected);
        // Starts as another element, so a getter that answered S_OK without writing would fail the
        // comparison with element.
        KVRISpecObject_var read = c3_;
        EXPECT_EQ(access_->GetMultiSelInput(read, position), expected);
        if (position == 2) {
            EXPECT_EQ(Object(feature_, "ToCut"), before);
            EXPECT_TRUE(Told().empty());
            continue;
        }
        EXPECT_EQ(read, element);
        EXPECT_EQ(Told(),
                  std::vector<std::string>{"NotifyReplace " + NameOf(before) + " " + NameOf(element)});
        KVRISpecObject_var otherToCut;
        OtherSide()->GetElemToCut(otherToCut);
        EXPECT_EQ(otherToCut, element);
    }
}

TEST_F(SplitMultiSel, TheOtherInputsAreListedAfterWhatTheListHoldsNullsLeftOut)
{
    ASSERT_EQ(interface_->AddCuttingElem(c1_, 1), S_OK);
    // A null cutting element is accepted by the list, which gives GetInputs an entry to skip.
    ASSERT_EQ(interface_->AddCuttingElem(nullptr, 1), S_OK);
    ASSERT_EQ(interface_->AddCuttingElem(c3_, 1), S_OK);
    KVRListValKVRISpecObject_var inputs;
    inputs.Append(e_);
    EXPECT_EQ(access_->GetInputs(inputs), S_OK);
    EXPECT_EQ(Names(inputs), "E c1 c3");

    const KVRISpecObject_var approximated = Make("WFXPoint", "approx");
    ASSERT_EQ(interface_->SetSupport(s_), S_OK);
    AttachApproxManager(feature_, approximated);
    // GetInputs appends, so without this the earlier "E c1 c3" would stand in front of the new
    // names.
    inputs.RemoveAll();
    EXPECT_EQ(access_->GetInputs(inputs), S_OK);
    // The order is the cutting elements, then the support, then the approximation manager's
    // element.
    EXPECT_EQ(Names(inputs), "c1 c3 s approx");

    // A manager without an element adds nothing.
    const KVRISpecObject_var bare = Make("WFXSplit");
    AttachApproxManager(bare, nullptr);
    inputs.RemoveAll();
    EXPECT_EQ(KVRIWFXMultiSelAccess_var(bare)->GetInputs(inputs), S_OK);
    EXPECT_EQ(inputs.Size(), 0);
}

TEST_F(SplitMultiSel, ThePartsAreTheElementToCutOfARealContainer)
{
    // The two lists are not emptied between calls. The first call has nothing to cut yet still
    // appends one entry, shown as "-", and the second appends E, giving "- E".
    KVRListValKVRISpecObject_var part1, part2;
    EXPECT_EQ(access_->GetMultiSelParts(container, part1, part2), S_OK);
    EXPECT_EQ(Names(part1), "-");
    ASSERT_EQ(interface_->SetElemToCut(e_), S_OK);
    EXPECT_EQ(access_->GetMultiSelParts(container, part1, part2), S_OK);
    EXPECT_EQ(Names(part1), "- E");
    EXPECT_EQ(part2.Size(), 0);

    KVRISpecObject_var notContainer = c1_;
    EXPECT_EQ(access_->GetMultiSelParts(notContainer, part1, part2), E_FAIL);
    KVRISpecObject_var none;
    EXPECT_EQ(access_->GetMultiSelParts(none, part1, part2), E_FAIL);
    // Neither failed call has appended anything: the two entries are those of the successful
    // calls.
    EXPECT_EQ(part1.Size(), 2);
}

TEST_F(SplitMultiSel, WithoutTheSplitsInterfaceOnlyTheConsistencyCheckAnswers)
{
    KVRISpecObject_var none;
    // Starts FALSE, so the TRUE expected below has to come from the call, even for a null
    // container.
    KVRBoolean consistent = FALSE;
    EXPECT_EQ(access_->CheckMultiSelConsistency(none, consistent), S_OK);
    EXPECT_EQ(consistent, TRUE);

    // From here the feature answers the query for its split interface with null. The four calls
    // that need that interface fail, while the consistency check does not depend on it.
    SetQueryFault(feature_, IID_KVRIWFXSplit, kvr::QueryFault::Null);
    consistent = FALSE;
    EXPECT_EQ(access_->CheckMultiSelConsistency(container, consistent), S_OK);
    EXPECT_EQ(consistent, TRUE);
    KVRISpecObject_var read;
    KVRListValKVRISpecObject_var part1, part2, inputs;
    EXPECT_EQ(access_->SetMultiSelInput(e_, 1), E_FAIL);
    EXPECT_EQ(access_->GetMultiSelInput(read, 1), E_FAIL);
    EXPECT_EQ(access_->GetInputs(inputs), E_FAIL);
    EXPECT_EQ(access_->GetMultiSelParts(container, part1, part2), E_FAIL);
    EXPECT_EQ(part1.Size(), 0);
    SetQueryFault(feature_, IID_KVRIWFXSplit, kvr::QueryFault::None);
    // The refused SetMultiSelInput has left no value behind in the attribute.
    EXPECT_EQ(StateOf(feature_, "ToCut"), State::Unvalued);
}

TEST_F(SplitMultiSel, TheFactorysSplitHoldsItsFirstCuttingElementWhenGivenOne)
{
    const KVRIWFXFactory_var factory = KVRWFXGetCurrentFactory(KVRBaseUnknown_var(feature_));
    ASSERT_TRUE(factory);
    struct Row {
        KVRISpecObject_var cutting;
        int orientation;
        const char* read;
    };
    // Only -1 gives the minus side: 0 and 2 both read back as "c1+". With a null cutting element
    // the orientation has no entry to go to and the list stays empty.
    const Row rows[] = {{c1_, -1, "c1-"}, {c1_, 0, "c1+"}, {c1_, 2, "c1+"}, {nullptr, -1, ""}};
    for (const Row& row : rows) {
        ClearJournal();
        const KVRIWFXSplit_var made = factory->CreateSplit(e_, row.cutting, row.orientation);
        ASSERT_TRUE(made);
        KVRISpecObject_var toCut;
        made->GetElemToCut(toCut);
        EXPECT_EQ(toCut, e_);
        EXPECT_EQ(Cutting(made), row.read);
        EXPECT_EQ(JournalCount("KVRIWFXFactory::CreateSplit"), 1);
    }
    // Counted after the loop, because the rows create splits of their own. The comparison below
    // then shows that a creation yielding nothing leaves no extra split.
    const int splits = LiveSplits();
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateSplit", true));
    EXPECT_FALSE(factory->CreateSplit(e_, c1_, 1));
    EXPECT_EQ(LiveSplits(), splits);
}

} // namespace

// The interface dictionary: rows, lookup along a late-type chain, refusals, and building extensions.

#include "KVRDictionary.h"
#include "KVR_var.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Registers rows that tie a class's late type and an interface to a creator function, then asks
// for the interface along a chain of late types and checks which creator answered. Requests go
// through the fixture's Ask, which calls kvr::DictionaryCreate; the creators hand over to
// ToCreateBOA, which builds a Probe and binds it to the feature. Creators and the condition write
// to one call log, so the order in which they run can be compared too. SetUp resets the log and
// the condition globals but not the rows, so each test registers class names of its own. The last
// tests call ToCreateBOA directly, without a lookup.
KVR_INTERFACE_IID(TestCoreIProbe)
class TestCoreIProbe : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestCoreIProbe)
public:
    virtual std::string Who() const = 0;
};
KVR_DECLARE_HANDLE(TestCoreIProbe)

// A second interface, so that one late type can be served twice without a clash.
KVR_INTERFACE_IID(TestCoreIOtherProbe)
class TestCoreIOtherProbe : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestCoreIOtherProbe)
};

KVR_DEFINE_INTERFACE(TestCoreIProbe, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(TestCoreIOtherProbe, KVRBaseUnknown)

namespace {

std::vector<std::string>& CallLog()
{
    static std::vector<std::string> log;
    return log;
}

class Feature : public KVRBaseUnknown {};

class Probe : public TestCoreIProbe {
public:
    explicit Probe(const char* who) : who_(who) {}
    std::string Who() const override { return who_; }

protected:
    // Answers for the probe interface itself and leaves other IIDs to the base class, so a Probe
    // does not claim interfaces it lacks, such as TestCoreIOtherProbe.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_TestCoreIProbe ? this : KVRBaseUnknown::FindOwnInterface(iid);
    }

private:
    std::string who_;
};

// Named arrays rather than literals, because a string literal cannot be a template argument while
// the address of a namespace-scope array can. Each name thus yields its own CreateProbe
// instantiation, a plain function pointer that needs no captured state.
constexpr char kFirst[] = "first";
constexpr char kSecond[] = "second";
constexpr char kChild[] = "child";
constexpr char kParent[] = "parent";

template <const char* Who> KVRBaseUnknown* ConstructProbe() { return new Probe(Who); }

// Logs before it builds, so the entry proves that the creator was called even if the build then
// yields null.
template <const char* Who> KVRBaseUnknown* CreateProbe(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    CallLog().push_back(std::string("create ") + Who);
    return ToCreateBOA(object, context, nullptr, IID_TestCoreIProbe, &ConstructProbe<Who>);
}

// Stands for a creator that runs but has nothing to give: without a construct function ToCreateBOA
// returns null.
KVRBaseUnknown* CreateNothing(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, nullptr, IID_TestCoreIProbe, nullptr);
}

int g_conditionAnswer = 1;
// Kept only to compare addresses; it holds no reference and must not be dereferenced after the
// test that set it.
const KVRBaseUnknown* g_conditionObject = nullptr;
int Condition(KVRBaseUnknown* object)
{
    CallLog().push_back("condition");
    g_conditionObject = object;
    return g_conditionAnswer;
}

// Gives the class one late type at creation. Tests that want to add the real late type afterwards
// pass "KVRNull" here and call SetExtensionOf later.
KVRMetaClass* ClassOn(const char* className, const char* lateType)
{
    return fct_RetrieveMetaObject(className, TypeOfClass_DataExtension, KVRBaseUnknown::MetaObject(),
                                  lateType, "WFXModel", sizeof(Probe));
}

// Scans the listed rows, refused and hidden ones included, and returns the first match or null.
// Callers read the result at once and do not keep the pointer across another registration.
const kvr::DictionaryRow* RowOf(const KVRMetaClass* classMeta, const IID& iid)
{
    for (const auto& row : kvr::DictionaryRows())
        if (row.classMeta == classMeta && row.interfaceMeta->GetClassId() == iid) return &row;
    return nullptr;
}

class CoreDictionaryTest : public KVRLeakCheckedTest {
protected:
    void SetUp() override
    {
        KVRLeakCheckedTest::SetUp();
        CallLog().clear();
        g_conditionAnswer = 1;
        g_conditionObject = nullptr;
    }

    // Who answered IID_TestCoreIProbe along `chain`, or "" with the result in `hr`.
    std::string Ask(const std::vector<std::string>& chain, HRESULT* hr = nullptr)
    {
        // Starts non-null on purpose: a failing request has to clear the out-pointer, and one that
        // left it alone would show up as a disagreement below.
        void* out = reinterpret_cast<void*>(0x1);
        const HRESULT result = kvr::DictionaryCreate(feature_.get(), chain, IID_TestCoreIProbe, &out);
        if (hr) *hr = result;
        // The cast goes back through KVRBaseUnknown because that is the type the creators return;
        // going from void* straight to the interface would skip any pointer adjustment. Adopt
        // takes over the caller's reference without adding one, which the count of 1 below depends
        // on.
        const auto probe =
            TestCoreIProbe_var::Adopt(static_cast<TestCoreIProbe*>(static_cast<KVRBaseUnknown*>(out)));
        if (SUCCEEDED(result) != (probe != NULL_var)) ADD_FAILURE() << "result and out-pointer disagree";
        if (!probe) return "";
        EXPECT_EQ(KVRIdentity(probe.get()), feature_.get()) << "bound to the feature asked";
        EXPECT_EQ(probe->RefCount(), 1u) << "one reference, the caller's";
        return probe->Who();
    }

    // Made anew for each test with a single reference, the baseline for the feature counts checked
    // in the ToCreateBOA tests.
    const KVRBaseUnknown_var feature_ = KVRBaseUnknown_var::Adopt(new Feature());
};

TEST_F(CoreDictionaryTest, RowsAreListedInRegistrationOrderWithWhatTheyWereGiven)
{
    KVRMetaClass* const first = ClassOn("TestCoreDict_ListedFirst", "TestCoreLT_Listed");
    KVRMetaClass* const second = ClassOn("TestCoreDict_ListedSecond", "TestCoreLT_Listed");
    // Rows from other tests may already be listed, so positions are taken relative to this size.
    // With 5 rows before, the two valid registrations land at indexes 5 and 6 and the size becomes
    // 7; the two incomplete ones add nothing.
    const std::size_t before = kvr::DictionaryRows().size();
    KVRFillDictionary(first, TestCoreIProbe::MetaObject(), &CreateProbe<kFirst>);
    KVRFillDictionary(second, TestCoreIOtherProbe::MetaObject(), &CreateProbe<kSecond>, &Condition, 0);
    // Incomplete rows are not recorded.
    KVRFillDictionary(nullptr, TestCoreIProbe::MetaObject(), &CreateProbe<kFirst>);
    KVRFillDictionary(first, TestCoreIProbe::MetaObject(), nullptr);

    const auto& rows = kvr::DictionaryRows();
    ASSERT_EQ(rows.size(), before + 2);
    const kvr::DictionaryRow& a = rows[before];
    const kvr::DictionaryRow& b = rows[before + 1];
    EXPECT_LT(a.position, b.position);
    EXPECT_EQ(a.classMeta, first);
    EXPECT_EQ(a.interfaceMeta, TestCoreIProbe::MetaObject());
    EXPECT_EQ(a.creator, &CreateProbe<kFirst>);
    EXPECT_EQ(a.condition, nullptr);
    // No flag was passed for this row, so this is the default; the second row passes 0 explicitly.
    EXPECT_EQ(a.flag, 1);
    EXPECT_EQ(b.classMeta, second);
    EXPECT_EQ(b.condition, &Condition);
    EXPECT_EQ(b.flag, 0) << "the flag is kept as given";
    EXPECT_FALSE(a.refused);
    EXPECT_FALSE(b.refused) << "same late type, another interface";
    EXPECT_FALSE(a.hidden);
}

TEST_F(CoreDictionaryTest, LookupAsksTheMostDerivedLateTypeFirst)
{
    KVRFillDictionary(ClassOn("TestCoreDict_OnParent", "TestCoreLT_LookupParent"),
                      TestCoreIProbe::MetaObject(), &CreateProbe<kParent>);
    KVRFillDictionary(ClassOn("TestCoreDict_OnChild", "TestCoreLT_LookupChild"), TestCoreIProbe::MetaObject(),
                      &CreateProbe<kChild>);

    struct Case {
        std::vector<std::string> chain;
        const char* who;
    };
    // Chains run from the most derived late type upward. In the second case the grandchild has no
    // row, so the search moves on to the child and stops there, never reaching the parent's row.
    const Case cases[] = {
        {{"TestCoreLT_LookupChild", "TestCoreLT_LookupParent"}, kChild},
        {{"TestCoreLT_LookupGrandChild", "TestCoreLT_LookupChild", "TestCoreLT_LookupParent"}, kChild},
        {{"TestCoreLT_LookupOther", "TestCoreLT_LookupParent"}, kParent},
        {{"TestCoreLT_LookupParent"}, kParent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain.front());
        EXPECT_EQ(Ask(c.chain), c.who);
    }

    HRESULT hr = S_OK;
    EXPECT_EQ(Ask({"TestCoreLT_LookupUnserved"}, &hr), "");
    EXPECT_EQ(hr, E_NOINTERFACE);
    // An empty chain is an ordinary miss, not an invalid argument.
    EXPECT_EQ(Ask({}, &hr), "");
    EXPECT_EQ(hr, E_NOINTERFACE);
    void* out = nullptr;
    // The late type does have a row, but for the other interface: a row serves the exact pair of
    // late type and IID.
    EXPECT_EQ(
        kvr::DictionaryCreate(feature_.get(), {"TestCoreLT_LookupChild"}, IID_TestCoreIOtherProbe, &out),
        E_NOINTERFACE);
    // A null out-pointer is reported as a bad argument even though this pair could be served.
    EXPECT_EQ(kvr::DictionaryCreate(feature_.get(), {"TestCoreLT_LookupChild"}, IID_TestCoreIProbe, nullptr),
              E_INVALIDARG);
}

TEST_F(CoreDictionaryTest, ConditionDecidesAndTheCreatorRunsRightAfterIt)
{
    KVRFillDictionary(ClassOn("TestCoreDict_CondParent", "TestCoreLT_CondParent"),
                      TestCoreIProbe::MetaObject(), &CreateProbe<kParent>);
    KVRFillDictionary(ClassOn("TestCoreDict_CondChild", "TestCoreLT_CondChild"), TestCoreIProbe::MetaObject(),
                      &CreateProbe<kChild>, &Condition);
    const std::vector<std::string> chain{"TestCoreLT_CondChild", "TestCoreLT_CondParent"};

    // With answer 0 the child's condition runs but its creator does not, so the log reads
    // "condition", "create parent". The parent's row has no condition and adds no entry of its own
    // for one.
    g_conditionAnswer = 0;
    EXPECT_EQ(Ask(chain), kParent) << "a refusing condition sends the search upward";
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"condition", "create parent"}));
    // The condition sees the feature that was asked, so it can decide on the object's state.
    EXPECT_EQ(g_conditionObject, feature_.get());

    // The log grows with each request; without this the second comparison would see four entries
    // instead of two.
    CallLog().clear();
    g_conditionAnswer = 1;
    EXPECT_EQ(Ask(chain), kChild);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"condition", "create child"}));
}

TEST_F(CoreDictionaryTest, DuplicateRowIsRefusedAndListed)
{
    KVRMetaClass* const first = ClassOn("TestCoreDict_DupFirst", "TestCoreLT_Dup");
    KVRMetaClass* const second = ClassOn("TestCoreDict_DupSecond", "TestCoreLT_Dup");
    KVRFillDictionary(first, TestCoreIProbe::MetaObject(), &CreateProbe<kFirst>);
    KVRFillDictionary(second, TestCoreIProbe::MetaObject(), &CreateProbe<kSecond>);

    ASSERT_NE(RowOf(first, IID_TestCoreIProbe), nullptr);
    ASSERT_NE(RowOf(second, IID_TestCoreIProbe), nullptr) << "a refused row is still listed";
    EXPECT_FALSE(RowOf(first, IID_TestCoreIProbe)->refused);
    // The first registration keeps the pair. The second row stays in the list, marked as refused,
    // and its creator is not used by the lookup below.
    EXPECT_TRUE(RowOf(second, IID_TestCoreIProbe)->refused);
    EXPECT_EQ(Ask({"TestCoreLT_Dup"}), kFirst);
}

TEST_F(CoreDictionaryTest, LateTypeAddedAfterRegistrationIsIndexed)
{
    KVRMetaClass* const late = ClassOn("TestCoreDict_Late", "KVRNull");
    KVRFillDictionary(late, TestCoreIProbe::MetaObject(), &CreateProbe<kFirst>);
    // Asking before the late type exists matters: the pair has already been missed once, so the
    // next lookup shows that a later SetExtensionOf takes effect and the miss is not remembered.
    EXPECT_EQ(Ask({"TestCoreLT_Late"}), "");

    late->SetExtensionOf(fct_FindMetaObject("TestCoreLT_Late"));
    EXPECT_EQ(Ask({"TestCoreLT_Late"}), kFirst);
}

TEST_F(CoreDictionaryTest, EarlierRowKeepsThePairWhateverTheOrderOfLateTypes)
{
    // The earlier row gains the late type only after the later row claimed it: the outcome must be the
    // same as if it had carried it from the start.
    KVRMetaClass* const earlier = ClassOn("TestCoreDict_OrderEarlier", "KVRNull");
    KVRMetaClass* const later = ClassOn("TestCoreDict_OrderLater", "TestCoreLT_Order");
    KVRFillDictionary(earlier, TestCoreIProbe::MetaObject(), &CreateProbe<kFirst>);
    KVRFillDictionary(later, TestCoreIProbe::MetaObject(), &CreateProbe<kSecond>);
    // At this point only the later row carries the late type, so it holds the pair legitimately.
    // Once the earlier row gains the type, the pair moves to it and the later row turns from
    // accepted to refused.
    EXPECT_EQ(Ask({"TestCoreLT_Order"}), kSecond);

    earlier->SetExtensionOf(fct_FindMetaObject("TestCoreLT_Order"));
    EXPECT_EQ(Ask({"TestCoreLT_Order"}), kFirst);
    EXPECT_FALSE(RowOf(earlier, IID_TestCoreIProbe)->refused);
    EXPECT_TRUE(RowOf(later, IID_TestCoreIProbe)->refused);
}

TEST_F(CoreDictionaryTest, HiddenRowIsPassedOver)
{
    KVRFillDictionary(ClassOn("TestCoreDict_HideParent", "TestCoreLT_HideParent"),
                      TestCoreIProbe::MetaObject(), &CreateProbe<kParent>);
    KVRMetaClass* const child = ClassOn("TestCoreDict_HideChild", "TestCoreLT_HideChild");
    KVRFillDictionary(child, TestCoreIProbe::MetaObject(), &CreateProbe<kChild>);
    const std::vector<std::string> chain{"TestCoreLT_HideChild", "TestCoreLT_HideParent"};

    // Hiding is addressed by late type and IID, not by class. A hidden row counts as absent: the
    // longer chain falls through to the parent, while the chain holding only the child finds
    // nothing.
    kvr::DictionaryHideRow("TestCoreLT_HideChild", IID_TestCoreIProbe, true);
    EXPECT_TRUE(RowOf(child, IID_TestCoreIProbe)->hidden);
    EXPECT_EQ(Ask(chain), kParent);
    EXPECT_EQ(Ask({"TestCoreLT_HideChild"}), "");

    // Hiding is reversible; the row was kept all along and needs no new registration.
    kvr::DictionaryHideRow("TestCoreLT_HideChild", IID_TestCoreIProbe, false);
    EXPECT_EQ(Ask(chain), kChild);
    kvr::DictionaryHideRow("TestCoreLT_HideUnknown", IID_TestCoreIProbe, true); // nothing to hide
    kvr::DictionaryHideRow(nullptr, IID_TestCoreIProbe, true);
    // Neither the unknown nor the null late type may disturb the rows that do exist.
    EXPECT_EQ(Ask(chain), kChild);
}

TEST_F(CoreDictionaryTest, CreatorThatBuildsNothingFailsTheRequest)
{
    // The row is found and its creator runs, yet the request must still fail. Ask also checks that
    // the out-pointer is null, so success with a null object would be caught.
    KVRFillDictionary(ClassOn("TestCoreDict_Nothing", "TestCoreLT_Nothing"), TestCoreIProbe::MetaObject(),
                      &CreateNothing);
    HRESULT hr = S_OK;
    EXPECT_EQ(Ask({"TestCoreLT_Nothing"}, &hr), "");
    EXPECT_TRUE(FAILED(hr));
}

using CoreToCreateBOATest = CoreDictionaryTest;

TEST_F(CoreToCreateBOATest, BuildsBindsAndHandsOutOneReference)
{
    KVRBaseUnknown* const made =
        ToCreateBOA(feature_.get(), nullptr, nullptr, IID_TestCoreIProbe, &ConstructProbe<kFirst>);
    ASSERT_NE(made, nullptr);
    const auto probe = TestCoreIProbe_var::Adopt(static_cast<TestCoreIProbe*>(made));
    EXPECT_EQ(probe->RefCount(), 1u);
    EXPECT_EQ(probe->GetImpl(0), feature_.get());
    // One reference belongs to the fixture and one to the probe bound to the feature. The second
    // probe below adds another, which gives 3.
    EXPECT_EQ(feature_->RefCount(), 2u);

    // One object per request: no cache, yet both stand for the same feature.
    const auto again = TestCoreIProbe_var::Adopt(static_cast<TestCoreIProbe*>(
        ToCreateBOA(feature_.get(), nullptr, nullptr, IID_TestCoreIProbe, &ConstructProbe<kFirst>)));
    EXPECT_NE(again.get(), probe.get());
    // The handles compare equal although their pointers differ, so the comparison goes by the
    // feature behind them and not by address.
    EXPECT_TRUE(again == probe);
    EXPECT_EQ(feature_->RefCount(), 3u);
}

TEST_F(CoreToCreateBOATest, NoConstructorOrNoObjectGivesNull)
{
    EXPECT_EQ(ToCreateBOA(feature_.get(), nullptr, nullptr, IID_TestCoreIProbe, nullptr), nullptr);
    // Arms one failed allocation, so the construct function is present but cannot deliver an
    // object.
    kvr::FailNextAllocations(1);
    EXPECT_EQ(ToCreateBOA(feature_.get(), nullptr, nullptr, IID_TestCoreIProbe, &ConstructProbe<kFirst>),
              nullptr);
    // Disarms the failure, so that nothing still pending can hit a later allocation.
    kvr::FailNextAllocations(0);
    // Neither failed attempt may leave a reference on the feature.
    EXPECT_EQ(feature_->RefCount(), 1u);
}

} // namespace

// Ties: construction and binding, one live tie per feature and interface, forwarding, QueryInterface.

#include "KVRTie.h"
#include "KVR_var.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <string>

// The tied interface, declared from its method table as module interfaces are. The by-value handle
// shows that forwarded arguments are released after the call.
#define TestCoreITie_METHODS(M)                                                                              \
    M(HRESULT, SetValue, (int iValue), (iValue))                                                             \
    M(HRESULT, GetValue, (int& oValue), (oValue))                                                            \
    M(int, Holds, (KVRBaseUnknown_var iObject), (iObject))
// One method table feeds both macros: here it declares the interface, and KVR_DECLARE_TIE reads it
// again for the TIE_TestCoreITie template used below. A row gives the return type, the name, the
// typed parameters and then the bare argument names used to pass the call on, so a new method
// needs its row here and a method of the same name on TiedExtension.
KVR_DECLARE_INTERFACE_FROM_TABLE(TestCoreITie, KVRBaseUnknown, TestCoreITie_METHODS)
KVR_DECLARE_TIE(TestCoreITie, TestCoreITie_METHODS)

// Served by the feature itself, so that a tie must pass it on.
KVR_INTERFACE_IID(TestCoreIFeatureOwn)
class TestCoreIFeatureOwn : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestCoreIFeatureOwn)
};
KVR_DECLARE_HANDLE(TestCoreIFeatureOwn)

KVR_DEFINE_INTERFACE(TestCoreITie, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(TestCoreIFeatureOwn, KVRBaseUnknown)

namespace {

class Feature : public TestCoreIFeatureOwn {
protected:
    // Answers its own IID with the object itself and leaves the others to the base class. Dropping
    // the base call would also lose what KVRBaseUnknown answers for itself.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_TestCoreIFeatureOwn ? this : KVRBaseUnknown::FindOwnInterface(iid);
    }
};

// The extension the tie forwards to: it does not derive from the tied interface.
class TiedExtension : public KVRBaseUnknown {
public:
    HRESULT SetValue(int iValue)
    {
        value_ = iValue;
        return S_OK;
    }
    HRESULT GetValue(int& oValue)
    {
        oValue = value_;
        return S_OK;
    }
    // The parameter is a handle by value, so its own reference is part of the count: a non-null
    // object gives at least 1, and 0 stands for a null handle.
    int Holds(KVRBaseUnknown_var iObject) { return iObject ? static_cast<int>(iObject->RefCount()) : 0; }

private:
    // The value sits in the extension, not in the tie, so whoever reaches the same live tie reads
    // the same number.
    int value_ = 0;
};

using Tie = TIE_TestCoreITie<TiedExtension>;

KVRMetaClass* ExtensionMeta()
{
    // Looked up on the first call and then kept, so that TieMeta and every Tie_Construct call work
    // with the same class id.
    static KVRMetaClass* meta =
        fct_RetrieveMetaObject("TestCoreTie_Extension", TypeOfClass_CodeExtension,
                               KVRBaseUnknown::MetaObject(), "KVRNull", "WFXModel", sizeof(TiedExtension));
    return meta;
}

KVRMetaClass* TieMeta()
{
    // A function-local static: its address stays valid after the return, and its first
    // construction pulls in ExtensionMeta, so the extension's class exists before the tie's.
    static KVRMetaClass meta(IID_TestCoreITie, "TestCoreITie", TestCoreITie::MetaObject(), ExtensionMeta(),
                             TypeOfClass_Tie);
    return &meta;
}

// Callback handed to Tie_Construct, which calls it to get the extension. The new object's single
// reference ends up with the tie.
KVRBaseUnknown* ConstructExtension() { return new TiedExtension(); }

// What a module's tie creator does: reuse the live tie, else build, bind and register a new one.
KVRBaseUnknown* CreateTie(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    // Tie_Link hands back a reference of its own, so the live tie can be returned as it is. The
    // caller therefore owes one Release on either path, whether the tie was found or new.
    if (KVRBaseUnknown* live = Tie_Link(object, context, IID_TestCoreITie)) return live;
    Tie* tie = new Tie();
    // Leaving before Tie_Construct means that nothing has been linked yet and the feature has
    // gained no reference.
    if (!tie) return nullptr;
    // The class context is a static of the Tie type, shared by its ties: the current one goes in
    // and the result is stored back. The call also fills implementation_ with the extension and
    // tieData_ with the link's data, both of which live inside the tie.
    Tie::classContext = Tie_Construct(tie, TieMeta(), &tie->implementation_, 0, object,
                                      ExtensionMeta()->GetClassId(), TypeOfClass_CodeExtension,
                                      Tie::classContext, &ConstructExtension, context, &tie->tieData_);
    return tie;
}

TestCoreITie_var TieOn(KVRBaseUnknown* feature)
{
    // Adopt takes over the reference that CreateTie returns without adding another, which is why a
    // new tie shows a count of 1.
    return TestCoreITie_var::Adopt(static_cast<TestCoreITie*>(CreateTie(feature, nullptr)));
}

TiedExtension* ExtensionOf(const TestCoreITie_var& tie)
{
    // The downcasts are unchecked, so this holds just for ties built from this Tie type. The
    // pointer is borrowed and ends with the tie.
    return static_cast<TiedExtension*>(static_cast<Tie*>(tie.get())->implementation_);
}

// Counts the forwarded calls that went through the stack context since the journal was last
// cleared; other journal entries are passed over.
int RunEntries()
{
    int n = 0;
    for (const auto& entry : kvr::Journal())
        if (entry.service == "Tie_StackCtx::Run") ++n;
    return n;
}

class CoreTieTest : public KVRLeakCheckedTest {
protected:
    void SetUp() override
    {
        KVRLeakCheckedTest::SetUp();
        // Cleared after the base setup, so that a test's counts start from zero whatever was
        // journaled before it.
        kvr::JournalClear();
    }
    void TearDown() override
    {
        // The switch is global to the kvr test services, so it is put back here; otherwise a test
        // that turned it on could leave later tests without a context.
        kvr::SetNoTieContext(false);
        KVRLeakCheckedTest::TearDown();
    }

    // As a fixture member it is built before SetUp runs and released after TearDown, so it lives
    // through the whole test body. With no tie on it, its count is 1.
    const KVRBaseUnknown_var feature_ = KVRBaseUnknown_var::Adopt(new Feature());
};

TEST_F(CoreTieTest, ConstructBuildsAndBindsTheExtension)
{
    // Read before the tie is made, so that the check is on the difference and not on an absolute
    // number.
    const long ties = kvr::LiveCount(KVRLiveCategory::Tie);
    const TestCoreITie_var tie = TieOn(feature_.get());
    ASSERT_TRUE(tie);
    EXPECT_EQ(kvr::LiveCount(KVRLiveCategory::Tie), ties + 1);
    EXPECT_EQ(tie->RefCount(), 1u);
    EXPECT_EQ(tie->GetImpl(0), feature_.get()) << "the tie stands for its feature";

    const TiedExtension* extension = ExtensionOf(tie);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetImpl(0), feature_.get());
    EXPECT_EQ(extension->RefCount(), 1u) << "owned by the tie alone";
    // The extension holds the feature too, so a tie costs its feature two references: 1 for the
    // handle + 1 for the tie + 1 for the extension = 3.
    EXPECT_EQ(feature_->RefCount(), 3u) << "held by the handle, the tie and the extension";
    EXPECT_NE(Tie::classContext, nullptr);
}

TEST_F(CoreTieTest, OneTiePerFeatureAndInterfaceWhileItLives)
{
    const TestCoreITie_var tie = TieOn(feature_.get());
    KVRBaseUnknown* const linked = Tie_Link(feature_.get(), nullptr, IID_TestCoreITie);
    EXPECT_EQ(linked, tie.get());
    EXPECT_EQ(tie->RefCount(), 2u) << "the link comes AddRef'd";
    // Gives back the reference that came with the link. Without it the tie would stay at one count
    // too many and outlive its handles.
    linked->Release();

    const TestCoreITie_var again = TieOn(feature_.get());
    EXPECT_EQ(again.get(), tie.get());

    // Any extension of the feature finds the same tie: the link is by identity.
    const KVRBaseUnknown_var extension = KVRBaseUnknown_var::Adopt(new KVRBaseUnknown());
    // SetImpl attaches the plain object to the feature, so a lookup that starts from it ends at
    // the same identity.
    extension->SetImpl(feature_.get());
    EXPECT_EQ(TieOn(extension.get()).get(), tie.get());

    const KVRBaseUnknown_var otherFeature = KVRBaseUnknown_var::Adopt(new Feature());
    const TestCoreITie_var other = TieOn(otherFeature.get());
    EXPECT_NE(other.get(), tie.get());
    // The feature serves this interface itself, yet there is no tie for it, and the link lookup
    // reports ties alone.
    EXPECT_EQ(Tie_Link(feature_.get(), nullptr, IID_TestCoreIFeatureOwn), nullptr) << "per interface";
}

TEST_F(CoreTieTest, LastReleaseEndsTheTieAndItsLink)
{
    // The total already includes feature_, so returning to it means that both objects made for the
    // tie are gone.
    const long before = kvr::LiveTotal();
    TestCoreITie_var tie = TieOn(feature_.get());
    tie = nullptr;
    EXPECT_EQ(kvr::LiveTotal(), before) << "tie and extension are gone";
    EXPECT_EQ(feature_->RefCount(), 1u);
    EXPECT_EQ(Tie_Link(feature_.get(), nullptr, IID_TestCoreITie), nullptr);

    const TestCoreITie_var fresh = TieOn(feature_.get());
    // Freed memory may be handed out again, so the address cannot tell the fresh tie from the old
    // one; the count of 1 shows that nobody else holds it.
    EXPECT_NE(fresh.get(), nullptr);
    EXPECT_EQ(fresh->RefCount(), 1u);
}

// Coupling creators always allocate, so two ties of one feature and interface can live at once:
// when the newer goes, the older is still the one linked.
TEST_F(CoreTieTest, AnOlderTieStaysLinkedWhenTheNewerGoes)
{
    // The same build as CreateTie but without the Tie_Link lookup, so the second call makes a
    // second tie where CreateTie would return the first.
    auto allocate = [&] {
        Tie* tie = new Tie();
        Tie::classContext = Tie_Construct(tie, TieMeta(), &tie->implementation_, 0, feature_.get(),
                                          ExtensionMeta()->GetClassId(), TypeOfClass_CodeExtension,
                                          Tie::classContext, &ConstructExtension, nullptr, &tie->tieData_);
        return TestCoreITie_var::Adopt(tie);
    };
    const TestCoreITie_var older = allocate();
    TestCoreITie_var newer = allocate();
    newer = nullptr;
    const TestCoreITie_var linked = TestCoreITie_var::Adopt(
        static_cast<TestCoreITie*>(Tie_Link(feature_.get(), nullptr, IID_TestCoreITie)));
    EXPECT_EQ(linked.get(), older.get());
}

TEST_F(CoreTieTest, CallsGoThroughTheStackContext)
{
    const TestCoreITie_var tie = TieOn(feature_.get());
    // Cleared once the tie is built, so that the two entries expected below come from the two
    // calls alone.
    kvr::JournalClear();
    EXPECT_EQ(tie->SetValue(7), S_OK);
    int value = 0;
    EXPECT_EQ(tie->GetValue(value), S_OK);
    EXPECT_EQ(value, 7);

    ASSERT_EQ(kvr::Journal().size(), 2u);
    const kvr::JournalEntry& entry = kvr::Journal().front();
    EXPECT_EQ(entry.service, "Tie_StackCtx::Run");
    // The pointer is cast to KVRBaseUnknown first because a void pointer keeps the bare address,
    // and the journal's subject is compared as that base address.
    EXPECT_EQ(entry.subject, static_cast<const void*>(static_cast<KVRBaseUnknown*>(tie.get())));
    EXPECT_FALSE(entry.subjectIsExtension);
    EXPECT_EQ(entry.args, std::vector<std::string>{"TestCoreITie"});
    EXPECT_EQ(Tie_StackCtx::Run(Tie::classContext, tie.get()), ExtensionOf(tie));
}

TEST_F(CoreTieTest, WithoutContextCallsGoStraightToTheExtension)
{
    // Set before the tie is built, because the context is handed out in Tie_Construct and a later
    // change would leave classContext as it was.
    kvr::SetNoTieContext(true);
    const TestCoreITie_var tie = TieOn(feature_.get());
    EXPECT_EQ(Tie::classContext, nullptr);
    EXPECT_EQ(tie->SetValue(11), S_OK);
    int value = 0;
    EXPECT_EQ(tie->GetValue(value), S_OK);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(RunEntries(), 0);

    kvr::SetNoTieContext(false);
    // A second feature is needed: on feature_ the live tie would be found and returned,
    // Tie_Construct would not run, and classContext would stay null.
    const KVRBaseUnknown_var otherFeature = KVRBaseUnknown_var::Adopt(new Feature());
    const TestCoreITie_var other = TieOn(otherFeature.get());
    EXPECT_NE(Tie::classContext, nullptr) << "the next construction hands a context out again";
    EXPECT_EQ(other->SetValue(1), S_OK);
    // The two calls made without a context left no entry, so the single SetValue on the other tie
    // makes the total 1.
    EXPECT_EQ(RunEntries(), 1);
}

TEST_F(CoreTieTest, ForwardedHandleArgumentsAreReleasedAfterTheCall)
{
    const TestCoreITie_var tie = TieOn(feature_.get());
    const KVRBaseUnknown_var argument = KVRBaseUnknown_var::Adopt(new KVRBaseUnknown());
    // The argument's own handle accounts for 1 and the by-value copies for the rest. The exact
    // number depends on how many copies forwarding makes, so it is only bounded from below.
    EXPECT_GT(tie->Holds(argument), 1) << "the extension saw the object, with the copies' references";
    EXPECT_EQ(argument->RefCount(), 1u);
    EXPECT_EQ(tie->Holds(nullptr), 0);
}

TEST_F(CoreTieTest, QueryInterfaceOnATie)
{
    const TestCoreITie_var tie = TieOn(feature_.get());
    struct Case {
        const char* name;
        HRESULT hr;
        const KVRBaseUnknown* expected;
    };
    // The rows cover the possible answers: the tie serves its own interface and the base itself,
    // the feature serves what the tie lacks, and a name nobody knows fails with a null result.
    const Case cases[] = {
        {"TestCoreITie", S_OK, tie.get()},
        {"KVRBaseUnknown", S_OK, tie.get()},
        {"TestCoreIFeatureOwn", S_OK, feature_.get()},
        {"TestCoreINowhere", E_NOINTERFACE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* out = nullptr;
        EXPECT_EQ(tie->QueryInterface(KVRMakeGUID(c.name), &out), c.hr);
        // Each success hands out a reference, and adopting it gives it back at the end of the
        // pass; the count of 1 after the loop depends on this. A failed query leaves null, which
        // adopts to an empty handle.
        const auto answer = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
        EXPECT_EQ(answer.get(), c.expected);
        void* byName = nullptr;
        EXPECT_EQ(tie->QueryInterface(c.name, &byName), c.hr);
        EXPECT_EQ(KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(byName)).get(), c.expected);
    }
    const TestCoreIFeatureOwn_var own(tie);
    EXPECT_EQ(own.get(), feature_.get());
    // The raw pointers differ, since one is the feature and the other its tie, but handles compare
    // by identity and the tie stands for its feature.
    EXPECT_TRUE(own == tie);
    EXPECT_TRUE(tie->IsEqual(feature_.get()));
    EXPECT_EQ(tie->RefCount(), 1u);
}

TEST_F(CoreTieTest, DispatchServicesAreNotImplemented)
{
    const TestCoreITie_var tie = TieOn(feature_.get());
    unsigned int count = 0;
    void* info = nullptr;
    EXPECT_EQ(tie->GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(tie->GetTypeInfo(0, 0, &info), E_NOTIMPL);
    EXPECT_EQ(tie->GetIDsOfNames(IID_TestCoreITie, nullptr, 0, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(tie->Invoke(0, IID_TestCoreITie, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(CoreTieTest, DictionaryRowServesTheLiveTie)
{
    // Registers CreateTie as the creator of TestCoreITie for the type TestCoreLT_TieRow, the same
    // name that the request below passes in its type list.
    KVRFillDictionary(fct_RetrieveMetaObject("TestCoreTie_RowClass", TypeOfClass_Tie, ExtensionMeta(),
                                             "TestCoreLT_TieRow", "WFXModel", sizeof(Tie)),
                      TestCoreITie::MetaObject(), &CreateTie);
    const auto ask = [&] {
        void* out = nullptr;
        const HRESULT hr =
            kvr::DictionaryCreate(feature_.get(), {"TestCoreLT_TieRow"}, IID_TestCoreITie, &out);
        EXPECT_EQ(hr, S_OK);
        // The out pointer is read back as KVRBaseUnknown, the type CreateTie returns, before going
        // down to the interface; a direct cast from void would skip any address adjustment.
        return TestCoreITie_var::Adopt(static_cast<TestCoreITie*>(static_cast<KVRBaseUnknown*>(out)));
    };
    const TestCoreITie_var first = ask();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SetValue(3), S_OK);
    const TestCoreITie_var second = ask();
    // The second request runs CreateTie again, which finds the first tie through Tie_Link and
    // builds nothing.
    EXPECT_EQ(second.get(), first.get());
    int value = 0;
    second->GetValue(value);
    EXPECT_EQ(value, 3) << "state lives in the one extension";
}

TEST_F(CoreTieTest, FailedTieAllocationGivesNull)
{
    // No tie is linked yet, so the lookup in CreateTie finds nothing and the one failing
    // allocation is the tie itself.
    kvr::FailNextAllocations(1);
    EXPECT_EQ(CreateTie(feature_.get(), nullptr), nullptr);
    kvr::FailNextAllocations(0);
    EXPECT_EQ(feature_->RefCount(), 1u);
    EXPECT_EQ(Tie_Link(feature_.get(), nullptr, IID_TestCoreITie), nullptr);
}

} // namespace

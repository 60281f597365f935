// The extension boilerplate: meta-object cache, further late types, BOA and tie creators.

#include "KVRPlatformFixture.h"
#include "KVRPylExtension.h"

#include <gtest/gtest.h>

// Declares two small interfaces and two extensions through the boilerplate macros and checks what
// those produce. One extension derives from its interface and is handed out by a BOA creator; the
// other stands behind a tie and shares no base with the tied interface but KVRBaseUnknown. The
// tests look at the cached meta-object, at the binding to the feature, at the reuse of a live tie
// and at the null answer when an allocation fails. The late types must be declared before a test
// makes a feature of them, which the suite's set-up does.
#define TestBoilerITied_METHODS(M) M(HRESULT, Ping, (int& oCount), (oCount))
KVR_DECLARE_INTERFACE_FROM_TABLE(TestBoilerITied, KVRBaseUnknown, TestBoilerITied_METHODS)
KVR_DECLARE_TIE(TestBoilerITied, TestBoilerITied_METHODS)
KVR_DEFINE_INTERFACE(TestBoilerITied, KVRBaseUnknown)

KVR_INTERFACE_IID(TestBoilerIPlain)
class TestBoilerIPlain : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestBoilerIPlain)
};
KVR_DECLARE_HANDLE(TestBoilerIPlain)
KVR_DEFINE_INTERFACE(TestBoilerIPlain, KVRBaseUnknown)

namespace {

// A plain extension on two late types, the second declared when its meta-object is built.
class TestBoilerPlainExt : public TestBoilerIPlain {
    KVRPYL_DECLARE_EXTENSION(TestBoilerPlainExt)
};
KVRPYL_DEFINE_EXTENSION(TestBoilerPlainExt, TestBoilerIPlain, TypeOfClass_CodeExtension,
                        TestBoilerIPlain::MetaObject(), "TestBoilerLT", "TestBoilerLT2")

// The implementation behind a tie: it does not derive from the tied interface.
class TestBoilerTiedExt : public KVRBaseUnknown {
    KVRPYL_DECLARE_EXTENSION(TestBoilerTiedExt)
public:
    HRESULT Ping(int& oCount)
    {
        // The count belongs to the instance, which lets the tie test tell extensions apart. A
        // second Ping answering 2 means the same extension, an answer of 1 means a new one.
        oCount = ++pings_;
        return S_OK;
    }

private:
    int pings_ = 0;
};
KVRPYL_DEFINE_EXTENSION(TestBoilerTiedExt, KVRBaseUnknown, TypeOfClass_CacheExtension,
                        KVRBaseUnknown::MetaObject(), "TestBoilerLT")

} // namespace

// The macros make functions named by joining their arguments, such as
// CreateBOATestBoilerIPlainTestBoilerPlainExt, which the tests call directly.
KVRPYL_BOA_CREATOR(TestBoilerIPlain, TestBoilerPlainExt)
KVRPYL_TIE_CREATOR(TestBoilerITied, TestBoilerTiedExt, TypeOfClass_Tie, true)

// The same class tied again under another name: the coupling ties, which always allocate.
extern "C" KVRBaseUnknown* TestBoilerAlwaysAllocate(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    // Differs from the creator above in its last two arguments: TypeOfClass_TieChain, and false
    // where the other passes true. With false a live tie is not looked for, so each successful
    // call makes a new tie with its own extension.
    return KVRPylTie::Create<TestBoilerITied, TestBoilerTiedExt, TIE_TestBoilerITied>(
        object, context, TypeOfClass_TieChain, false);
}

namespace {

class FrameworkBoilerplateTest : public KVRPlatformFixture {
protected:
    static void SetUpTestSuite()
    {
        KVRPlatformTest::DeclareLateType("TestBoilerLT", "", {});
        KVRPlatformTest::DeclareLateType("TestBoilerLT2", "", {});
    }
    template <class I> KVR_var<I> Adopt(KVRBaseUnknown* p) { return KVR_var<I>::Adopt(static_cast<I*>(p)); }
};

TEST_F(FrameworkBoilerplateTest, MetaObjectIsBuiltOnceWithItsFurtherLateTypes)
{
    KVRMetaClass* meta = TestBoilerPlainExt::MetaObject();
    // The same pointer on a second call shows that the meta-object is kept and not built again.
    EXPECT_EQ(TestBoilerPlainExt::MetaObject(), meta);
    EXPECT_STREQ(meta->ClassName(), "TestBoilerPlainExt");
    EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_CodeExtension);
    EXPECT_EQ(meta->GetBaseMetaObject(), TestBoilerIPlain::MetaObject());
    EXPECT_EQ(meta->LateTypes(), (std::vector<std::string>{"TestBoilerLT", "TestBoilerLT2"}));
    EXPECT_STREQ(meta->GetFramework(), "WFXModel");
    EXPECT_EQ(meta->GetObjectSize(), sizeof(TestBoilerPlainExt));
}

TEST_F(FrameworkBoilerplateTest, BoaCreatorBindsAndHandsOutTheInterface)
{
    KVRISpecObject_var feature = Make("TestBoilerLT2");
    auto plain = Adopt<TestBoilerIPlain>(CreateBOATestBoilerIPlainTestBoilerPlainExt(feature.get(), nullptr));
    ASSERT_TRUE(plain);
    EXPECT_STREQ(plain->IsA(), "TestBoilerPlainExt");
    EXPECT_TRUE(plain->IsAKindOf("TestBoilerIPlain"));
    EXPECT_EQ(plain->GetImpl(0), feature.get());
    // One reference, the adopted one: the creator leaves no extra count behind that would keep the
    // extension alive.
    EXPECT_EQ(plain->RefCount(), 1u);
    EXPECT_TRUE(KVRISpecObject_var(plain.get()) == feature) << "other interfaces come from the feature";

    // Armed right before the call, so the creator's own allocation is the one that fails. It has
    // to answer null and not let an error out.
    KVRPlatformTest::FailNextAllocations(1);
    EXPECT_EQ(CreateBOATestBoilerIPlainTestBoilerPlainExt(feature.get(), nullptr), nullptr);
}

TEST_F(FrameworkBoilerplateTest, TieCreatorReusesTheLiveTie)
{
    KVRISpecObject_var feature = Make("TestBoilerLT");
    auto tie = Adopt<TestBoilerITied>(CreateTIETestBoilerITiedTestBoilerTiedExt(feature.get(), nullptr));
    ASSERT_TRUE(tie);
    int count = 0;
    tie->Ping(count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(tie->GetImpl(0), feature.get());

    // Taken once the feature and the first tie exist, so an object made by the second creator call
    // would change the count.
    const long before = KVRPlatformTest::LiveObjects();
    auto again = Adopt<TestBoilerITied>(CreateTIETestBoilerITiedTestBoilerTiedExt(feature.get(), nullptr));
    EXPECT_EQ(again.get(), tie.get());
    EXPECT_EQ(KVRPlatformTest::LiveObjects(), before) << "no allocation for a linked tie";
    again->Ping(count);
    EXPECT_EQ(count, 2) << "the same extension behind it";

    auto fresh = Adopt<TestBoilerITied>(TestBoilerAlwaysAllocate(feature.get(), nullptr));
    EXPECT_NE(fresh.get(), tie.get());
    fresh->Ping(count);
    EXPECT_EQ(count, 1) << "a tie of its own with its own extension";

    KVRPlatformTest::FailNextAllocations(1);
    EXPECT_EQ(TestBoilerAlwaysAllocate(feature.get(), nullptr), nullptr);
}

} // namespace

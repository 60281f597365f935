// Base objects, handles and meta-objects: reference counts, QueryInterface, binding and identity.

#include "KVRError.h"
#include "KVRMetaClass.h"
#include "KVR_var.h"

#include "KVRLeakCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// TestCoreISquare derives from TestCoreIShape, so the tests can ask one object for a base and a
// derived interface and compare the answers.
KVR_INTERFACE_IID(TestCoreIShape)
class TestCoreIShape : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestCoreIShape)
public:
    virtual int Sides() const = 0;
};
KVR_DECLARE_HANDLE(TestCoreIShape)

KVR_INTERFACE_IID(TestCoreISquare)
class TestCoreISquare : public TestCoreIShape {
    KVR_DECLARE_INTERFACE(TestCoreISquare)
};
KVR_DECLARE_HANDLE(TestCoreISquare)

// Offered by nothing in this file: asking for it must fail.
KVR_INTERFACE_IID(TestCoreIUnoffered)
class TestCoreIUnoffered : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestCoreIUnoffered)
};
KVR_DECLARE_HANDLE(TestCoreIUnoffered)

KVR_DEFINE_INTERFACE(TestCoreIShape, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(TestCoreISquare, TestCoreIShape)
KVR_DEFINE_INTERFACE(TestCoreIUnoffered, KVRBaseUnknown)

namespace {

// Stands for a feature: answers both shape interfaces itself.
class Square : public TestCoreISquare {
public:
    int Sides() const override { return 4; }

protected:
    // Both shape IIDs get the same this pointer, since the class has one line of single
    // inheritance; that is why the tests can compare a query's result with the object's own
    // pointer. Any other IID must go on to the base, which answers KVRBaseUnknown. Without that
    // call the object would refuse its own base interface.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        if (iid == IID_TestCoreIShape || iid == IID_TestCoreISquare) return this;
        return KVRBaseUnknown::FindOwnInterface(iid);
    }
};

// Stands for an extension: answers only KVRBaseUnknown itself, the rest through what it is bound to.
class Extension : public KVRBaseUnknown {};

// A new object starts with a count of 1, and Adopt takes that reference over without adding one.
// The handle is therefore the only owner, and the exact counts in the tests below start from 1.
template <class T> KVR_var<T> Make() { return KVR_var<T>::Adopt(new T()); }

// The raw out-pointer of a successful QueryInterface, with the reference it carries handed to a handle.
KVRBaseUnknown_var Query(KVRBaseUnknown* object, const IID& iid, HRESULT* hr = nullptr)
{
    void* out = reinterpret_cast<void*>(0x1); // must be overwritten, also on failure
    const HRESULT result = object->QueryInterface(iid, &out);
    if (hr) *hr = result;
    // Adopt must not add a reference here, because a successful QueryInterface has already counted
    // one for the caller. On failure the out-pointer has to be null by now, or the handle would
    // later release the marker address.
    return KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
}

// Only the object tests inject allocation failures, so only they need a TearDown of their own; the
// two aliases below use the leak-checked fixture as it is.
class CoreObjectTest : public KVRLeakCheckedTest {
protected:
    void TearDown() override
    {
        // Disarms failures that a test left pending, for instance by stopping early. This comes
        // before the base TearDown so that nothing that runs there or later meets a failed
        // allocation.
        kvr::FailNextAllocations(0);
        KVRLeakCheckedTest::TearDown();
    }
};
using CoreHandleTest = KVRLeakCheckedTest;
using CoreMetaTest = KVRLeakCheckedTest;

TEST_F(CoreObjectTest, LastReleaseDeletesAndCountsGoBack)
{
    // Live objects are compared with this starting value and not with zero, so the test does not
    // depend on what is already alive.
    const long before = kvr::LiveTotal();
    KVRBaseUnknown* raw = new Extension();
    EXPECT_EQ(kvr::LiveTotal(), before + 1);
    EXPECT_EQ(raw->RefCount(), 1u);
    EXPECT_EQ(raw->AddRef(), 2u);
    EXPECT_EQ(raw->Release(), 1u);
    EXPECT_EQ(kvr::LiveTotal(), before + 1);
    // The third count change down from 2 reaches zero and deletes the object, so from here on raw
    // dangles and only the live counter may be read.
    EXPECT_EQ(raw->Release(), 0u);
    EXPECT_EQ(kvr::LiveTotal(), before);
}

TEST_F(CoreObjectTest, QueryInterfaceAnswersOwnInterfacesByIidAndByName)
{
    const KVRBaseUnknown_var square = Make<Square>();
    struct Case {
        const char* name;
        bool offered;
    };
    // Square answers the first three names and refuses the last. Each is asked for twice, by IID
    // and by name, and both ways must agree on the result code and the pointer.
    for (const Case c : {Case{"KVRBaseUnknown", true}, Case{"TestCoreIShape", true},
                         Case{"TestCoreISquare", true}, Case{"TestCoreIUnoffered", false}}) {
        SCOPED_TRACE(c.name);
        HRESULT hr = S_OK;
        const KVRBaseUnknown_var byIid = Query(square.get(), KVRMakeGUID(c.name), &hr);
        EXPECT_EQ(hr, c.offered ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(byIid.get(), c.offered ? square.get() : nullptr);

        void* out = nullptr;
        EXPECT_EQ(square->QueryInterface(c.name, &out), hr);
        const auto byName = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
        EXPECT_EQ(byName.get(), byIid.get());
        // An offered interface gives 3: the square handle, byIid and byName. A refused one leaves
        // 1. Both answers are released at the end of each pass, so every case starts again from 1.
        EXPECT_EQ(square->RefCount(), c.offered ? 3u : 1u) << "each answer carries one reference";
    }

    // The marker shows whether a call writes to out. The first call has nowhere to write, while
    // the second has only a bad name, so it must still set out to null.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(square->QueryInterface(IID_KVRBaseUnknown, nullptr), E_INVALIDARG);
    EXPECT_EQ(square->QueryInterface(static_cast<const char*>(nullptr), &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
}

TEST_F(CoreObjectTest, BoundExtensionAnswersThroughItsFeature)
{
    const KVRBaseUnknown_var square = Make<Square>();
    const KVRBaseUnknown_var extension = Make<Extension>();

    HRESULT hr = S_OK;
    // The handle that Query returns lives until the end of this statement. Its pointer is good for
    // a comparison only, and any reference it held is gone before the next count is checked.
    EXPECT_EQ(Query(extension.get(), IID_TestCoreIShape, &hr).get(), nullptr) << "unbound: only its own";
    EXPECT_EQ(hr, E_NOINTERFACE);
    // An unbound object is its own implementation, so GetImpl gives back the extension and not
    // null.
    EXPECT_EQ(extension->GetImpl(0), extension.get());

    extension->SetImpl(square.get());
    EXPECT_EQ(square->RefCount(), 2u) << "the extension holds its feature";
    EXPECT_EQ(extension->GetImpl(0), square.get());
    EXPECT_EQ(square->RefCount(), 2u) << "GetImpl gives no reference";
    // The extension's own answer wins over its feature: asked for KVRBaseUnknown it gives itself,
    // though it is bound. An IID it does not answer itself goes to the feature, and the pointer
    // returned is then the feature's.
    EXPECT_EQ(Query(extension.get(), IID_KVRBaseUnknown).get(), extension.get());
    EXPECT_EQ(Query(extension.get(), IID_TestCoreIShape).get(), square.get());
    EXPECT_EQ(Query(extension.get(), IID_TestCoreIUnoffered, &hr).get(), nullptr);
    EXPECT_EQ(hr, E_NOINTERFACE);

    extension->SetImpl(square.get()); // rebinding to the same feature keeps one reference
    EXPECT_EQ(square->RefCount(), 2u);
    const KVRBaseUnknown_var other = Make<Square>();
    // Rebinding moves the reference: square falls from 2 to 1 and other rises from 1 to 2.
    // Unbinding with null then brings other back to 1 and makes the extension its own
    // implementation again.
    extension->SetImpl(other.get());
    EXPECT_EQ(square->RefCount(), 1u);
    EXPECT_EQ(other->RefCount(), 2u);
    extension->SetImpl(nullptr);
    EXPECT_EQ(other->RefCount(), 1u);
    EXPECT_EQ(extension->GetImpl(0), extension.get());
}

TEST_F(CoreObjectTest, DestroyingAnExtensionReleasesItsFeature)
{
    const KVRBaseUnknown_var square = Make<Square>();
    {
        // The inner block ends the extension's only handle while square is still held, so the
        // count after it shows whether the binding's reference was given back: 2 inside the block,
        // 1 after it.
        const KVRBaseUnknown_var extension = Make<Extension>();
        extension->SetImpl(square.get());
    }
    EXPECT_EQ(square->RefCount(), 1u);
}

TEST_F(CoreObjectTest, IdentityIsWhatAnObjectStandsFor)
{
    const KVRBaseUnknown_var square = Make<Square>();
    const KVRBaseUnknown_var other = Make<Square>();
    const KVRBaseUnknown_var first = Make<Extension>();
    const KVRBaseUnknown_var second = Make<Extension>();
    first->SetImpl(square.get());
    second->SetImpl(square.get());

    // IsEqual compares the objects at the end of the bindings, not the addresses. Both extensions
    // lead to square, so they are equal to each other and to square itself, asked from either
    // side. An object is never equal to null.
    EXPECT_TRUE(first->IsEqual(second.get())) << "two extensions of one feature";
    EXPECT_TRUE(first->IsEqual(square.get()));
    EXPECT_TRUE(square->IsEqual(first.get()));
    EXPECT_FALSE(first->IsEqual(other.get()));
    EXPECT_FALSE(square->IsEqual(nullptr));
    // KVRIdentity makes the same step explicit: a bound extension gives its feature, and null is
    // accepted and gives null.
    EXPECT_EQ(KVRIdentity(first.get()), square.get());
    EXPECT_EQ(KVRIdentity(nullptr), nullptr);
}

TEST_F(CoreObjectTest, DefaultSlotsAnswerTheirFixedValues)
{
    // Extension overrides nothing, so each answer below is the base class's own. A change to one
    // of these defaults reaches every class that does not override the slot.
    const KVRBaseUnknown_var object = Make<Extension>();
    unsigned int count = 0;
    void* info = nullptr;
    EXPECT_EQ(object->GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(object->GetTypeInfo(0, 0, &info), E_NOTIMPL);
    EXPECT_EQ(object->GetIDsOfNames(IID_KVRBaseUnknown, nullptr, 0, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(object->Invoke(0, IID_KVRBaseUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(object->IsNull(), 0);
    EXPECT_EQ(object->ChangeComponentState(0, 1, nullptr), S_OK);
    EXPECT_STREQ(object->IsA(), "KVRBaseUnknown");
    EXPECT_TRUE(object->IsAKindOf("KVRBaseUnknown"));
    EXPECT_FALSE(object->IsAKindOf("TestCoreIShape"));
}

TEST_F(CoreObjectTest, CopyIsANewUnboundObject)
{
    const KVRBaseUnknown_var square = Make<Square>();
    const auto extension = KVR_var<Extension>::Adopt(new Extension());
    extension->SetImpl(square.get());
    const long before = kvr::LiveTotal();

    const auto copy = KVR_var<Extension>::Adopt(new Extension(*extension));
    // The copy is one more live object with a fresh count of 1, whatever the source's count was,
    // and it stands for itself. The 2 on square is its handle plus the original's binding; a
    // copied binding would make it 3.
    EXPECT_EQ(kvr::LiveTotal(), before + 1);
    EXPECT_EQ(copy->RefCount(), 1u);
    EXPECT_EQ(copy->GetImpl(0), copy.get());
    EXPECT_EQ(square->RefCount(), 2u);
}

TEST_F(CoreObjectTest, InjectedAllocationFailuresGiveNullWithoutConstructing)
{
    const long before = kvr::LiveTotal();
    // The two new expressions below use up both failures, so the Make after them gets a real
    // object again.
    kvr::FailNextAllocations(2);
    // When a non-throwing operator new returns null, C++ skips the constructor and the whole
    // expression is null. That is why the live count does not move.
    EXPECT_EQ(new Square(), nullptr);
    EXPECT_EQ(new Extension(), nullptr);
    EXPECT_EQ(kvr::LiveTotal(), before) << "no constructor ran";
    const KVRBaseUnknown_var third = Make<Extension>();
    EXPECT_NE(third.get(), nullptr) << "only the next two fail";
}

TEST_F(CoreHandleTest, HandleHoldsExactlyOneReference)
{
    // The raw pointer is kept only to read the count while handles come and go. It owns nothing
    // once adopted and dangles after the block, when the last handle deletes the object.
    Square* raw = new Square();
    {
        auto adopted = TestCoreISquare_var::Adopt(raw);
        EXPECT_EQ(raw->RefCount(), 1u);
        TestCoreISquare_var copy = adopted;
        EXPECT_EQ(raw->RefCount(), 2u);
        // A move hands the reference over: copy becomes null and the count stays at 2, held by
        // adopted and moved.
        const TestCoreISquare_var moved = std::move(copy);
        EXPECT_EQ(raw->RefCount(), 2u);
        EXPECT_FALSE(copy);

        TestCoreISquare_var assigned;
        // Assigning a raw pointer adds a reference of its own, unlike Adopt, so the count goes
        // from 2 to 3.
        assigned = raw;
        EXPECT_EQ(raw->RefCount(), 3u);
        assigned = assigned; // self-assignment keeps the reference
        EXPECT_EQ(raw->RefCount(), 3u);
        assigned = NULL_var;
        EXPECT_EQ(raw->RefCount(), 2u);

        // Detach empties the handle without releasing. The count stays at 2, one for moved and one
        // that now belongs to the plain pointer.
        TestCoreISquare* detached = adopted.Detach();
        EXPECT_EQ(detached, raw);
        EXPECT_FALSE(adopted);
        EXPECT_EQ(raw->RefCount(), 2u);
        // The detached reference has to go back to a handle. Otherwise the count would stop at 1
        // when the block ends and the object would leak.
        adopted = TestCoreISquare_var::Adopt(detached);
    }
}

TEST_F(CoreHandleTest, ConvertingBetweenInterfacesAsksQueryInterface)
{
    const KVRBaseUnknown_var square = Make<Square>();
    const KVRBaseUnknown_var extension = Make<Extension>();
    extension->SetImpl(square.get());

    const TestCoreIShape_var shape(square.get());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Sides(), 4);
    // The three references are the square handle, the extension's binding and shape; the
    // conversion kept exactly the one that its query gave.
    EXPECT_EQ(square->RefCount(), 3u);

    // The extension does not offer TestCoreISquare itself, so the query goes on to its feature.
    // The new handle points at square and keeps no hold on the extension.
    const TestCoreISquare_var throughExtension(extension);
    EXPECT_EQ(throughExtension.get(), square.get());

    const TestCoreIUnoffered_var unoffered(square);
    EXPECT_FALSE(unoffered) << "not offered gives null";

    TestCoreIShape_var assigned;
    assigned = extension;
    EXPECT_EQ(assigned.get(), square.get());
    const TestCoreIShape_var upcast = throughExtension; // derived interface: no query needed
    EXPECT_EQ(upcast.get(), square.get());

    // square, the extension's binding, shape, throughExtension, assigned, upcast
    EXPECT_EQ(square->RefCount(), 6u);
    // The cast gives the null a pointer type, so this checks conversion from a null KVRBaseUnknown
    // pointer, which must give a null handle without querying.
    EXPECT_FALSE(TestCoreIShape_var(static_cast<KVRBaseUnknown*>(nullptr)));
}

TEST_F(CoreHandleTest, DereferencingANullHandleThrowsNullVarError)
{
    const TestCoreIShape_var empty;
    // Runs one use of a null handle and checks the error it throws. The ASSERT inside returns from
    // this lambda only, so the uses after a failed one still run.
    const auto expectNullVarError = [](auto&& use) {
        try {
            use();
            ADD_FAILURE() << "no error thrown";
        } catch (const KVRError::ThrowSmartPtr& caught) {
            ASSERT_NE(caught.get(), nullptr);
            EXPECT_TRUE(caught->IsAKindOf("KVRNullVarError"));
            // The error's class is checked twice, by its reported name and by its C++ type, since
            // the name comes from the meta-object and could differ from the real type.
            EXPECT_NE(dynamic_cast<KVRNullVarError*>(caught.get()), nullptr);
            // A count of 1 means that the thrown handle is the only owner, so the error is deleted
            // together with the exception.
            EXPECT_EQ(caught->RefCount(), 1u);
        }
    };
    // The three ways to the error are the arrow, the star and the direct static call.
    expectNullVarError([&] { (void)empty->Sides(); });
    expectNullVarError([&] { (void)(*empty).Sides(); });
    expectNullVarError([] { KVRBaseUnknown_var::ThrowErrorNullVar(); });
}

TEST_F(CoreHandleTest, HandlesCompareByIdentity)
{
    const KVRBaseUnknown_var square = Make<Square>();
    const KVRBaseUnknown_var extension = Make<Extension>();
    extension->SetImpl(square.get());
    const TestCoreIShape_var shape(square.get());

    // Handles of different interface types can be compared, and a bound extension equals its
    // feature although the two pointers differ.
    EXPECT_TRUE(extension == square);
    EXPECT_TRUE(shape == extension);
    EXPECT_TRUE(TestCoreIShape_var() == KVRBaseUnknown_var()) << "two null handles are equal";
    EXPECT_FALSE(shape == TestCoreIShape_var());
    // The temporary square has the same class but is another object, so it has another identity.
    EXPECT_TRUE(shape != Make<Square>());
    EXPECT_TRUE(TestCoreIShape_var() == NULL_var);
    EXPECT_FALSE(extension == NULL_var);
}

TEST_F(CoreMetaTest, ClassMetaIsBuiltOncePerName)
{
    // A registered name keeps its first values, so each meta test uses class names of its own; a
    // shared name would make the result depend on the order of the tests.
    KVRMetaClass* const base = KVRBaseUnknown::MetaObject();
    KVRMetaClass* const meta = fct_RetrieveMetaObject("TestCoreMeta_Once", TypeOfClass_DataExtension, base,
                                                      "TestCoreLT_MetaOnce", "WFXModel", 24);
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->ClassName(), "TestCoreMeta_Once");
    EXPECT_STREQ(meta->IsA(), "TestCoreMeta_Once");
    EXPECT_EQ(meta->GetClassId(), KVRMakeGUID("TestCoreMeta_Once"));
    EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_DataExtension);
    EXPECT_EQ(meta->GetBaseMetaObject(), base);
    EXPECT_STREQ(meta->GetFramework(), "WFXModel");
    EXPECT_EQ(meta->GetObjectSize(), 24u);
    EXPECT_EQ(meta->LateTypes(), std::vector<std::string>{"TestCoreLT_MetaOnce"});

    // A second registration of the name changes nothing.
    EXPECT_EQ(fct_RetrieveMetaObject("TestCoreMeta_Once", TypeOfClass_CodeExtension, nullptr,
                                     "TestCoreLT_MetaOther", "Other", 8),
              meta);
    EXPECT_EQ(meta->GetTypeOfClass(), TypeOfClass_DataExtension);
    EXPECT_EQ(meta->GetBaseMetaObject(), base);
    EXPECT_EQ(meta->LateTypes(), std::vector<std::string>{"TestCoreLT_MetaOnce"});
    // Without a name there is nothing to register, so the call gives null.
    EXPECT_EQ(fct_RetrieveMetaObject(nullptr, 0, nullptr, nullptr, nullptr, 0), nullptr);
}

TEST_F(CoreMetaTest, NullOrEmptyLateTypeAddsNone)
{
    struct Case {
        const char* className;
        const char* lateType;
    };
    // The text "KVRNull", an empty text and a null pointer all mean that there is no late type. A
    // null framework name reads back as an empty text, so callers can use it as a string.
    for (const Case c : {Case{"TestCoreMeta_KVRNull", "KVRNull"}, Case{"TestCoreMeta_EmptyLT", ""},
                         Case{"TestCoreMeta_NoLT", nullptr}}) {
        SCOPED_TRACE(c.className);
        const KVRMetaClass* meta =
            fct_RetrieveMetaObject(c.className, TypeOfClass_Implementation, nullptr, c.lateType, nullptr, 0);
        ASSERT_NE(meta, nullptr);
        EXPECT_TRUE(meta->LateTypes().empty());
        EXPECT_STREQ(meta->GetFramework(), "");
    }
}

TEST_F(CoreMetaTest, SetExtensionOfAddsEachLateTypeOnce)
{
    KVRMetaClass* const meta = fct_RetrieveMetaObject("TestCoreMeta_Extends", TypeOfClass_DataExtension,
                                                      nullptr, "TestCoreLT_ExtendsFirst", "WFXModel", 0);
    // ExtendsFirst is already there from the registration. The calls then add ExtendsSecond, skip
    // First and Second as known, and ignore null, which leaves First, Second in order of arrival.
    meta->SetExtensionOf(fct_FindMetaObject("TestCoreLT_ExtendsSecond"));
    meta->SetExtensionOf(fct_FindMetaObject("TestCoreLT_ExtendsFirst"));
    meta->SetExtensionOf(fct_FindMetaObject("TestCoreLT_ExtendsSecond"));
    meta->SetExtensionOf(nullptr);
    EXPECT_EQ(meta->LateTypes(),
              (std::vector<std::string>{"TestCoreLT_ExtendsFirst", "TestCoreLT_ExtendsSecond"}));
}

TEST_F(CoreMetaTest, IsAKindOfWalksTheBaseMetas)
{
    KVRMetaClass* const root = KVRBaseUnknown::MetaObject();
    // The metas form the chain leaf, middle, root. IsAKindOf starts at the given meta and goes up,
    // so a class is a kind of itself and of its bases but not of what derives from it.
    KVRMetaClass* const middle =
        fct_RetrieveMetaObject("TestCoreMeta_Middle", TypeOfClass_Implementation, root, "KVRNull", "", 0);
    KVRMetaClass* const leaf =
        fct_RetrieveMetaObject("TestCoreMeta_Leaf", TypeOfClass_Implementation, middle, "KVRNull", "", 0);

    EXPECT_TRUE(KVRMetaClass::IsAKindOf(leaf, "TestCoreMeta_Leaf"));
    EXPECT_TRUE(KVRMetaClass::IsAKindOf(leaf, "TestCoreMeta_Middle"));
    EXPECT_TRUE(KVRMetaClass::IsAKindOf(leaf, "KVRBaseUnknown"));
    EXPECT_FALSE(KVRMetaClass::IsAKindOf(middle, "TestCoreMeta_Leaf"));
    // One letter short of the leaf's name: whole names must match, not prefixes. A null name or a
    // null meta gives false.
    EXPECT_FALSE(KVRMetaClass::IsAKindOf(leaf, "TestCoreMeta_Lea"));
    EXPECT_FALSE(KVRMetaClass::IsAKindOf(leaf, nullptr));
    EXPECT_FALSE(KVRMetaClass::IsAKindOf(nullptr, "KVRBaseUnknown"));

    // An object reports its class through the meta it gives.
    class Leaf : public KVRBaseUnknown {
    public:
        // The meta is borrowed, not owned. IsA and IsAKindOf read it through the GetMetaObject
        // override, so overriding that one method is enough to change what the object reports.
        explicit Leaf(KVRMetaClass* meta) : meta_(meta) {}
        KVRMetaClass* GetMetaObject() const override { return meta_; }

    private:
        KVRMetaClass* meta_;
    };
    const auto object = KVR_var<Leaf>::Adopt(new Leaf(leaf));
    EXPECT_STREQ(object->IsA(), "TestCoreMeta_Leaf");
    EXPECT_TRUE(object->IsAKindOf("TestCoreMeta_Middle"));
    EXPECT_FALSE(object->IsAKindOf("TestCoreIShape"));
}

TEST_F(CoreMetaTest, FindMetaObjectMakesLateTypeMetasOnDemand)
{
    KVRMetaClass* const lateType = fct_FindMetaObject("TestCoreLT_OnDemand");
    ASSERT_NE(lateType, nullptr);
    EXPECT_STREQ(lateType->ClassName(), "TestCoreLT_OnDemand");
    EXPECT_EQ(lateType->GetTypeOfClass(), TypeOfClass_LateType);
    EXPECT_EQ(lateType->GetBaseMetaObject(), nullptr);
    EXPECT_EQ(lateType->GetClassId(), KVRMakeGUID("TestCoreLT_OnDemand"));
    // The same pointer comes back, so the meta made by the first lookup was registered and not
    // built for that call alone.
    EXPECT_EQ(fct_FindMetaObject("TestCoreLT_OnDemand"), lateType);

    KVRMetaClass* const known =
        fct_RetrieveMetaObject("TestCoreMeta_Known", TypeOfClass_Implementation, nullptr, "KVRNull", "", 0);
    // A name that is already registered as a class gives that class's meta; a late-type meta is
    // made only for an unknown name.
    EXPECT_EQ(fct_FindMetaObject("TestCoreMeta_Known"), known);
    EXPECT_EQ(fct_FindMetaObject(nullptr), nullptr);
}

TEST_F(CoreMetaTest, InterfaceMetasCarryTheirIidAndParent)
{
    KVRMetaClass* const square = TestCoreISquare::MetaObject();
    // Repeated calls give one meta, which lets metas be compared by pointer below.
    EXPECT_EQ(square, TestCoreISquare::MetaObject());
    EXPECT_STREQ(square->ClassName(), "TestCoreISquare");
    EXPECT_EQ(square->GetClassId(), IID_TestCoreISquare);
    EXPECT_EQ(square->GetTypeOfClass(), TypeOfClass_Interface);
    EXPECT_EQ(square->GetBaseMetaObject(), TestCoreIShape::MetaObject());
    EXPECT_TRUE(KVRMetaClass::IsAKindOf(square, "KVRBaseUnknown"));
    EXPECT_EQ(fct_FindMetaObject("TestCoreISquare"), square);

    // The IID follows from the interface's name alone, so renaming an interface also changes its
    // IID.
    EXPECT_EQ(IID_TestCoreISquare, KVRMakeGUID("TestCoreISquare"));
    EXPECT_NE(IID_TestCoreISquare, IID_TestCoreIShape);
    EXPECT_STREQ(TestCoreISquare::InterfaceName(), "TestCoreISquare");
}

TEST_F(CoreMetaTest, TieMetaIsNamedAfterItsInterfaceAndBasedOnItsClass)
{
    KVRMetaClass* const classMeta = fct_RetrieveMetaObject(
        "TestCoreMeta_TiedClass", TypeOfClass_CodeExtension, nullptr, "KVRNull", "", 0);
    // This meta is built directly as a local and not through fct_RetrieveMetaObject. It takes its
    // name and id from the interface but its base from the implementing class, and it keeps the
    // interface's meta separately.
    const KVRMetaClass tieMeta(IID_TestCoreIShape, "TestCoreIShape", TestCoreIShape::MetaObject(), classMeta,
                               TypeOfClass_Tie);
    EXPECT_EQ(tieMeta.GetClassId(), IID_TestCoreIShape);
    EXPECT_STREQ(tieMeta.ClassName(), "TestCoreIShape");
    EXPECT_EQ(tieMeta.GetTypeOfClass(), TypeOfClass_Tie);
    EXPECT_EQ(tieMeta.GetBaseMetaObject(), classMeta);
    EXPECT_EQ(tieMeta.GetTiedInterfaceMeta(), TestCoreIShape::MetaObject());
    // The match comes from classMeta through the base link, since the tie's own name is
    // TestCoreIShape.
    EXPECT_TRUE(KVRMetaClass::IsAKindOf(&tieMeta, "TestCoreMeta_TiedClass"));
}

} // namespace

// Features: names per container, late types along the parent chain, QueryInterface (native
// interfaces under their fault switches, attached facets, dictionary rows) and refused writes.

#include "KVRDictionary.h"
#include "KVRError.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRWFXKeyToolKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Exercises features made from late types: how they are named, how the parent chain answers type
// and attribute questions, which source serves a QueryInterface, and how refused writes leave
// stored values alone. TestStoreIProbe is an interface of the tests' own, so its answers come from
// the dictionary rows and facets set up here. RegisterProbeRows ties two Probe classes to a base
// and a leaf late type, and Query makes the raw call and adopts what comes back. The leaf row and
// the tests share g_leafCondition, which the fixture puts back to 1 before a test starts.
KVR_INTERFACE_IID(TestStoreIProbe)
class TestStoreIProbe : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(TestStoreIProbe)
public:
    // The returned text identifies the dictionary row that created the object, which is how a test
    // sees whether the leaf or the base late type served a query.
    virtual const char* Who() const = 0;
};
KVR_DECLARE_HANDLE(TestStoreIProbe)
KVR_DEFINE_INTERFACE(TestStoreIProbe, KVRBaseUnknown)

namespace {

using kvr::QueryFault;
using kvr::schema::AttrClass;
using kvr::schema::AttrDecl;
using kvr::schema::LateTypeKind;

// --- an extension served by dictionary rows on a small chain ---

constexpr const char* kBase = "TestStoreQIBase";
// A child of kBase, so a query on a leaf feature can meet both rows, while a query on a base
// feature meets just the base row.
constexpr const char* kLeaf = "TestStoreQILeaf";
// Result of the leaf row's condition: 1 lets that row serve, 0 passes the search on to the parent
// late type. The registered lambda reads it when a query runs, so a test can change the outcome
// without registering again.
int g_leafCondition = 1;

// The name is a template argument, so the two rows get distinct classes without constructor
// arguments. A string literal cannot be a template argument of pointer type, which is why the
// names below are constexpr arrays with static storage.
template <const char* Name> class Probe : public TestStoreIProbe {
public:
    const char* Who() const override { return Name; }

protected:
    // Answers the probe's IID with this object and leaves other IIDs to the base class. Without
    // that fallback the interfaces KVRBaseUnknown itself answers for would be lost.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_TestStoreIProbe ? this : KVRBaseUnknown::FindOwnInterface(iid);
    }
};
constexpr char kBaseProbe[] = "base";
constexpr char kLeafProbe[] = "leaf";

// Creation function stored in a dictionary row. It hands the queried object and the context to
// ToCreateBOA, with a captureless lambda that builds the probe, and the probe that results has the
// queried feature as its KVRIdentity.
template <const char* Name> KVRBaseUnknown* CreateProbe(KVRBaseUnknown* object, KVRBaseUnknown* context)
{
    return ToCreateBOA(object, context, nullptr, IID_TestStoreIProbe,
                       []() -> KVRBaseUnknown* { return new Probe<Name>(); });
}

// The static local is initialised on the first call, so the late types and rows are registered
// once per process. Tests may call this repeatedly, or run in another order, without adding
// duplicate rows.
void RegisterProbeRows()
{
    static const bool registered = [] {
        KVRPlatformTest::DeclareLateType(kBase, "WFXGeom", {});
        KVRPlatformTest::DeclareLateType(kLeaf, kBase, {});
        // The size is taken from the base probe for both rows. That holds because the two Probe
        // classes differ in the text Who returns and not in their data.
        const auto classOn = [](const char* name, const char* lateType) {
            return fct_RetrieveMetaObject(name, TypeOfClass_DataExtension, KVRBaseUnknown::MetaObject(),
                                          lateType, "WFXModel", sizeof(Probe<kBaseProbe>));
        };
        KVRFillDictionary(classOn("TestStoreBaseProbe", kBase), TestStoreIProbe::MetaObject(),
                          &CreateProbe<kBaseProbe>);
        // Of the two rows, this one carries a condition. The lambda ignores the object it is given
        // and returns the current g_leafCondition.
        KVRFillDictionary(classOn("TestStoreLeafProbe", kLeaf), TestStoreIProbe::MetaObject(),
                          &CreateProbe<kLeafProbe>, [](KVRBaseUnknown*) { return g_leafCondition; });
        return true;
    }();
    (void)registered;
}

// The raw result of a QueryInterface, its reference adopted.
KVRBaseUnknown_var Query(const KVRISpecObject_var& f, const IID& iid, HRESULT* hr)
{
    void* out = reinterpret_cast<void*>(0x1); // must be overwritten on failure too
    *hr = f->QueryInterface(iid, &out);
    // QueryInterface has already added a reference for the caller. Adopt takes that one over,
    // whereas building an ordinary handle from the pointer would add a second and leave the first
    // unreleased.
    return KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
}

// Restores the leaf condition before a test, so one that left it at 0 does not change which row
// answers in the next.
class StoreFeaturesTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        g_leafCondition = 1;
    }
};

// The count belongs to a container and a late type together. Two points take .1 and .2, the first
// line starts its own count at .1, and the point made after "Apex" takes .3 and not .4.
TEST_F(StoreFeaturesTest, NamesCountPerContainerAndLateType)
{
    EXPECT_EQ(Make("WFXPoint")->GetFeatureName().str(), "WFXPoint.1");
    EXPECT_EQ(Make("WFXPoint")->GetFeatureName().str(), "WFXPoint.2");
    EXPECT_EQ(Make("WFXLine")->GetFeatureName().str(), "WFXLine.1");
    EXPECT_EQ(Make("WFXPoint", "Apex")->GetFeatureName().str(), "Apex");
    EXPECT_EQ(Make("WFXPoint")->GetFeatureName().str(), "WFXPoint.3") << "a given name takes no number";

    // container_ has already given out WFXPoint.3 by now, so a first point numbered .1 here rules
    // out a counter shared by the whole process.
    const auto other = KVRPlatformTest::CreateContainer();
    EXPECT_EQ(KVRPlatformTest::CreateFeature(other, "WFXPoint")->GetFeatureName().str(), "WFXPoint.1");
}

TEST_F(StoreFeaturesTest, FeaturesKnowTheirLateTypeAncestorsAndContainer)
{
    const auto translate = Make("WFXTranslate");
    struct Row {
        const char* name;
        int is;
    };
    // The first three rows are the type itself and its ancestors. The others give 0: a type off
    // the chain, a point, an empty name, a null name, and the implicit root, which is not reported
    // as an ancestor.
    const std::vector<Row> rows = {
        {"WFXTranslate", 1}, {"WFXTransfo", 1}, {"WFXGeom", 1}, {"WFXRotate", 0},
        {"WFXPoint", 0},     {"", 0},           {nullptr, 0},   {KVRImplicitRootLateType, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(translate->IsOfLateType(row.name), row.is) << (row.name ? row.name : "null");
    EXPECT_EQ(translate->GetLateTypeName().str(), "WFXTranslate");
    EXPECT_STREQ(translate->ClassName(), "KVRISpecObject");
    // GetFeatureContainer returns a counted reference, so it is adopted. The right-hand side wraps
    // the fixture's container in a handle of the same type, which makes this a comparison of two
    // like handles.
    EXPECT_EQ(KVRBaseUnknown_var::Adopt(translate->GetFeatureContainer()),
              KVRBaseUnknown_var(container_.get()));

    KVRPlatformTest::DeclareLateType("TestStoreLoose", "", {}, LateTypeKind::SubFeature);
    const auto loose = Make("TestStoreLoose");
    EXPECT_EQ(loose->IsOfLateType("TestStoreLoose"), 1);
    EXPECT_EQ(loose->IsOfLateType("WFXGeom"), 0) << "sub-feature late types have no parent";

    // Creating a feature of an undeclared late type gives a null handle and does not declare the
    // type on the fly.
    EXPECT_EQ(Make("TestStoreNeverDeclared"), NULL_var);
}

// Lookup starts at the feature's own late type and stops at the first match. The leaf declares
// nothing, so Size comes from Mid as a string and the base's integer is not reached. Mid has no
// Tag, so that one comes from the base.
TEST_F(StoreFeaturesTest, AttributesFollowTheNearestDeclarationOnTheChain)
{
    KVRPlatformTest::DeclareLateType("TestStoreChainBase", "WFXGeom",
                                     {AttrDecl{"Size", AttrClass::Int, false, true, 1, ""},
                                      AttrDecl{"Tag", AttrClass::Str, false, true, 1, ""}});
    KVRPlatformTest::DeclareLateType("TestStoreChainMid", "TestStoreChainBase",
                                     {AttrDecl{"Size", AttrClass::Str, false, true, 1, ""}});
    KVRPlatformTest::DeclareLateType("TestStoreChainLeaf", "TestStoreChainMid", {});
    const auto leaf = Make("TestStoreChainLeaf");
    const KVRISpecAttrAccess_var access(leaf);
    KVRISpecAttrKey* size = kvr::CatalogKey("TestStoreChainLeaf", "Size");

    ASSERT_NE(size, nullptr);
    // The key was asked for through the leaf but reports the type whose declaration won. This
    // tells a hit on Mid from one on the base, where Size has another class.
    EXPECT_STREQ(size->GetDeclaringLateType(), "TestStoreChainMid");
    EXPECT_EQ(access->SetInteger(size, 1), E_FAIL) << "the middle declaration hides the base one";
    EXPECT_EQ(access->SetString(size, "big"), S_OK);
    EXPECT_EQ(access->SetString(kvr::CatalogKey("TestStoreChainLeaf", "Tag"), "t"), S_OK);
    EXPECT_EQ(KVRPlatformTest::String(leaf, "Tag"), "t");
    EXPECT_EQ(leaf->IsOfLateType("TestStoreChainBase"), 1);
}

TEST_F(StoreFeaturesTest, AParentCycleInATestDeclarationEndsTheWalk)
{
    // The parent is given by name, so A can point to B before B exists. B then names A, and a walk
    // that waited for an empty parent would go round without end.
    KVRPlatformTest::DeclareLateType("TestStoreCycleA", "TestStoreCycleB", {});
    KVRPlatformTest::DeclareLateType("TestStoreCycleB", "TestStoreCycleA",
                                     {AttrDecl{"Loop", AttrClass::Int, false, true, 1, ""}});
    const auto a = Make("TestStoreCycleA");
    ASSERT_NE(a, NULL_var);
    EXPECT_EQ(a->IsOfLateType("TestStoreCycleB"), 1);
    // This is the answer that depends on the walk stopping: WFXGeom is not on the cycle, so both
    // types are passed without a match before 0 can be returned.
    EXPECT_EQ(a->IsOfLateType("WFXGeom"), 0);
    EXPECT_EQ(KVRISpecAttrAccess_var(a)->SetInteger(kvr::CatalogKey("TestStoreCycleA", "Loop"), 3), S_OK);
    EXPECT_EQ(KVRPlatformTest::Integer(a, "Loop"), 3);
}

TEST_F(StoreFeaturesTest, NativeInterfacesAreTheFeatureAndItsStoreFacets)
{
    const auto f = Make("WFXPoint");
    HRESULT hr = E_FAIL;
    for (const IID& iid : {IID_KVRBaseUnknown, IID_KVRISpecObject}) {
        const auto self = Query(f, iid, &hr);
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(self.get(), static_cast<KVRBaseUnknown*>(f.get()));
    }
    // Store facets are objects of their own, so comparing their pointers with the feature's fails.
    // KVRIdentity leads from a facet back to its feature, and is the comparison to use when asking
    // whether two interfaces belong together.
    for (const IID& iid : {IID_KVRISpecAttrAccess, IID_KVRISpecAttrSet}) {
        const auto facet = Query(f, iid, &hr);
        EXPECT_EQ(hr, S_OK);
        ASSERT_NE(facet, NULL_var);
        EXPECT_NE(facet.get(), static_cast<KVRBaseUnknown*>(f.get()));
        EXPECT_EQ(KVRIdentity(facet.get()), f.get()) << "a facet stands for its feature";
    }
    const auto none = Query(f, KVRMakeGUID("TestStoreINobodyServes"), &hr);
    EXPECT_EQ(hr, E_NOINTERFACE);
    EXPECT_EQ(none, NULL_var);
    // The IID is one the feature does serve, so E_INVALIDARG can come from the null out pointer
    // alone.
    EXPECT_EQ(f->QueryInterface(IID_KVRISpecObject, nullptr), E_INVALIDARG);
}

TEST_F(StoreFeaturesTest, FaultSwitchesTakeAwayOrBreakOneInterfaceEach)
{
    struct Row {
        const char* what;
        std::function<void(const KVRISpecObject_var&)> arm;
        // Expected effect on the two store facets. Gone means the handle comes out null, Throws
        // means that building it throws. When a Throws flag is set, the matching Gone flag is not
        // looked at.
        bool accessGone, accessThrows, setGone, setThrows;
    };
    // A facet is taken away in two ways, by its own switch and by a query fault on its IID, with
    // the same visible result. The last row faults an IID that no handle below asks for, so its
    // four expectations are false.
    const std::vector<Row> rows = {
        {"no access", [](const auto& f) { KVRPlatformTest::SetNoAttrAccess(f, true); }, true, false, false,
         false},
        {"access throws", [](const auto& f) { KVRPlatformTest::SetAttrAccessThrows(f, true); }, false, true,
         false, false},
        {"no set", [](const auto& f) { KVRPlatformTest::SetNoAttrSet(f, true); }, false, false, true, false},
        {"set throws", [](const auto& f) { KVRPlatformTest::SetAttrSetThrows(f, true); }, false, false, false,
         true},
        {"access query null",
         [](const auto& f) { KVRPlatformTest::SetQueryFault(f, IID_KVRISpecAttrAccess, QueryFault::Null); },
         true, false, false, false},
        {"access query throws",
         [](const auto& f) { KVRPlatformTest::SetQueryFault(f, IID_KVRISpecAttrAccess, QueryFault::Throw); },
         false, true, false, false},
        {"set query null",
         [](const auto& f) { KVRPlatformTest::SetQueryFault(f, IID_KVRISpecAttrSet, QueryFault::Null); },
         false, false, true, false},
        {"unrelated query fault",
         [](const auto& f) { KVRPlatformTest::SetQueryFault(f, IID_TestStoreIProbe, QueryFault::Throw); },
         false, false, false, false},
    };
    // Taken before the loop and compared after it. A caught ThrowSmartPtr that kept its error
    // object alive would leave the count higher than it started.
    const long errors = KVRPlatformTest::LiveObjects(KVRLiveCategory::Error);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto f = Make("WFXPoint");
        const auto untouched = Make("WFXPoint");
        row.arm(f);

        if (row.accessThrows) {
            // The cast makes this an expression. Without it, the type name followed by (f) would
            // parse as the declaration of a new variable f, no query would be made on the feature
            // and nothing would throw.
            EXPECT_THROW((void)KVRISpecAttrAccess_var(f), KVRError::ThrowSmartPtr);
        } else {
            EXPECT_EQ(KVRISpecAttrAccess_var(f) == NULL_var, row.accessGone);
        }
        if (row.setThrows) {
            EXPECT_THROW((void)KVRISpecAttrSet_var(f), KVRError::ThrowSmartPtr);
        } else {
            EXPECT_EQ(KVRISpecAttrSet_var(f) == NULL_var, row.setGone);
        }
        // Going through a KVRBaseUnknown_var makes the outer handle query for IID_KVRISpecObject
        // instead of copying a pointer of its own type. The feature's own interface has to survive
        // the switches in these rows.
        EXPECT_NE(KVRISpecObject_var(KVRBaseUnknown_var(f)), NULL_var);
        EXPECT_NE(KVRISpecAttrAccess_var(untouched), NULL_var) << "switches are per feature";
        EXPECT_NE(KVRISpecAttrSet_var(untouched), NULL_var);
    }
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Error), errors) << "thrown errors were released";
}

// A query fault reaches even the IID that the feature answers with itself. The handle f keeps the
// feature alive meanwhile, and setting QueryFault::None lifts the fault from the same object.
TEST_F(StoreFeaturesTest, QueryFaultsCanHideTheFeatureItself)
{
    const auto f = Make("WFXPoint");
    KVRPlatformTest::SetQueryFault(f, IID_KVRISpecObject, QueryFault::Null);
    EXPECT_EQ(KVRISpecObject_var(KVRBaseUnknown_var(f)), NULL_var);
    KVRPlatformTest::SetQueryFault(f, IID_KVRISpecObject, QueryFault::None);
    EXPECT_NE(KVRISpecObject_var(KVRBaseUnknown_var(f)), NULL_var) << "switched back";
}

TEST_F(StoreFeaturesTest, AttachedFacetsComeAfterNativeInterfacesAndBeforeDictionaryRows)
{
    RegisterProbeRows();
    const auto leaf = Make(kLeaf);
    HRESULT hr = E_FAIL;

    const auto fromRow = TestStoreIProbe_var(Query(leaf, IID_TestStoreIProbe, &hr));
    ASSERT_EQ(hr, S_OK);
    EXPECT_STREQ(fromRow->Who(), "leaf") << "the most derived row first";
    EXPECT_EQ(KVRIdentity(fromRow.get()), leaf.get()) << "bound to the feature asked";

    // The condition is asked again on a new query, so the same feature now gets the base row's
    // probe, with no change to the dictionary or to the feature.
    g_leafCondition = 0;
    EXPECT_STREQ(TestStoreIProbe_var(Query(leaf, IID_TestStoreIProbe, &hr))->Who(), "base")
        << "a condition of 0 sends the search upward";
    EXPECT_STREQ(TestStoreIProbe_var(Query(Make(kBase), IID_TestStoreIProbe, &hr))->Who(), "base");
    // Just the result code matters here, so the returned handle is dropped. The point's late type
    // does not descend from kBase.
    Query(Make("WFXPoint"), IID_TestStoreIProbe, &hr);
    EXPECT_EQ(hr, E_NOINTERFACE) << "no row on that chain";

    // A plain line stands in as the facet. The attached object is returned as it is, without a
    // check that it implements the probe interface, so the test compares pointers and does not
    // call Who on the result.
    const KVRBaseUnknown_var facet = Make("WFXLine");
    KVRPlatformTest::AttachFacet(leaf, IID_TestStoreIProbe, facet);
    EXPECT_EQ(Query(leaf, IID_TestStoreIProbe, &hr).get(), facet.get());
    // The line is now attached under a native IID as well. The access handle still has the leaf as
    // its identity and not the line, so the attachment did not take over.
    KVRPlatformTest::AttachFacet(leaf, IID_KVRISpecAttrAccess, facet);
    EXPECT_EQ(KVRIdentity(KVRISpecAttrAccess_var(leaf).get()), leaf.get()) << "native interfaces come first";
}

TEST_F(StoreFeaturesTest, UpdateIsJournaledAndCanBeMadeToThrow)
{
    const auto f = Make("WFXPoint");
    f->SetUpdateFlag(1);
    EXPECT_EQ(f->Update(), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::SetUpdateFlag"), 1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRISpecObject::Update"), 1);
    // The switch is a field of the implementation object, which AsSpecFeature reaches from the
    // interface pointer. The journal counts are checked before this, while exactly one Update call
    // has been made.
    kvr::AsSpecFeature(f.get())->updateThrows = true;
    EXPECT_THROW(f->Update(), KVRError::ThrowSmartPtr);
}

// A row gets a fresh feature with known values, one attribute set to refuse, and one write, after
// which the values must be the planted ones. The same write must then succeed with the switch off,
// which shows that E_FAIL came from the switch and not from unsuitable arguments.
TEST_F(StoreFeaturesTest, RefusedWritesFailAndLeaveTheValueAsItWas)
{
    KVRPlatformTest::DeclareLateType("TestStoreRefused", "WFXGeom",
                                     {AttrDecl{"Int", AttrClass::Int, false, true, 1, ""},
                                      AttrDecl{"Str", AttrClass::Str, false, true, 1, ""},
                                      AttrDecl{"Real", AttrClass::Real, false, true, 1, ""},
                                      AttrDecl{"Obj", AttrClass::Obj, false, true, 1, ""},
                                      AttrDecl{"Objs", AttrClass::Obj, true, true, 1, ""}});
    const auto a = Make("WFXPoint");
    const auto b = Make("WFXPoint");
    const auto key = [](const char* attr) { return kvr::CatalogKey("TestStoreRefused", attr); };
    using A = KVRISpecAttrAccess*;
    using S = KVRISpecAttrSet*;
    using B = const KVRBaseUnknown_var&;
    // attr is the attribute told to refuse, so it has to be the one that write targets. write
    // receives both store facets and the feature, because some rows go through a facet and others
    // through the tool kit.
    struct Row {
        const char* what;
        const char* attr;
        std::function<HRESULT(A, S, B)> write;
    };
    KVRRawCollint ints;
    ints.Append(8);
    KVRListValKVRUnicodeString strs;
    strs.Append("z");
    KVRListValKVRISpecObject_var objs;
    objs.Append(b);
    // The lambdas capture key, a, b and the three lists by reference, so the table must not
    // outlive this test body. New values differ from the planted ones, such as 8 against 3 and b
    // against a, so a write that got through would show. The rows that remove by object name a,
    // which is the one present.
    const std::vector<Row> rows = {
        {"SetInteger", "Int", [&](A x, S, B) { return x->SetInteger(key("Int"), 8); }},
        {"SetBoolean", "Int", [&](A x, S, B) { return x->SetBoolean(key("Int"), FALSE); }},
        {"SetBooleanByName", "Int", [&](A x, S, B) { return x->SetBooleanByName("Int", FALSE); }},
        {"SetIntegerList", "Int", [&](A x, S, B) { return x->SetIntegerList(key("Int"), &ints); }},
        {"UnsetValue", "Int", [&](A x, S, B) { return x->UnsetValue(key("Int")); }},
        {"SetAttrInteger", "Int", [&](A, S, B f) { return KVRWFXKeyToolKit::SetAttrInteger(f, "Int", 8); }},
        {"SetString", "Str", [&](A x, S, B) { return x->SetString(key("Str"), "z"); }},
        {"SetStringList", "Str", [&](A x, S, B) { return x->SetStringList(key("Str"), &strs); }},
        {"SetAttrString", "Str", [&](A, S, B f) { return KVRWFXKeyToolKit::SetAttrString(f, "Str", "z"); }},
        {"SetReal", "Real", [&](A x, S, B) { return x->SetReal(key("Real"), 8.0); }},
        {"SetRealValue on a real", "Real", [&](A, S y, B) { return y->SetRealValue(key("Real"), 8.0); }},
        {"access SetSpecObject", "Obj", [&](A x, S, B) { return x->SetSpecObject(key("Obj"), b.get()); }},
        {"set SetSpecObject", "Obj", [&](A, S y, B) { return y->SetSpecObject(key("Obj"), b); }},
        {"ClearValue", "Obj", [&](A, S y, B) { return y->ClearValue(key("Obj")); }},
        {"RemoveValue", "Obj", [&](A, S y, B) { return y->RemoveValue(key("Obj"), a); }},
        {"SetLengthValue", "Obj", [&](A, S y, B) { return y->SetLengthValue(key("Obj"), 8.0); }},
        {"SetAttrSpecObject", "Obj",
         [&](A, S, B f) { return KVRWFXKeyToolKit::SetAttrSpecObject(f, "Obj", b); }},
        {"InsertValueBefore", "Objs", [&](A, S y, B) { return y->InsertValueBefore(key("Objs"), b, 1); }},
        {"InsertValueAfter", "Objs", [&](A, S y, B) { return y->InsertValueAfter(key("Objs"), b, 0); }},
        {"ReplaceValueAt", "Objs", [&](A, S y, B) { return y->ReplaceValueAt(key("Objs"), b, 1); }},
        {"RemoveValueAt", "Objs", [&](A, S y, B) { return y->RemoveValueAt(key("Objs"), 1); }},
        {"RemoveSpecObject", "Objs", [&](A x, S, B) { return x->RemoveSpecObject(key("Objs"), a.get()); }},
        {"PlaceValueAt", "Objs", [&](A, S y, B) { return y->PlaceValueAt(key("Objs"), a, 1); }},
        {"RemoveAllValues", "Objs", [&](A, S y, B) { return y->RemoveAllValues(key("Objs")); }},
        {"ClearValues", "Objs", [&](A x, S, B) { return x->ClearValues(key("Objs")); }},
        {"SetSpecObjectList", "Objs", [&](A, S y, B) { return y->SetSpecObjectList(key("Objs"), objs); }},
        {"SetRealValue appending", "Objs", [&](A, S y, B) { return y->SetRealValue(key("Objs"), 8.0, 0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Taken before the write so that a call such as SetLengthValue, if refused, can be shown
        // to have left no literal object behind.
        const long literals = KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal);
        const auto f = Make("TestStoreRefused");
        KVRPlatformTest::PlantInteger(f, "Int", 3);
        KVRPlatformTest::PlantString(f, "Str", "s");
        KVRPlatformTest::PlantReal(f, "Real", 1.5);
        KVRPlatformTest::PlantObject(f, "Obj", a);
        // Planting twice on the list attribute gives two entries, so the rows that work by
        // position have an occupied position 1. On the single attribute above, one plant sets the
        // one value.
        KVRPlatformTest::PlantObject(f, "Objs", a);
        KVRPlatformTest::PlantObject(f, "Objs", a);
        KVRPlatformTest::SetRefuseWrites(f, row.attr, true);
        // Tracing starts and the journal is emptied after the planting. A store.write count of 0
        // then speaks for the refused write alone and not for the setup.
        KVRPlatformTest::TraceStore(true);
        KVRPlatformTest::ClearJournal();

        // The handles are temporaries that live until the end of this full expression, so the raw
        // pointers taken with get() stay valid throughout the write.
        EXPECT_EQ(
            row.write(KVRISpecAttrAccess_var(f).get(), KVRISpecAttrSet_var(f).get(), KVRBaseUnknown_var(f)),
            E_FAIL);
        EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 0) << "nothing was written";
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Int"), 3);
        EXPECT_EQ(KVRPlatformTest::String(f, "Str"), "s");
        EXPECT_EQ(KVRPlatformTest::Real(f, "Real"), 1.5);
        EXPECT_EQ(KVRPlatformTest::Object(f, "Obj"), a);
        EXPECT_EQ(KVRPlatformTest::Count(f, "Objs"), 2);
        EXPECT_EQ(KVRPlatformTest::Object(f, "Objs", 2), a);
        EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Literal), literals) << "no literal made";

        KVRPlatformTest::TraceStore(false);
        KVRPlatformTest::SetRefuseWrites(f, row.attr, false);
        EXPECT_EQ(
            row.write(KVRISpecAttrAccess_var(f).get(), KVRISpecAttrSet_var(f).get(), KVRBaseUnknown_var(f)),
            S_OK)
            << "accepted once the switch is off";
    }
}

} // namespace

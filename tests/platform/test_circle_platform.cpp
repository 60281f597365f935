// What circle features rely on in the platform: the circle late types of the catalog in their
// order, the type objects, axis lines and centre points the factories make, attribute positions,
// replacement verdicts, input managers, and the journaled datum, append and default-direction
// services.

#include "KVRIPylInputManager.h"
#include "KVRIReplace.h"
#include "KVRIWFXCircleCtrRad.h"
#include "KVRIWFXFactory.h"
#include "KVRKeySetKVRMixedForm.h"
#include "KVRPlatformFixture.h"
#include "KVRPlatformTestCircles.h"
#include "KVRPylDatumServices.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesServicesPrivate.h"
#include "KVRWFXGetAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvr::schema::AttrClass;
using kvr::schema::LateTypeKind;

// Flattens what AllAttrs returns into plain names and keeps its order, so comparing with an
// expected vector catches a moved attribute as well as a missing or an extra one. Inherited
// attributes count too: the WFXAxisLine row starts with NewTMLayDownTolerance, which the
// WFXTranslate cases below mark as an ancestor's.
std::vector<std::string> AttributeNames(const std::string& lateType)
{
    std::vector<std::string> names;
    for (const auto* a : kvr::schema::AllAttrs(lateType))
        names.push_back(a->name);
    return names;
}

// Copies the journal entries whose service string equals the given one exactly, in journal order.
// A service that was not called, or a misspelt name, gives an empty vector, so callers check the
// size or make a journaled call before they use back() or an index. Because these are copies,
// later calls do not change a result already taken.
std::vector<kvr::JournalEntry> EntriesOf(const std::string& service)
{
    std::vector<kvr::JournalEntry> found;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == service) found.push_back(e);
    return found;
}

// --- catalog ---

struct LateTypeRows {
    const char* lateType;
    // An empty string stands for no parent, which is what the sub-feature rows have. The features
    // name WFXGeom here and get its attributes ahead of their own in the list.
    const char* parent;
    LateTypeKind kind;
    std::vector<std::string> attributes; // catalog order: the positions input placement walks
};

// Expected declarations, compared as whole lists. Inserting an attribute in the middle shifts the
// position of those after it. WFXCircleBitangentRad has 15 names with Trim last, which is why the
// position cases further down expect Trim at 15 and an empty name at 16; change both places
// together.
const std::vector<LateTypeRows> kCircleCatalog = {
    {"WFXCircle",
     "WFXGeom",
     LateTypeKind::Feature,
     {"NewTMLayDownTolerance", "Type", "TypeObject", "CenterMath", "Limits", "Angle", "AxisComputation",
      "CenterComputation", "Direction", "Axes", "ComputedCenter"}},
    {"WFXCircleCtrRad",
     "",
     LateTypeKind::SubFeature,
     {"Center", "Support", "Radius", "DiameterMode", "Geodesic", "FirstDirection", "SecondDirection"}},
    {"WFXCircleCtrPt", "", LateTypeKind::SubFeature, {"Center", "RefPoint", "Support", "Geodesic"}},
    {"WFXCircle2PointsRad",
     "",
     LateTypeKind::SubFeature,
     {"FirstPoint", "SecondPoint", "Support", "Geodesic", "Radius", "DiameterMode", "Orientation"}},
    {"WFXCircle3Points", "", LateTypeKind::SubFeature, {"Element1", "Element2", "Element3", "Support"}},
    {"WFXCircleBitangentRad",
     "",
     LateTypeKind::SubFeature,
     {"Element1", "Element2", "Support", "Radius", "DiameterMode", "Orientation", "Orientation2",
      "TangentOrientation", "TangentOrientation2", "IndexSol", "BeginOfCircle", "NormalPlaneX",
      "NormalPlaneY", "NormalPlaneZ", "Trim"}},
    {"WFXCircleBitangentPt",
     "",
     LateTypeKind::SubFeature,
     {"Element1", "Element2", "RefPoint", "Support", "Orientation", "Orientation2", "TangentOrientation",
      "TangentOrientation2", "IndexSol", "BeginOfCircle", "NormalPlaneX", "NormalPlaneY", "NormalPlaneZ",
      "Trim"}},
    {"WFXCircleTritangent",
     "",
     LateTypeKind::SubFeature,
     {"Element1", "Element2", "Element3", "Support", "Orientation", "Orientation2", "Orientation3",
      "TangentOrientation", "TangentOrientation2", "TangentOrientation3", "IndexSol", "Trim", "NormalPlaneX",
      "NormalPlaneY", "NormalPlaneZ"}},
    {"WFXCircleCenterTangent",
     "",
     LateTypeKind::SubFeature,
     {"Element1", "Element2", "Support", "Radius", "DiameterMode", "IndexSol", "Orientation", "Orientation2",
      "TangentOrientation", "TangentOrientation2", "BeginOfCircle", "NormalPlaneX", "NormalPlaneY",
      "NormalPlaneZ"}},
    {"WFXCircleCenterAxis",
     "",
     LateTypeKind::SubFeature,
     {"Pt", "Axis", "Radius", "DiameterMode", "ProjectionMode"}},
    {"WFXCircleExplicit", "", LateTypeKind::SubFeature, {}},
    {"WFXAxisLine",
     "WFXGeom",
     LateTypeKind::Feature,
     {"NewTMLayDownTolerance", "Element", "Type", "Direction"}},
    {"WFXPoint", "WFXGeom", LateTypeKind::Feature, {"NewTMLayDownTolerance", "TypeObject"}},
    {"WFXPointCenter", "", LateTypeKind::SubFeature, {"Curve"}},
};

TEST(CirclePlatformCatalog, CircleLateTypesDeclareTheirAttributesInOrder)
{
    for (const auto& want : kCircleCatalog) {
        SCOPED_TRACE(want.lateType);
        const auto* decl = kvr::schema::FindLateType(want.lateType);
        // A missing late type ends the whole test here, since decl is dereferenced next; rows
        // after it are then not checked. The expectations that follow do not stop the loop, so one
        // run can report several differing rows.
        ASSERT_NE(decl, nullptr);
        EXPECT_EQ(decl->parent, want.parent);
        EXPECT_EQ(decl->kind, want.kind);
        EXPECT_EQ(AttributeNames(want.lateType), want.attributes);
        for (const auto& a : decl->attrs)
            EXPECT_EQ(a.initialActivity, 1) << a.name << ": no circle attribute starts inactive";
    }
}

TEST(CirclePlatformCatalog, AggregatingListsAndKeysAreDeclaredAsTheCirclesUseThem)
{
    // The three properties are checked independently: the value class, whether the attribute holds
    // a list, and whether it has a key. The class matters to ownership, as a Sub attribute
    // captures the object stored in it while an Obj attribute only refers to it.
    struct Shape {
        const char* lateType;
        const char* attr;
        AttrClass cls;
        bool list;
        bool keyed;
    };
    // A selection, not the whole catalog. Direction and Axes on WFXCircle differ in both class and
    // list flag, and WFXAxisLine.Type is the one row that expects no key.
    const std::vector<Shape> shapes = {
        {"WFXCircle", "TypeObject", AttrClass::Sub, false, true},
        {"WFXCircle", "Axes", AttrClass::Sub, true, true},
        {"WFXCircle", "ComputedCenter", AttrClass::Sub, false, true},
        {"WFXCircle", "Angle", AttrClass::Obj, true, true},
        {"WFXCircle", "CenterMath", AttrClass::Real, true, true},
        {"WFXCircle", "Direction", AttrClass::Obj, false, true},
        {"WFXCircleCtrRad", "SecondDirection", AttrClass::Real, true, true},
        {"WFXCircleCtrRad", "DiameterMode", AttrClass::Bool, false, true},
        {"WFXCircleBitangentRad", "NormalPlaneX", AttrClass::Real, false, true},
        {"WFXCircleTritangent", "IndexSol", AttrClass::Int, false, true},
        {"WFXPoint", "TypeObject", AttrClass::Sub, false, true},
        {"WFXAxisLine", "Element", AttrClass::Obj, false, true},
        {"WFXAxisLine", "Type", AttrClass::Int, false, false},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::string(s.lateType) + "." + s.attr);
        const auto* a = kvr::schema::FindAttr(s.lateType, s.attr);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->cls, s.cls);
        EXPECT_EQ(a->list, s.list);
        EXPECT_EQ(a->keyed, s.keyed);
    }
    // The key is looked up with a null attribute access and the address of its static. The call
    // has to return the key and also leave the same pointer in the static, so both are compared.
    KVRISpecAttrKey* const begin = KVRKeySetKVRMixedForm::GetCatalogKey(
        &KVRKeySetKVRMixedForm::_keyWFXCircleBitangentRadBeginOfCircle, "KVRMixedForm",
        "WFXCircleBitangentRad", "BeginOfCircle", nullptr);
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin, KVRKeySetKVRMixedForm::_keyWFXCircleBitangentRadBeginOfCircle)
        << "resolved into its static";
    EXPECT_EQ(kvr::schema::FindAttr("WFXCircleTritangent", "BeginOfCircle"), nullptr)
        << "the tritangent circle borrows the bitangent key";
}

// Shared starting point for the feature tests: one named circle in the container, with the private
// and the public factory both obtained from that circle. Nothing owns the circle, so a test that
// finds an owner on it has found an unwanted capture.
class CirclePlatformTest : public KVRPlatformFixture {
protected:
    void SetUp() override
    {
        KVRPlatformFixture::SetUp();
        circle_ = Make("WFXCircle", "Circle.1");
        privateFactory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(circle_);
        factory_ = KVRWFXGetCurrentFactory(circle_);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use both
        // factories without checking them again. TearDown still runs, and assigning null there
        // also works for handles that were not filled.
        ASSERT_TRUE(privateFactory_);
        ASSERT_TRUE(factory_);
    }
    void TearDown() override
    {
        // The handles are dropped before the base class tears down. As members they would
        // otherwise live until the fixture's destructor, which runs after TearDown, and would
        // still hold references to objects of the container while it is being dismantled.
        factory_ = nullptr;
        privateFactory_ = nullptr;
        circle_ = nullptr;
        KVRPlatformFixture::TearDown();
    }

    KVRISpecObject_var circle_;
    KVRIWFXPrivateFactory_var privateFactory_;
    KVRIWFXFactory_var factory_;
};

TEST_F(CirclePlatformTest, BitangentKeyReadsBackOnATritangentTypeObject)
{
    const auto tritangent = Make("WFXCircleTritangent");
    const KVRISpecAttrAccess_var access(tritangent);
    // The key is declared for WFXCircleBitangentRad, yet it is used on a tritangent object, whose
    // own catalog has no BeginOfCircle. The value must first read as unset, then come back as 3
    // after the write, so storage goes by the key and not by the attributes the late type
    // declares.
    KVRISpecAttrKey* key = kvr::CatalogKey("WFXCircleBitangentRad", "BeginOfCircle");
    EXPECT_FALSE(access->IsValuated(key));
    EXPECT_EQ(access->SetInteger(key, 3, 0), S_OK);
    EXPECT_TRUE(access->IsValuated(key));
    EXPECT_EQ(access->GetInteger(key, 0), 3);
}

// --- factories ---

TEST_F(CirclePlatformTest, CircleTypeObjectsFollowTheKindCodes)
{
    // Accepted codes are 0 to 8 and 30. The refused ones sit right beside those ranges: -1 and 9
    // around the first, 29 and 31 around the second. A null late type marks a refused code. The
    // order matters, since the journal check at the end expects 31 to be the last call.
    const std::vector<std::pair<int, const char*>> kinds = {
        {0, "WFXCircleCtrRad"},
        {1, "WFXCircleCtrPt"},
        {2, "WFXCircle2PointsRad"},
        {3, "WFXCircle3Points"},
        {4, "WFXCircleBitangentRad"},
        {5, "WFXCircleBitangentPt"},
        {6, "WFXCircleTritangent"},
        {7, "WFXCircleCenterTangent"},
        {8, "WFXCircleCenterAxis"},
        {30, "WFXCircleExplicit"},
        {-1, nullptr},
        {9, nullptr},
        {29, nullptr},
        {31, nullptr},
    };
    for (const auto& [kind, lateType] : kinds) {
        SCOPED_TRACE(kind);
        const KVRISpecObject_var made = privateFactory_->CreateCircleTypeObject(kind);
        // A refused code must give a null object. The loop moves on at once because the checks
        // below call methods on the result.
        if (!lateType) {
            EXPECT_FALSE(made);
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLateTypeName().str(), lateType);
        EXPECT_FALSE(KVRPlatformTest::Owner(made)) << "ownerless until stored";
    }
    const auto journaled = EntriesOf("KVRIWFXPrivateFactory::CreateCircleTypeObject");
    // With 14 rows the journal must hold 14 entries, four of them for codes that produced nothing.
    // The assertion is fatal because back() on an empty vector is undefined.
    ASSERT_EQ(journaled.size(), kinds.size()) << "every call is journaled, refused codes too";
    EXPECT_EQ(journaled.back().args, std::vector<std::string>{"31"});
}

TEST_F(CirclePlatformTest, AStoredTypeObjectIsAggregatedByTheCircle)
{
    // The object has no owner when it leaves the factory. It gains one through the write to
    // TypeObject, a Sub attribute, and not through any call that names an owner.
    const KVRISpecObject_var typeObject = privateFactory_->CreateCircleTypeObject(0);
    const KVRISpecAttrAccess_var access(circle_);
    ASSERT_EQ(access->SetSpecObject(KVRKeySetKVRMixedForm::GetCatalogKey(
                                        &KVRKeySetKVRMixedForm::_keyWFXCircleTypeObject, "KVRMixedForm",
                                        "WFXCircle", "TypeObject", access.get()),
                                    typeObject.get(), 0),
              S_OK);
    EXPECT_EQ(KVRPlatformTest::Owner(typeObject), circle_);
}

TEST_F(CirclePlatformTest, CreatorsSwitchedToMakeNoneGiveNullButAreJournaled)
{
    // Each creator is switched separately, by method name, on the container. The switch has to be
    // accepted before the calls are made, otherwise a real object would come back and the null
    // checks would fail for the wrong reason.
    for (const char* creator : {"CreateCircleTypeObject", "CreateAxisLine", "CreatePointCenter"})
        ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), creator, true));
    EXPECT_FALSE(privateFactory_->CreateCircleTypeObject(0));
    EXPECT_FALSE(factory_->CreateAxisLine(circle_, 3, nullptr));
    EXPECT_FALSE(factory_->CreatePointCenter(circle_));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateCircleTypeObject"), 1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXFactory::CreateAxisLine"), 1);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXFactory::CreatePointCenter"), 1);
    // Counting the container's features shows that the switched creators left no half-made line or
    // point behind, which the null return values alone would not reveal.
    EXPECT_EQ(container_->Features().size(), 1u) << "only the circle";
}

TEST_F(CirclePlatformTest, AxisLinesHoldTheirCircleKindAndDirection)
{
    const auto direction = Make("WFXDirection", "Dir.1");
    // Two lines cover both forms of the direction argument. With null, Direction must stay
    // unvalued rather than hold a null reference; with a direction, the very same object must be
    // readable from the attribute. The kinds 3 and 2 differ so that a fixed Type value would be
    // noticed.
    const KVRISpecObject_var plain = factory_->CreateAxisLine(circle_, 3, nullptr);
    const KVRISpecObject_var directed = factory_->CreateAxisLine(circle_, 2, KVRIWFXDirection_var(direction));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(directed);

    EXPECT_EQ(plain->GetLateTypeName().str(), "WFXAxisLine");
    EXPECT_EQ(KVRPlatformTest::Object(plain, "Element"), circle_);
    EXPECT_EQ(KVRPlatformTest::Integer(plain, "Type"), 3);
    EXPECT_EQ(KVRPlatformTest::StateOf(plain, "Direction"), KVRPlatformTest::State::Unvalued);
    EXPECT_EQ(KVRPlatformTest::Integer(directed, "Type"), 2);
    EXPECT_EQ(KVRPlatformTest::Object(directed, "Direction"), direction);
    EXPECT_EQ(KVRPlatformTest::Activity(plain, "Element"), 1) << "the circle switches it off itself";
    EXPECT_FALSE(KVRPlatformTest::Owner(circle_)) << "the circle input is not captured by its line";

    // Read before the null-circle call below, so the last entry is that of the directed line. Its
    // arguments are logged as text: the circle's name, the kind and the direction's name.
    EXPECT_EQ(EntriesOf("KVRIWFXFactory::CreateAxisLine").back().args,
              (std::vector<std::string>{"Circle.1", "2", "Dir.1"}));
    EXPECT_FALSE(factory_->CreateAxisLine(nullptr, 3, nullptr)) << "no line without a circle";
}

TEST_F(CirclePlatformTest, CompanionsAreOwnedByTheAggregatingAttributeThatHoldsThem)
{
    const KVRISpecObject_var line = factory_->CreateAxisLine(circle_, 3, nullptr);
    const KVRISpecObject_var center = factory_->CreatePointCenter(circle_);
    // A second axis line serves as the contrast: it is the same kind of object as line but goes
    // into Direction, an Obj attribute, while line goes into Axes, a Sub attribute. Any difference
    // in ownership therefore comes from the attribute and not from the object.
    const KVRISpecObject_var loose = factory_->CreateAxisLine(circle_, 1, nullptr);
    const KVRISpecAttrSet_var set(circle_);
    ASSERT_EQ(set->SetSpecObject(kvr::CatalogKey("WFXCircle", "Axes"), line, 0), S_OK);
    ASSERT_EQ(set->SetSpecObject(kvr::CatalogKey("WFXCircle", "ComputedCenter"), center, 0), S_OK);
    ASSERT_EQ(set->SetSpecObject(kvr::CatalogKey("WFXCircle", "Direction"), loose, 0), S_OK);
    EXPECT_EQ(KVRPlatformTest::Owner(line), circle_);
    EXPECT_EQ(KVRPlatformTest::Owner(center), circle_);
    EXPECT_FALSE(KVRPlatformTest::Owner(loose)) << "a plain reference does not capture";

    // Removing the circle's centre takes its type object along.
    const KVRISpecObject_var centerType = KVRPlatformTest::Object(center, "TypeObject");
    // Fetched while the centre still exists. The handle keeps something to query after the
    // removal, when the way to it through the centre's TypeObject attribute can no longer be
    // relied on.
    ASSERT_TRUE(centerType);
    EXPECT_EQ(KVRPylUtilitiesServices::Remove(center), S_OK);
    EXPECT_TRUE(KVRPlatformTest::IsDeleted(centerType));
}

TEST_F(CirclePlatformTest, ThePointCentreDesignatesItsCircleThroughItsTypeObject)
{
    const KVRISpecObject_var point = factory_->CreatePointCenter(circle_);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->GetLateTypeName().str(), "WFXPoint");
    const KVRISpecAttrAccess_var access(point);
    // The point is one step away from its circle: its TypeObject holds a WFXPointCenter, and the
    // Curve of that object refers to the circle. The type object is owned by the point, whereas
    // the circle is a plain input. GetSpecObject gives a raw pointer, which Adopt wraps in a
    // handle.
    const KVRISpecObject_var typeObject = KVRISpecObject_var::Adopt(access->GetSpecObject(
        KVRKeySetKVRMixedForm::GetCatalogKey(&KVRKeySetKVRMixedForm::_keyWFXPointTypeObject, "KVRMixedForm",
                                             "WFXPoint", "TypeObject", access.get())));
    ASSERT_TRUE(typeObject);
    EXPECT_EQ(typeObject->GetLateTypeName().str(), "WFXPointCenter");
    EXPECT_EQ(KVRPlatformTest::Object(typeObject, "Curve"), circle_);
    EXPECT_EQ(KVRPlatformTest::Activity(typeObject, "Curve"), 1);
    EXPECT_EQ(KVRPlatformTest::Owner(typeObject), point);
    EXPECT_EQ(EntriesOf("KVRIWFXFactory::CreatePointCenter").back().args,
              std::vector<std::string>{"Circle.1"});
    EXPECT_FALSE(factory_->CreatePointCenter(nullptr));
}

// --- attribute positions ---

TEST_F(CirclePlatformTest, IemeAttributeNameCountsFromOneInCatalogOrder)
{
    const auto translate = Make("WFXTranslate");
    const auto bitangent = Make("WFXCircleBitangentRad");
    // Positions start at 1, and everything outside the list gives an empty string instead of an
    // error: 0, -1, one past the end, a type without attributes and a null feature. For
    // WFXCircleBitangentRad the valid range is 1 to 15.
    const struct {
        KVRBaseUnknown_var feature;
        int j;
        const char* name;
    } cases[] = {
        {bitangent, 1, "Element1"},
        {bitangent, 3, "Support"},
        {bitangent, 15, "Trim"},
        {bitangent, 16, ""},
        {bitangent, 0, ""},
        {bitangent, -1, ""},
        {translate, 1, "NewTMLayDownTolerance"}, // the ancestors' attributes come first, root first
        {translate, 2, "ToTransfor"},
        {translate, 5, "Type"},
        {Make("WFXCircleExplicit"), 1, ""},
        {nullptr, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.j);
        EXPECT_EQ(KVRPylFactoryUtilities::GetIemeAttributeName(c.feature, c.j).str(), c.name);
    }
}

// --- replacement verdicts ---

TEST_F(CirclePlatformTest, TypeObjectsAnswerReplaceAndFeaturesDoNot)
{
    // Converting a feature to an interface handle asks it for that interface, and the handle is
    // null if the feature does not answer. The expressions here are therefore complete queries,
    // with nothing to release afterwards.
    EXPECT_TRUE(KVRIReplace_var(privateFactory_->CreateCircleTypeObject(4)));
    EXPECT_TRUE(KVRIReplace_var(Make("WFXPointCenter")));
    EXPECT_FALSE(KVRIReplace_var(circle_));
    EXPECT_FALSE(KVRIReplace_var(Make("WFXPoint")));

    kvr::schema::DeclareLateType("TestCircleTypeObject", "", {}, LateTypeKind::SubFeature);
    const auto test = Make("TestCircleTypeObject");
    // The same feature is asked before and after AnswerReplaceOn. It existed before the switch, so
    // the answer must be looked up at query time and not fixed when the feature is made.
    EXPECT_FALSE(KVRIReplace_var(test)) << "late types declared after load are not served";
    KVRPlatformTest::AnswerReplaceOn("TestCircleTypeObject");
    EXPECT_TRUE(KVRIReplace_var(test));
}

TEST_F(CirclePlatformTest, ReplacementVerdictsComeFromTheContainersTable)
{
    const KVRISpecObject_var typeObject = privateFactory_->CreateCircleTypeObject(0);
    const KVRIReplace_var replace(typeObject);
    ASSERT_TRUE(replace);
    // A verdict is looked up by container, late type of the asked object, attribute and type of
    // the input. The WFXCircleCtrPt entry belongs to another late type and must not influence the
    // answers of the WFXCircleCtrRad object used here.
    KVRPlatformTest::AcceptReplacement(container_, "WFXCircleCtrRad", "Center", {"WFXPoint"});
    KVRPlatformTest::AcceptReplacement(container_, "WFXCircleCtrRad", "Support", {"WFXGeom"});
    KVRPlatformTest::AcceptReplacement(container_, "WFXCircleCtrPt", "Support", {"WFXPlane"});
    const auto point = Make("WFXPoint");
    const auto plane = Make("WFXPlane");
    const auto length = KVRISpecObject_var(privateFactory_->CreateLengthLiteral(5.0, "Radius"));

    const struct {
        const char* attribute;
        KVRISpecObject_var input;
        int verdict;
    } cases[] = {
        {"Center", point, 1},   {"Center", plane, 0},  {"Support", plane, 1}, // WFXPlane is a WFXGeom
        {"Support", length, 0}, {"Radius", length, 0}, {"centre", point, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Both outputs start with values the call must overwrite: a stale message has to be
        // emptied on acceptance, and the verdict has to change from -1 to 0 or 1. A refusal must
        // leave some text in the message.
        KVRUnicodeString message("stale");
        int verdict = -1;
        // The result code and the verdict are separate. A refusal is still S_OK with verdict 0, as
        // for a plane offered as Center or for the unknown attribute name "centre". Only the null
        // input further down makes the call itself fail, and it too sets the verdict to 0.
        EXPECT_EQ(replace->IsReplacementValid(c.attribute, c.input, message, verdict, nullptr), S_OK);
        EXPECT_EQ(verdict, c.verdict);
        EXPECT_EQ(message.str().empty(), c.verdict == 1);
    }
    KVRUnicodeString message;
    int verdict = -1;
    EXPECT_EQ(replace->IsReplacementValid("Center", nullptr, message, verdict, nullptr), E_FAIL);
    EXPECT_EQ(verdict, 0);

    // The table goes with its container.
    const auto other = KVRPlatformTest::CreateContainer();
    // The same attribute and the same point that were accepted above are refused here, because the
    // second container has no entries of its own.
    const KVRIReplace_var elsewhere(KVRPlatformTest::CreateFeature(other, "WFXCircleCtrRad"));
    verdict = -1;
    EXPECT_EQ(elsewhere->IsReplacementValid("Center", point, message, verdict, nullptr), S_OK);
    EXPECT_EQ(verdict, 0);
}

// --- input manager ---

TEST_F(CirclePlatformTest, InputManagersAreAbsentUntilAttachedAndJournalTheirCalls)
{
    EXPECT_FALSE(KVRIPylInputManager_var(circle_));
    // The attached manager is scripted with one result code, and E_FAIL is chosen so that the
    // return values below can be told from a default success. Even calls that report failure must
    // appear in the journal.
    KVRPlatformTest::AttachInputManager(circle_, E_FAIL);
    const KVRIPylInputManager_var manager(circle_);
    ASSERT_TRUE(manager);

    const auto old = Make("WFXCircleCtrRad", "Old.1");
    EXPECT_EQ(manager->TransferInputs(old, kvr::CatalogKey("WFXCircle", "TypeObject")), E_FAIL);
    EXPECT_EQ(manager->ReleaseContextualChild(nullptr), E_FAIL);
    const auto transfers = EntriesOf("KVRIPylInputManager::TransferInputs");
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].subject, circle_.get());
    EXPECT_EQ(transfers[0].args, (std::vector<std::string>{"Old.1", "TypeObject"}));
    // Here at(0) throws if nothing was journaled, which googletest reports as a failure, while
    // operator[] would be undefined. The null child appears as the text "null".
    EXPECT_EQ(EntriesOf("KVRIPylInputManager::ReleaseContextualChild").at(0).args,
              std::vector<std::string>{"null"});
}

// --- journaled services ---

TEST_F(CirclePlatformTest, DatumAndAppendAreJournaledWithTheSubjectGiven)
{
    const auto line = Make("WFXAxisLine", "Axis.1");
    EXPECT_EQ(KVRPylDatumServices::SetDatum(circle_, TRUE), S_OK);
    EXPECT_EQ(KVRPylDatumServices::SetDatum(circle_, FALSE), S_OK);
    // Calls on a null subject fail and leave no trace: three SetDatum calls give two entries and
    // two SendIAppend calls give one.
    EXPECT_EQ(KVRPylDatumServices::SetDatum(nullptr, TRUE), E_FAIL);
    EXPECT_EQ(KVRPylUtilitiesServices::SendIAppend(circle_, line), S_OK);
    EXPECT_EQ(KVRPylUtilitiesServices::SendIAppend(nullptr, line), E_FAIL);

    const auto datum = EntriesOf("KVRPylDatumServices::SetDatum");
    ASSERT_EQ(datum.size(), 2u);
    EXPECT_EQ(datum[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(datum[1].args, std::vector<std::string>{"0"});
    EXPECT_EQ(datum[1].subject, circle_.get());
    EXPECT_FALSE(datum[1].subjectIsExtension);
    const auto appends = EntriesOf("KVRPylUtilitiesServices::SendIAppend");
    ASSERT_EQ(appends.size(), 1u);
    EXPECT_EQ(appends[0].args, std::vector<std::string>{"Axis.1"});
}

TEST_F(CirclePlatformTest, SupportPlaneComesFromTheSupportsGeometricResult)
{
    const auto support = Make("WFXPlane", "Plane.1");
    EXPECT_EQ(KVRWFXGetAxis(support, nullptr, 1, 0, nullptr), KVRMathPlane()) << "nothing scripted";

    // The plane has its origin at (1, 2, 3) and the axes J and K, so it cannot be mistaken for the
    // default plane returned while nothing is scripted.
    const KVRMathPlane yz(KVRMathPoint(1.0, 2.0, 3.0), KVRMathJ, KVRMathK);
    KVRPlatformTest::ScriptGeometricResult(support, KVRPlatformTest::MakePlane(container_, yz));
    // Tracing starts after the first query, so only the second is journaled. That one passes 0 and
    // 1 where the first passed 1 and 0, and the logged arguments must show its values.
    KVRPlatformTest::TraceQueries(true);
    EXPECT_EQ(KVRWFXGetAxis(support, circle_, 0, 1, nullptr), yz);
    const auto calls = EntriesOf("KVRWFXGetAxis");
    ASSERT_EQ(calls.size(), 1u) << "journaled only while queries are traced";
    EXPECT_EQ(calls[0].subject, support.get());
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Circle.1", "0", "1", "null"}));
}

// A centre-and-radius circle interface bound to a circle feature: records the first direction it
// is given and refuses everything else.
template <class... Args> HRESULT NotImplemented(const Args&...) { return E_NOTIMPL; }
// The args parameter already carries its parentheses, so writing it after NotImplemented forms a
// complete call. Passing every argument on also keeps the parameters used in each generated body.
#define KVR_TEST_NOT_IMPLEMENTED(R, name, params, args)                                                      \
    R name params override { return NotImplemented args; }
class NotImplementedCtrRad : public KVRIWFXCircleCtrRad {
public:
    // The interface's method table is expanded with the macro above, giving each listed method a
    // body that returns E_NOTIMPL. Derived classes then override just the methods they need.
    KVRIWFXCircleCtrRad_METHODS(KVR_TEST_NOT_IMPLEMENTED)

        protected : KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // The conditional applies to the whole "or" expression: either identifier gives this
        // object, any other gives null.
        return iid == IID_KVRIWFXCircleCtrRad || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};
#undef KVR_TEST_NOT_IMPLEMENTED

class RecordingCtrRad final : public NotImplementedCtrRad {
public:
    HRESULT SetFirstDirection(KVRIWFXDirection_var iDirection) override
    {
        given = iDirection;
        return S_OK;
    }
    KVRIWFXDirection_var given;
};

TEST_F(CirclePlatformTest, DefaultDirectionServiceStoresThroughTheCirclesInterface)
{
    // The local handle takes its own reference, so Release gives up the one from creation and the
    // object then lives as long as circle. The raw pointer is kept to read the recorded direction,
    // which the interface handle does not expose, and is valid to the end of the test.
    auto* raw = new RecordingCtrRad();
    raw->SetImpl(circle_.get());
    const KVRIWFXCircleCtrRad_var circle(static_cast<KVRIWFXCircleCtrRad*>(raw));
    raw->Release();

    EXPECT_EQ(KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(circle), S_OK);
    ASSERT_TRUE(raw->given);
    double x = 0.0, y = 0.0, z = 0.0;
    EXPECT_EQ(raw->given->GetComponents(x, y, z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{1.0, 0.0, 0.0}));

    KVRPlatformTest::SetCircleDefaultDirection(container_, 0.0, 0.0, 1.0);
    EXPECT_EQ(KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(circle), S_OK);
    EXPECT_EQ(raw->given->GetComponents(x, y, z), S_OK);
    EXPECT_EQ(z, 1.0);

    // The direction recorded by the previous call is cleared first, otherwise it would hide
    // whether this call stored anything. Storing nothing still counts as success, in contrast to a
    // null circle.
    raw->given = nullptr;
    KVRPlatformTest::SetCircleDirectionStoresNothing(container_, true);
    EXPECT_EQ(KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(circle), S_OK);
    EXPECT_FALSE(raw->given);
    EXPECT_EQ(KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(nullptr), E_FAIL);

    const auto calls = EntriesOf("KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection");
    // Four calls were made, but the one with a null circle is not journaled. The subject is the
    // extension object that was passed in, not the circle feature it is bound to, hence the
    // comparison with raw and the extension flag.
    ASSERT_EQ(calls.size(), 3u) << "each call is counted, also one that stores nothing";
    EXPECT_EQ(calls[0].subject, static_cast<const KVRBaseUnknown*>(raw));
    EXPECT_TRUE(calls[0].subjectIsExtension);
}

} // namespace

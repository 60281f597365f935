// The transformation adapter and the translation, reached through the dictionary.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXTransfo.h"
#include "KVRIWFXTranslate.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPylTransfoAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::PlantActivity;

// Tests the translation feature through its two interfaces, the translation's own and the shared
// transformation one, and the exported adapter class used directly. Each test starts with one
// fresh WFXTranslate feature, seen through three handles that share its stored attributes. Tests
// plant or read these attributes through the platform helpers and act through the interfaces, so
// what a setter stores and what a getter returns are checked separately. The journal and the live
// object count show what no getter reveals, such as how many writes or literals a call made.
class TranslateTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        feature_ = Make("WFXTranslate");
        translate_ = KVRIWFXTranslate_var(feature_);
        transfo_ = KVRIWFXTransfo_var(feature_);
    }
    // The handles on the feature must go while the base fixture is still up, so they are cleared
    // before its TearDown instead of being left to the destructor.
    void TearDown() override
    {
        translate_ = nullptr;
        transfo_ = nullptr;
        feature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    KVRISpecObject_var feature_;
    KVRIWFXTranslate_var translate_;
    KVRIWFXTransfo_var transfo_;
};

TEST_F(TranslateTest, BothInterfacesAreServedOnTheSameFeature)
{
    ASSERT_TRUE(translate_);
    ASSERT_TRUE(transfo_);
    EXPECT_STREQ(translate_->IsA(), "KVRWFXTranslateExt");
    EXPECT_STREQ(transfo_->IsA(), "KVRWFXTransfoExt");
    EXPECT_TRUE(transfo_->IsAKindOf("KVRPylTransfoAdapter"));
    // The two handles have different interface types and report different classes, so equality
    // here compares the feature behind them.
    EXPECT_TRUE(translate_ == transfo_) << "two extensions of one feature are one identity";
    EXPECT_FALSE(KVRIWFXTranslate_var(Make("WFXRotate")))
        << "the translation interface is the translation's own";
    EXPECT_TRUE(KVRIWFXTransfo_var(Make("WFXRotate"))) << "every transformation kind answers the adapter";
}

TEST_F(TranslateTest, AdapterSharedAttributes)
{
    // 7 is neither TRUE nor FALSE, so the FALSE expected below must have been written by the
    // getter; it is the answer for an attribute never set.
    unsigned char volume = 7;
    EXPECT_EQ(transfo_->GetVolumeResult(volume), S_OK);
    EXPECT_EQ(volume, FALSE);
    EXPECT_EQ(transfo_->SetVolumeResult(TRUE), S_OK);
    transfo_->GetVolumeResult(volume);
    EXPECT_EQ(volume, TRUE);

    // Starts as a real point so that clearing is visible. Reading an unvalued element succeeds
    // with a null handle, so callers must test the handle and not only the result code.
    KVRISpecObject_var element = Make("WFXPoint");
    EXPECT_EQ(translate_->GetElemToTransfo(element), S_OK);
    EXPECT_FALSE(element) << "unvalued: cleared handle";
    KVRISpecObject_var point = Make("WFXPoint");
    EXPECT_EQ(translate_->SetElemToTransfo(point), S_OK);
    EXPECT_EQ(translate_->GetElemToTransfo(element), S_OK);
    EXPECT_TRUE(element == point);
    KVRMathTransformation matrix;
    // The element to transform is set by now, but the translation has no inputs of its own, and
    // the matrix is refused.
    EXPECT_EQ(transfo_->GetTransfoMatrix(matrix), E_FAIL);
}

TEST_F(TranslateTest, CreationModeKindAndDefault)
{
    // Maps the stored flag to a kind: absent gives 0, false gives 2 and true gives 1. An absent
    // flag is thus a case of its own and not the same as false.
    const struct {
        int planted; // -1: not stored
        int kind;
    } cases[] = {{-1, 0}, {0, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        KVRISpecObject_var f = Make("WFXTranslate");
        if (c.planted >= 0) KVRPlatformTest::PlantBoolean(f, "CreationMode", c.planted != 0);
        // 9 is none of the expected kinds, so a getter that leaves its output alone is caught.
        int kind = 9;
        EXPECT_EQ(KVRIWFXTranslate_var(f)->GetCreationModeKind(kind), S_OK);
        EXPECT_EQ(kind, c.kind);
    }
}

// Callers outside the module use the exported adapter directly: unbound, it is no feature.
TEST_F(TranslateTest, TheExportedAdapterOnItsOwn)
{
    KVRPylTransfoAdapter adapter;
    EXPECT_STREQ(adapter.IsA(), "KVRPylTransfoAdapter");
    EXPECT_STREQ(KVRPylTransfoAdapter::ClassName(), "KVRPylTransfoAdapter");
    EXPECT_EQ(KVRPylTransfoAdapter::CreateItself(), nullptr);
    EXPECT_TRUE(adapter.IsAKindOf("KVRIWFXTransfo"));
    KVRISpecObject_var element = Make("WFXPoint");
    // Without a feature the getter fails, yet still clears the handle it was given. On a bound
    // feature an unvalued element gives S_OK instead.
    EXPECT_EQ(adapter.GetElemToTransfo(element), E_FAIL);
    EXPECT_FALSE(element);

    KVRPylTransfoAdapter bound;
    // Binding is all the adapter needs to read the feature: the line planted as "ToTransfor" then
    // comes back through the same getter that failed above.
    bound.SetImpl(feature_.get());
    KVRPlatformTest::PlantObject(feature_, "ToTransfor", Make("WFXLine"));
    EXPECT_EQ(bound.GetElemToTransfo(element), S_OK);
    EXPECT_TRUE(element);
    // Unbound again before the adapter leaves scope, so it is not destroyed while still tied to
    // the feature.
    bound.SetImpl(nullptr);
}

// SetType writes only on change and switches on the flags of the new mode's valued inputs, in the
// mode's order, leaving the other modes' flags and the unvalued inputs as they are.
TEST_F(TranslateTest, SetTypeKeepsTheModeInputsInForce)
{
    // In each row, valued lists the attributes given a value and activated the flags that must end
    // at 1. For type 2, "CoordX" and "CoordZ" switch on, "CoordY" stays at 0 because it has no
    // value, and "RefAxis" stays at 0 although it has one. Type 5 is stored but activates nothing.
    const struct {
        int type;
        std::vector<const char*> valued;
        std::vector<const char*> activated;
    } cases[] = {
        {0, {"Distance", "Direction"}, {"Distance", "Direction"}},
        {1, {"FirstPoint"}, {"FirstPoint"}},
        {2, {"CoordX", "CoordZ", "RefAxis"}, {"CoordX", "CoordZ"}},
        {5, {"Distance", "FirstPoint", "CoordX"}, {}},
    };
    const char* all[] = {"Distance", "Direction", "FirstPoint", "SecondPoint",
                         "CoordX",   "CoordY",    "CoordZ",     "RefAxis"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        KVRISpecObject_var f = Make("WFXTranslate");
        // One point stands in for every input, even the distance, because only whether the
        // attribute has a value matters here.
        KVRISpecObject_var input = Make("WFXPoint");
        // All eight flags start at 0, so a 1 found afterwards shows what SetType switched on.
        for (const char* a : all)
            PlantActivity(f, a, 0);
        for (const char* a : c.valued)
            KVRPlatformTest::PlantObject(f, a, input);
        EXPECT_EQ(KVRIWFXTranslate_var(f)->SetType(c.type), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "Type"), c.type) << "stored without a range test";
        for (const char* a : all) {
            // Compares text through std::string, since equal literals need not share one address.
            const bool on = std::find_if(c.activated.begin(), c.activated.end(), [&](const char* x) {
                                return std::string(x) == a;
                            }) != c.activated.end();
            EXPECT_EQ(Activity(f, a), on ? 1 : 0) << a;
        }
    }
}

TEST_F(TranslateTest, SetTypeWithTheStoredTypeStillActivates)
{
    KVRPlatformTest::PlantInteger(feature_, "Type", 1);
    KVRPlatformTest::PlantObject(feature_, "SecondPoint", Make("WFXPoint"));
    PlantActivity(feature_, "SecondPoint", 0);
    // Tracing starts after the planting, and the journal is cleared, so the count covers SetType
    // alone. Type 1 is already stored and "FirstPoint" has no value, which leaves one write, the
    // flag of "SecondPoint".
    KVRPlatformTest::TraceStore(true);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(translate_->SetType(1), S_OK);
    EXPECT_EQ(KVRPlatformTest::JournalCount("store.write"), 1) << "only the activity flag is written";
    EXPECT_EQ(Activity(feature_, "SecondPoint"), 1);
}

TEST_F(TranslateTest, WithoutAttributeAccess)
{
    KVRPlatformTest::PlantInteger(feature_, "Type", 2);
    // With attribute access off, the getters still return S_OK but give defaults, 0 for the type
    // and null for the distance, while the setters fail. A getter's S_OK does not prove that the
    // stored value was read.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    int type = 9;
    EXPECT_EQ(translate_->GetType(type), S_OK);
    EXPECT_EQ(type, 0);
    KVRIKpvParm_var distance;
    EXPECT_EQ(translate_->GetDistance(distance), S_OK);
    EXPECT_FALSE(distance);
    EXPECT_EQ(translate_->SetType(1), E_FAIL);
    EXPECT_EQ(translate_->SetFirstPoint(Make("WFXPoint")), E_FAIL);
    EXPECT_EQ(translate_->SetDistance(KVRIKpvParm_var()), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    // Access is back on, and the planted 2 is still there, so the refused SetType(1) wrote
    // nothing.
    EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Type"), 2);
}

TEST_F(TranslateTest, CoordinateValueCreatesOrValuatesTheParameter)
{
    EXPECT_EQ(translate_->SetCoordXValue(10.0), S_OK);
    KVRIKpvParm_var x;
    ASSERT_EQ(translate_->GetCoordX(x), S_OK);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->GetName(), KVRUnicodeString("X"));
    double value = 0;
    translate_->GetCoordXValue(value);
    EXPECT_EQ(value, 10.0);
    // The first value creates the literal. The same count of 1 after the second value shows that
    // the parameter is reused.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateCoordinateLiteral"), 1);

    EXPECT_EQ(translate_->SetCoordXValue(-4.0), S_OK);
    KVRIKpvParm_var same;
    translate_->GetCoordX(same);
    EXPECT_TRUE(same == x) << "an existing parameter is only valuated";
    // Read through the handle taken before the second call, so holders of the parameter see -4
    // without fetching it again.
    EXPECT_EQ(x->GetValueObject()->ToReal(), -4.0);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateCoordinateLiteral"), 1);
}

TEST_F(TranslateTest, DistanceValueGoesThroughStoredUnits)
{
    EXPECT_EQ(translate_->SetDistanceValue(25.0), S_OK);
    KVRIKpvParm_var length;
    translate_->GetDistance(length);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->GetName(), KVRUnicodeString("Length"));
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateLengthLiteral"), 1);

    // A parameter that cannot be seen in stored units is left as it is.
    kvr::SetLiteralWithoutParmAsStored(length.get(), true);
    // The call reports S_OK although the value stays 25, so success here does not mean that 40 was
    // stored.
    EXPECT_EQ(translate_->SetDistanceValue(40.0), S_OK);
    double value = 0;
    translate_->GetDistanceValue(value);
    EXPECT_EQ(value, 25.0);
}

TEST_F(TranslateTest, ValueSetterWithoutFactoryCreatesNothing)
{
    // With the factory service off there is nothing to create the literal with. The setter still
    // returns S_OK, and the attribute stays unvalued.
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(translate_->SetDistanceValue(5.0), S_OK);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Distance"), KVRPlatformTest::State::Unvalued);
}

TEST_F(TranslateTest, RefusedLiteralIsDeletedAgain)
{
    // Refusing writes on "CoordY" lets the literal be created but not stored, which is the case
    // where it could be left behind.
    KVRPlatformTest::SetRefuseWrites(feature_, "CoordY", true);
    // Counted just before the call: the literal adds one live feature, and the equal count
    // afterwards means it was removed when the write failed.
    const long literals = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
    EXPECT_EQ(translate_->SetCoordYValue(3.0), E_FAIL) << "the parameter setter's result";
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), literals);
}

TEST_F(TranslateTest, FeatureAccessorsAndTypedDirection)
{
    // Three different points, so an accessor that used another one's attribute would return the
    // wrong handle.
    KVRISpecObject_var p1 = Make("WFXPoint"), p2 = Make("WFXPoint"), axis = Make("WFXPoint");
    EXPECT_EQ(translate_->SetFirstPoint(p1), S_OK);
    EXPECT_EQ(translate_->SetSecondPoint(p2), S_OK);
    EXPECT_EQ(translate_->SetRefAxis(axis), S_OK);
    KVRISpecObject_var read;
    translate_->GetFirstPoint(read);
    EXPECT_TRUE(read == p1);
    translate_->GetSecondPoint(read);
    EXPECT_TRUE(read == p2);
    translate_->GetRefAxis(read);
    EXPECT_TRUE(read == axis);

    // A "Direction" that does not offer the direction interface reads as a null handle.
    KVRPlatformTest::PlantObject(feature_, "Direction", p1);
    // Starts as a valid direction so that the null expected below must come from the getter. The
    // planted point is an object of the wrong kind, and the read still returns S_OK.
    KVRIWFXDirection_var direction(Make("WFXDirection"));
    EXPECT_EQ(translate_->GetDirection(direction), S_OK);
    EXPECT_FALSE(direction);

    KVRIWFXDirection_var given(Make("WFXDirection"));
    ASSERT_TRUE(given);
    // Replaces the planted point, so the same getter that gave null now returns the direction.
    EXPECT_EQ(translate_->SetDirection(given), S_OK);
    EXPECT_EQ(translate_->GetDirection(direction), S_OK);
    EXPECT_TRUE(direction == given);
}

} // namespace

// The rotation, reached through the dictionary: its definition sets and the flags that keep their
// inputs in force, the angle's value setter and the input accessors.

#include "KVRIKpvParm.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXRotate.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::PlantActivity;
using KVRPlatformTest::PlantObject;

// The inputs that carry an activity flag in these tests. The flags of all of them are planted and
// checked, so a flag changed outside the chosen set is noticed; the order here is not the order in
// which a set is activated.
const std::vector<std::string> kInputs = {"Axis",   "Angle",  "Element1", "Element2",
                                          "Point1", "Point2", "Point3"};

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The store's writes since the journal was last cleared, as "<attribute> <operation>".
std::vector<std::string> StoreWrites()
{
    std::vector<std::string> writes;
    // Other journal entries, such as factory calls, are passed over, so only changes to stored
    // attributes count. Reading the arguments with at() makes an entry with fewer than two throw
    // instead of reading past the end.
    for (const auto& entry : KVRPlatformTest::Journal())
        if (entry.service == "store.write") writes.push_back(entry.args.at(0) + " " + entry.args.at(1));
    return writes;
}

class RotateTest : public KVRFeatureFixture<KVRIWFXRotate> {
protected:
    RotateTest() : KVRFeatureFixture("WFXRotate") {}
    // A reference to the base fixture's handle, not a copy: what the base assigns to it later is
    // seen here, and no second handle has to be released.
    KVRIWFXRotate_var& rotate_ = interface_;
};

TEST_F(RotateTest, ServedOnRotationsWithTheSharedTransformationAttributes)
{
    EXPECT_STREQ(rotate_->IsA(), "KVRWFXRotateExt");
    EXPECT_FALSE(KVRIWFXRotate_var(Make("WFXTranslate")));

    KVRISpecObject_var element = Make("WFXPoint");
    EXPECT_EQ(rotate_->SetElemToTransfo(element), S_OK);
    KVRISpecObject_var read;
    EXPECT_EQ(rotate_->GetElemToTransfo(read), S_OK);
    EXPECT_TRUE(read == element) << "read back through the feature's transformation interface";

    // 9 is none of the expected results, so a getter that leaves its argument alone fails. The
    // kind reads 0 while no mode has been written and 2 once FALSE has been set.
    int kind = 9;
    rotate_->GetCreationModeKind(kind);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(rotate_->SetCreationMode(FALSE), S_OK);
    rotate_->GetCreationModeKind(kind);
    EXPECT_EQ(kind, 2);
}

// Each call flags the valued inputs of the chosen set, in the set's order, also when the type was
// already stored; unvalued inputs and the other sets' flags are left as they were.
TEST_F(RotateTest, SetRotationTypeKeepsTheChosenSetInForce)
{
    // The rows show the sets: type 0 uses Axis and Angle, type 1 Axis, Element1 and Element2, type
    // 2 the three points. Types 7 and -3 are outside these: 7 activates only Axis though Angle,
    // Element1 and Point1 are valued too, and -3 activates nothing when only points are valued.
    const struct {
        int type;
        int stored; // -1: not valued
        std::vector<std::string> valued;
        // Flags planted as 1 before the call. In the row for type 2 the Axis and Angle flags stay
        // 1, because choosing a new set does not switch the former one off.
        std::vector<std::string> alreadyOn;
        // False where the stored type already equals the requested one, as with 1 over 1 and 0
        // over 0. The flags are still written in that case.
        bool typeWritten;
        std::vector<std::string> activated; // in the order the flags are written
    } cases[] = {
        {0, -1, {"Angle", "Axis", "Point1"}, {}, true, {"Axis", "Angle"}},
        {1,
         1,
         {"Element2", "Element1", "Axis", "Angle"},
         {"Point2"},
         false,
         {"Axis", "Element1", "Element2"}},
        {2, 0, {"Point1", "Point3", "Axis"}, {"Axis", "Angle"}, true, {"Point1", "Point3"}},
        {7, -1, {"Axis", "Angle", "Element1", "Point1"}, {}, true, {"Axis"}},
        {-3, 2, {"Point1", "Point2", "Point3"}, {}, true, {}},
        {0, 0, {}, {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        KVRISpecObject_var f = Make("WFXRotate");
        const KVRISpecObject_var input = Make("WFXPoint");
        if (c.stored >= 0) KVRPlatformTest::PlantInteger(f, "RotationType", c.stored);
        // Every flag gets an explicit 0 or 1, so the later check compares against a known start
        // for inputs without a value too.
        for (const auto& name : kInputs)
            PlantActivity(f, name, Contains(c.alreadyOn, name) ? 1 : 0);
        for (const auto& name : c.valued)
            PlantObject(f, name, input);

        // Tracing starts and the journal is cleared only after the planting, so that the set-up
        // writes are not taken for writes of SetRotationType.
        KVRPlatformTest::TraceStore(true);
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(KVRIWFXRotate_var(f)->SetRotationType(c.type), S_OK);
        KVRPlatformTest::TraceStore(false);

        std::vector<std::string> expected;
        // The type is expected ahead of the flags. For the first row the list is "RotationType
        // set", "Axis activity", "Angle activity"; Point1 is valued but belongs to another set, so
        // it is absent.
        if (c.typeWritten) expected.push_back("RotationType set");
        for (const auto& name : c.activated)
            expected.push_back(name + " activity");
        // Comparing the whole list checks the order and also rejects extra writes, such as storing
        // an unchanged type again.
        EXPECT_EQ(StoreWrites(), expected);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "RotationType"), c.type) << "stored without a range test";
        // The conditional binds more loosely than ||, so this reads as (activated or already on) ?
        // 1 : 0.
        for (const auto& name : kInputs)
            EXPECT_EQ(Activity(f, name), Contains(c.activated, name) || Contains(c.alreadyOn, name) ? 1 : 0)
                << name;
    }
}

TEST_F(RotateTest, WithoutAttributeAccess)
{
    enum class Fault { NoAccess, QueryThrows };
    for (const Fault fault : {Fault::NoAccess, Fault::QueryThrows}) {
        SCOPED_TRACE(static_cast<int>(fault));
        KVRISpecObject_var f = Make("WFXRotate");
        // The interface is taken before the fault is armed, so the fault meets the accessors and
        // not this query.
        const KVRIWFXRotate_var rotate(f);
        // The planted values differ from what the getters must answer: type 2 against 0, a valued
        // axis against null, orientation true against FALSE. A getter that still reached the store
        // would be caught.
        KVRPlatformTest::PlantInteger(f, "RotationType", 2);
        PlantObject(f, "Axis", Make("WFXLine"));
        PlantActivity(f, "Axis", 0);
        KVRPlatformTest::PlantBoolean(f, "Orientation1", true);
        if (fault == Fault::NoAccess) KVRPlatformTest::SetNoAttrAccess(f, true);
        if (fault == Fault::QueryThrows) KVRPlatformTest::SetAttrAccessThrows(f, true);

        int type = 9;
        EXPECT_EQ(rotate->GetRotationType(type), S_OK);
        EXPECT_EQ(type, 0);
        // Starts non-null, so the null check below proves that the getter cleared the caller's
        // handle.
        KVRISpecObject_var axis = Make("WFXLine");
        EXPECT_EQ(rotate->GetAxis(axis), S_OK);
        EXPECT_FALSE(axis);
        unsigned char orientation = TRUE;
        EXPECT_EQ(rotate->GetOrientation1(orientation), S_OK);
        EXPECT_EQ(orientation, FALSE);

        // The getters answer S_OK with defaults, but the setters must report E_FAIL, or a caller
        // would take the value for stored.
        EXPECT_EQ(rotate->SetRotationType(1), E_FAIL);
        EXPECT_EQ(rotate->SetAxis(Make("WFXLine")), E_FAIL);
        EXPECT_EQ(rotate->SetOrientation1(FALSE), E_FAIL);
        // Counted just before the call: SetAngleValue makes the literal first and only then fails
        // to store it, so an equal count afterwards means the literal was removed.
        const long features = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
        EXPECT_EQ(rotate->SetAngleValue(30.0), E_FAIL) << "the refused literal is taken back";
        EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), features);

        // Both faults are lifted whichever was armed, because the checks below have to read the
        // real store.
        KVRPlatformTest::SetNoAttrAccess(f, false);
        KVRPlatformTest::SetAttrAccessThrows(f, false);
        EXPECT_EQ(KVRPlatformTest::Integer(f, "RotationType"), 2);
        EXPECT_EQ(Activity(f, "Axis"), 0);
        EXPECT_EQ(KVRPlatformTest::StateOf(f, "Angle"), KVRPlatformTest::State::Unvalued);
    }
}

TEST_F(RotateTest, AngleValueCreatesOneAngleLiteralNamedDistance)
{
    EXPECT_EQ(rotate_->SetAngleValue(30.0), S_OK);
    KVRIKpvParm_var angle;
    // Fatal, as the lines below use the parameter through its handle.
    ASSERT_EQ(rotate_->GetAngle(angle), S_OK);
    ASSERT_TRUE(angle);
    EXPECT_EQ(angle->GetName(), KVRUnicodeString("Distance"));
    const kvr::Magnitude* magnitude = kvr::LiteralMagnitude(angle.get());
    ASSERT_NE(magnitude, nullptr);
    EXPECT_EQ(*magnitude, kvr::Magnitude::Angle);
    double degrees = 0;
    EXPECT_EQ(rotate_->GetAngleValue(degrees), S_OK);
    EXPECT_EQ(degrees, 30.0);
    // One creation so far. The same count after the second SetAngleValue proves that no further
    // literal was made, even a temporary one.
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateAngleLiteral"), 1);

    EXPECT_EQ(rotate_->SetAngleValue(45.0), S_OK);
    KVRIKpvParm_var same;
    rotate_->GetAngle(same);
    EXPECT_TRUE(same == angle) << "an existing angle is only valuated";
    rotate_->GetAngleValue(degrees);
    EXPECT_EQ(degrees, 45.0);
    EXPECT_EQ(KVRPlatformTest::JournalCount("KVRIWFXPrivateFactory::CreateAngleLiteral"), 1);

    // The value goes through the stored-unit view: a parameter without one is left as it is.
    kvr::SetLiteralWithoutParmAsStored(angle.get(), true);
    // The call still answers S_OK although nothing changes, so the unchanged 45 is the only sign
    // that the value was not taken.
    EXPECT_EQ(rotate_->SetAngleValue(60.0), S_OK);
    rotate_->GetAngleValue(degrees);
    EXPECT_EQ(degrees, 45.0);
}

TEST_F(RotateTest, AngleValueRefusedOrWithoutFactoryLeavesNoLiteral)
{
    const long features = KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature);
    KVRPlatformTest::SetRefuseWrites(feature_, "Angle", true);
    EXPECT_EQ(rotate_->SetAngleValue(10.0), E_FAIL) << "the parameter setter's result";
    EXPECT_EQ(KVRPlatformTest::LiveObjects(KVRLiveCategory::Feature), features);
    KVRPlatformTest::SetRefuseWrites(feature_, "Angle", false);

    // With the factory switched off no literal can be made, and the call answers S_OK all the
    // same; the attribute stays unvalued.
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    EXPECT_EQ(rotate_->SetAngleValue(10.0), S_OK);
    EXPECT_EQ(KVRPlatformTest::StateOf(feature_, "Angle"), KVRPlatformTest::State::Unvalued);
}

// Every input accessor pair reaches its own attribute and no other.
TEST_F(RotateTest, EachInputAccessorReachesItsOwnAttribute)
{
    using Setter = HRESULT (KVRIWFXRotate::*)(KVRISpecObject_var);
    using Getter = HRESULT (KVRIWFXRotate::*)(KVRISpecObject_var&);
    // Angle is not listed because its accessors take a parameter handle instead of a feature
    // handle and so do not fit these member pointer types.
    const struct {
        const char* attr;
        Setter set;
        Getter get;
    } inputs[] = {
        {"Axis", &KVRIWFXRotate::SetAxis, &KVRIWFXRotate::GetAxis},
        {"Element1", &KVRIWFXRotate::SetElement1, &KVRIWFXRotate::GetElement1},
        {"Element2", &KVRIWFXRotate::SetElement2, &KVRIWFXRotate::GetElement2},
        {"Point1", &KVRIWFXRotate::SetPoint1, &KVRIWFXRotate::GetPoint1},
        {"Point2", &KVRIWFXRotate::SetPoint2, &KVRIWFXRotate::GetPoint2},
        {"Point3", &KVRIWFXRotate::SetPoint3, &KVRIWFXRotate::GetPoint3},
    };
    std::vector<KVRISpecObject_var> given;
    KVRIWFXRotate* const rotate = rotate_.get();
    // All setters run before anything is read back. If two of them shared an attribute, the later
    // point would replace the earlier one and the comparison below would fail for the first.
    for (const auto& input : inputs) {
        given.push_back(Make("WFXPoint"));
        const Setter set = input.set;
        EXPECT_EQ((rotate->*set)(given.back()), S_OK) << input.attr;
    }
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        SCOPED_TRACE(inputs[i].attr);
        // Read straight from the store, so a setter and getter that agree on the same wrong
        // attribute do not pass.
        EXPECT_TRUE(KVRPlatformTest::Object(feature_, inputs[i].attr) == given[i]);
        // Called through a local: GCC 12's bounds sanitizer mis-evaluates a member pointer read
        // from an indexed array inside the call.
        const Getter get = inputs[i].get;
        KVRISpecObject_var read;
        EXPECT_EQ((rotate->*get)(read), S_OK);
        EXPECT_TRUE(read == given[i]);
    }
}

TEST_F(RotateTest, OrientationsReadFalseUntilWrittenAndAreKeptApart)
{
    // Starts TRUE, so FALSE can only come from the getter.
    unsigned char second = TRUE;
    EXPECT_EQ(rotate_->GetOrientation2(second), S_OK);
    EXPECT_EQ(second, FALSE);

    EXPECT_EQ(rotate_->SetOrientation1(TRUE), S_OK);
    unsigned char first = FALSE;
    rotate_->GetOrientation1(first);
    // Read again after the first orientation was set, to show that the write did not reach the
    // second.
    rotate_->GetOrientation2(second);
    EXPECT_EQ(first, TRUE);
    EXPECT_EQ(second, FALSE);
    EXPECT_EQ(rotate_->SetOrientation2(TRUE), S_OK);
    rotate_->GetOrientation2(second);
    EXPECT_EQ(second, TRUE);
}

} // namespace

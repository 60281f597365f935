// Feature and parameter getters and the feature setter: default and result marks, typed handles that
// the feature read does not answer, null inputs, and the faults of the access and the attribute set.

#include "test_attr_support.h"

#include "KVRError.h"
#include "KVRIWFXFactory.h"
#include "KVRPylFactoryUtilities.h"

#include <vector>

namespace {

using namespace KVRPylAttr;
using KVRPlatformTest::State;

// Checks how the marks passed to the feature and parameter accessors change their result and the
// caller's handle. The two tables follow one path: plant an attribute, arm a fault, bind the
// extension, make a single call, then compare the result with the handle or the store. The
// parameter tests use a real length literal from the private factory to show when a typed handle
// is filled, cleared or kept. Reference counts and write counts catch effects that the returned
// result does not show.
class FrameworkAttrFeatureGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrParameterGetterTest : public FrameworkAttrFixture {};
class FrameworkAttrFeatureSetterTest : public FrameworkAttrFixture {};

// What the attribute holds before the call.
enum class Holds { Nothing, Point, Null };

TEST_F(FrameworkAttrFeatureGetterTest, MarksTable)
{
    // What the caller's handle holds after the call: the feature it came in with, the stored
    // point, or null.
    enum class Out { Caller, Point, Null };
    struct Row {
        const char* what;
        Marks marks;
        Holds holds;
        Fault fault;
        Out out;
        HRESULT hr;
    };
    // Without marks the getter answers S_OK and a null handle whenever there is nothing to read,
    // whatever the cause. Keeps() leaves the caller's feature in place instead.
    // EFailWithoutAccess() reports missing access but still accepts an attribute never set,
    // whereas EFailUnlessRead() also fails for one never set or holding null.
    const std::vector<Row> rows = {
        {"plain, valued", {}, Holds::Point, Fault::None, Out::Point, S_OK},
        {"plain, never set", {}, Holds::Nothing, Fault::None, Out::Null, S_OK},
        {"plain, valued null", {}, Holds::Null, Fault::None, Out::Null, S_OK},
        {"plain, no access", {}, Holds::Point, Fault::NoAccess, Out::Null, S_OK},
        {"plain, query throws", {}, Holds::Point, Fault::AccessThrows, Out::Null, S_OK},
        {"keeps, never set", Keeps(), Holds::Nothing, Fault::None, Out::Caller, S_OK},
        {"keeps, no access", Keeps(), Holds::Point, Fault::NoAccess, Out::Caller, S_OK},
        {"keeps, valued", Keeps(), Holds::Point, Fault::None, Out::Point, S_OK},
        {"E_FAIL without access, no access", EFailWithoutAccess(), Holds::Point, Fault::NoAccess, Out::Null,
         E_FAIL},
        {"E_FAIL without access, never set", EFailWithoutAccess(), Holds::Nothing, Fault::None, Out::Null,
         S_OK},
        {"E_FAIL without access, null key fails", EFailWithoutAccess() | NullKeyFails(), Holds::Point,
         Fault::NullKey, Out::Null, E_FAIL},
        {"E_FAIL unless read, never set", EFailUnlessRead(), Holds::Nothing, Fault::None, Out::Null, E_FAIL},
        {"E_FAIL unless read, valued null", EFailUnlessRead(), Holds::Null, Fault::None, Out::Null, E_FAIL},
        {"E_FAIL unless read, valued", EFailUnlessRead(), Holds::Point, Fault::None, Out::Point, S_OK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        const auto point = Make("WFXPoint");
        // A second point distinct from the stored one, so a handle left alone can be told from one
        // that was filled.
        const auto caller = Make("WFXPoint");
        // A planted null is a state of its own, valued with null, and differs from an attribute
        // that nothing was planted in.
        if (row.holds != Holds::Nothing)
            KVRPlatformTest::PlantObject(feature, "FirstPoint",
                                         row.holds == Holds::Point ? KVRBaseUnknown_var(point) : nullptr);
        Arm(feature, row.fault, "WFXTranslate", "FirstPoint");
        const auto ext = Bind(feature);
        // Counted after planting and binding, so the references held by the store and by this test
        // are already in the number. A read that hands out the point adds one; the other outcomes
        // add none.
        const unsigned long pointRefs = point->RefCount();

        KVRISpecObject_var out = caller;
        EXPECT_EQ(GetFeature(ext.get(), WFX_KEY(Translate, FirstPoint), out, row.marks), row.hr);
        switch (row.out) {
        case Out::Caller:
            EXPECT_EQ(out, caller);
            break;
        case Out::Point:
            EXPECT_EQ(out, point);
            break;
        case Out::Null:
            EXPECT_FALSE(out);
            break;
        }
        // The handle holds the one reference the getter hands out, no more.
        EXPECT_EQ(point->RefCount(), pointRefs + (row.out == Out::Point ? 1 : 0));
    }
}

TEST_F(FrameworkAttrParameterGetterTest, TypedHandleStaysNullForAFeatureWithoutItsInterface)
{
    const auto feature = Make("WFXTranslate");
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    const KVRIKpvParm_var literal = factory->CreateLengthLiteral(12.5, "Length");
    const auto ext = Bind(feature);

    // The handle starts out filled, so the null after the first call proves that it was cleared.
    // The result is still S_OK, because the feature was read and only the cast found no parameter.
    KVRIKpvParm_var out = literal;
    KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(Make("WFXPoint")));
    EXPECT_EQ(GetParameter(ext.get(), WFX_KEY(Translate, Distance), out), S_OK);
    EXPECT_FALSE(out) << "a point is no parameter";

    KVRPlatformTest::PlantObject(feature, "Distance", KVRBaseUnknown_var(literal));
    EXPECT_EQ(GetParameter(ext.get(), WFX_KEY(Translate, Distance), out), S_OK);
    EXPECT_EQ(out, literal);
    EXPECT_EQ(out->GetName().str(), "Length");

    out = literal;
    // Takes the value away again, so there is nothing to read and Keeps() leaves the literal in
    // the handle.
    KVRPlatformTest::PlantUnvalued(feature, "Distance");
    EXPECT_EQ(GetParameter(ext.get(), WFX_KEY(Translate, Distance), out, Keeps()), S_OK);
    EXPECT_EQ(out, literal) << "keeps the caller's handle";
}

TEST_F(FrameworkAttrFeatureSetterTest, MarksTable)
{
    // ValuedNull and Unvalued are kept apart: a null written as it comes still counts as a value,
    // while clearing leaves the attribute with none.
    enum class After { Old, New, ValuedNull, Unvalued };
    struct Row {
        const char* what;
        Marks marks;
        bool nullInput;
        Fault fault;
        HRESULT hr;
        After after;
    };
    // RefusesNull() and ClearsOnNull() matter for null input alone; with a feature both write it
    // like the plain setter. A null key gives E_FAIL with or without NullKeyFails(), since the
    // write itself fails on it.
    const std::vector<Row> rows = {
        {"plain", {}, false, Fault::None, S_OK, After::New},
        {"plain, null written as it comes", {}, true, Fault::None, S_OK, After::ValuedNull},
        {"clears on null", ClearsOnNull(), true, Fault::None, S_OK, After::Unvalued},
        {"clears on null, a feature", ClearsOnNull(), false, Fault::None, S_OK, After::New},
        {"refuses null", RefusesNull(), true, Fault::None, E_FAIL, After::Old},
        {"refuses null, a feature", RefusesNull(), false, Fault::None, S_OK, After::New},
        {"no access", {}, false, Fault::NoAccess, E_FAIL, After::Old},
        {"query throws", {}, false, Fault::AccessThrows, E_FAIL, After::Old},
        {"no attribute set", {}, false, Fault::NoAttrSet, E_FAIL, After::Old},
        {"attribute set query throws", {}, false, Fault::AttrSetThrows, E_FAIL, After::Old},
        {"write's result, refused", {}, false, Fault::RefusedWrites, E_FAIL, After::Old},
        {"write's result, null key", {}, false, Fault::NullKey, E_FAIL, After::Old},
        {"null key fails", NullKeyFails(), false, Fault::NullKey, E_FAIL, After::Old},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const auto feature = Make("WFXTranslate");
        const auto old = Make("WFXPoint");
        const auto point = Make("WFXPoint");
        // Gives the failing rows something to lose. It is planted before the fault is armed, so
        // the fault meets only the call under test.
        KVRPlatformTest::PlantObject(feature, "FirstPoint", KVRBaseUnknown_var(old));
        Arm(feature, row.fault, "WFXTranslate", "FirstPoint");
        const auto ext = Bind(feature);

        const KVRISpecObject_var input = row.nullInput ? nullptr : point;
        EXPECT_EQ(SetFeature(ext.get(), WFX_KEY(Translate, FirstPoint), input, row.marks), row.hr);
        switch (row.after) {
        case After::Old:
            EXPECT_EQ(KVRPlatformTest::Object(feature, "FirstPoint"), old);
            // The held object alone would not reveal the old point being written again, so the
            // write count has to be 0 too. Planting does not add to that count.
            EXPECT_EQ(StoreWrites(), 0);
            break;
        case After::New:
            EXPECT_EQ(KVRPlatformTest::Object(feature, "FirstPoint"), point);
            break;
        case After::ValuedNull:
            EXPECT_EQ(KVRPlatformTest::StateOf(feature, "FirstPoint"), State::ValuedNull);
            break;
        case After::Unvalued:
            EXPECT_EQ(KVRPlatformTest::StateOf(feature, "FirstPoint"), State::Unvalued);
            break;
        }
    }
}

TEST_F(FrameworkAttrFeatureSetterTest, TypedInputIsWrittenAsTheFeatureItIs)
{
    const auto feature = Make("WFXTranslate");
    const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(feature));
    const KVRIKpvParm_var literal = factory->CreateLengthLiteral(4, "Length");
    const auto ext = Bind(feature);

    // The typed handle needs no conversion by the caller, and the store ends up holding the
    // literal itself, not a copy.
    EXPECT_EQ(SetParameter(ext.get(), WFX_KEY(Translate, Distance), literal), S_OK);
    EXPECT_EQ(KVRPlatformTest::Object(feature, "Distance"), literal);
}

// Only the access query runs inside the exception frame; a platform error from the attribute set
// leaves the accessor.
} // namespace

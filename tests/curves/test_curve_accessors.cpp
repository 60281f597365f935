// The plain-accessor curves: the 3D curve offset, the combined curve and the connect curve, each on
// a fresh feature, without attribute access, with stored values and with a null input passed on;
// the connect curve's orientation encoding.

#include "KVRIKpvParm.h"
#include "KVRIWFX3DCurveOffset.h"
#include "KVRIWFXCombine.h"
#include "KVRIWFXConnect.h"
#include "KVRIWFXFactory.h"
#include "KVRModuleFixture.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Inputs a test stores or hands to a getter to see whether it is kept.
struct Inputs {
    KVRISpecObject_var point;
    KVRIWFXDirection_var direction;
    KVRIKpvParm_var literal;
};

// Shared base of the three curve fixtures, with the interface under test as its parameter.
// MakeInputs gives values to store or to pre-fill an out argument with, while Trace and Writes
// work as a pair: Trace starts a clean count and Writes reads it.
template <class I> class CurveAccessorTest : public KVRFeatureFixture<I> {
protected:
    explicit CurveAccessorTest(const char* lateType) : KVRFeatureFixture<I>(lateType) {}
    Inputs MakeInputs()
    {
        // The base class depends on the template parameter, so feature_ and Make are found only
        // through this->.
        const auto factory = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(this->feature_);
        return {this->Make("WFXPoint"), KVRIWFXDirection_var(this->Make("WFXDirection")),
                factory->CreateLengthLiteral(4.0, "L")};
    }
    // The number covers the journal as it stands, so it means something only after Trace has
    // cleared it and switched the store's tracing on.
    int Writes() const { return KVRPlatformTest::JournalCount("store.write"); }
    void Trace()
    {
        // Clearing first drops the entries of the test's own preparation, which would otherwise be
        // counted as writes of the call under test.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
    }
};

class Offset3DTest : public CurveAccessorTest<KVRIWFX3DCurveOffset> {
protected:
    // The base can be named here without its template argument because it is a concrete type. The
    // string is the feature type, and the same name is used later to make one of its keys
    // unresolvable.
    Offset3DTest() : CurveAccessorTest("WFX3DCurveOffset") {}
};
class CombineTest : public CurveAccessorTest<KVRIWFXCombine> {
protected:
    CombineTest() : CurveAccessorTest("WFXCombine") {}
};
class ConnectTest : public CurveAccessorTest<KVRIWFXConnect> {
protected:
    ConnectTest() : CurveAccessorTest("WFXConnect") {}
};

// The six getters split in two groups when nothing can be read: curve and orientation answer S_OK,
// the other four E_FAIL. In both groups the out value is reset, so a caller never gets its old
// handle back.
TEST_F(Offset3DTest, MissingInputsFailExceptCurveAndOrientation)
{
    const Inputs in = MakeInputs();
    for (const bool noAccess : {false, true}) {
        SCOPED_TRACE(noAccess ? "no access" : "fresh");
        KVRPlatformTest::SetNoAttrAccess(feature_, noAccess);
        // Each out value starts as something a reset would change: the handles are filled and the
        // orientation is 2, which is neither TRUE nor FALSE.
        KVRISpecObject_var curve = in.point;
        KVRIWFXDirection_var direction = in.direction;
        KVRIKpvParm_var offset = in.literal, radius = in.literal, tension = in.literal;
        unsigned char orientation = 2;
        EXPECT_EQ(interface_->GetCurve(curve), S_OK);
        EXPECT_EQ(interface_->GetDirection(direction), E_FAIL);
        EXPECT_EQ(interface_->GetOffset(offset), E_FAIL);
        EXPECT_EQ(interface_->GetCornerRadius(radius), E_FAIL);
        EXPECT_EQ(interface_->GetCornerTension(tension), E_FAIL);
        EXPECT_EQ(interface_->GetOrientation(orientation), S_OK);
        EXPECT_FALSE(curve || direction || offset || radius || tension) << "every handle is cleared";
        EXPECT_EQ(orientation, FALSE);
    }
    // The loop ended with access switched off and nothing restores it, which is why these setters
    // fail.
    EXPECT_EQ(interface_->SetCurve(in.point), E_FAIL);
    EXPECT_EQ(interface_->SetCornerRadius(in.literal), E_FAIL);
    EXPECT_EQ(interface_->SetOrientation(TRUE), E_FAIL);
}

TEST_F(Offset3DTest, StoresAsGivenAndReadsBack)
{
    const Inputs in = MakeInputs();
    EXPECT_EQ(interface_->SetCurve(in.point), S_OK);
    EXPECT_EQ(interface_->SetDirection(in.direction), S_OK);
    EXPECT_EQ(interface_->SetCornerTension(in.literal), S_OK);
    EXPECT_EQ(interface_->SetOrientation(TRUE), S_OK);
    KVRISpecObject_var curve;
    KVRIWFXDirection_var direction;
    KVRIKpvParm_var tension;
    unsigned char orientation = FALSE;
    EXPECT_EQ(interface_->GetCurve(curve), S_OK);
    EXPECT_EQ(interface_->GetDirection(direction), S_OK);
    EXPECT_EQ(interface_->GetCornerTension(tension), S_OK);
    EXPECT_EQ(interface_->GetOrientation(orientation), S_OK);
    EXPECT_TRUE(curve == in.point && direction == in.direction && tension == in.literal);
    EXPECT_EQ(orientation, TRUE);

    // A stored feature that is no direction is as good as none.
    KVRPlatformTest::PlantObject(feature_, "Direction", KVRBaseUnknown_var(in.point));
    // The handle still holds the direction read above, so the null on the next line shows that it
    // was cleared along with the failure.
    EXPECT_EQ(interface_->GetDirection(direction), E_FAIL);
    EXPECT_FALSE(direction);

    // Tracing starts only here, so neither the setters above nor the planted point is counted.
    Trace();
    EXPECT_EQ(interface_->SetOrientation(TRUE), S_OK);
    EXPECT_EQ(Writes(), 0) << "the stored flag is not written again";
    // A null is not refused and not ignored: it is written, and the attribute ends as valued with
    // null, a different state from unvalued.
    EXPECT_EQ(interface_->SetOffset(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "Offset"), State::ValuedNull) << "a null parameter is passed on";
    // The refusal covers "Offset" alone, so the failure below comes from that attribute's write.
    KVRPlatformTest::SetRefuseWrites(feature_, "Offset", true);
    EXPECT_EQ(interface_->SetOffset(in.literal), E_FAIL) << "the store's refusal";
    KVRPlatformTest::SetKeyUnresolvable("WFX3DCurveOffset", "Orientation", true);
    // FALSE differs from the stored TRUE, so this call has a change to make and cannot succeed by
    // skipping an equal value.
    EXPECT_EQ(interface_->SetOrientation(FALSE), E_FAIL);
}

// The "always write" in the test's name is about the getters' out arguments: a solution type of 7
// becomes 0 even with nothing stored. The setter behaves otherwise and leaves the store alone when
// the value is already there.
TEST_F(CombineTest, CurvesKeepTheCallersHandleAndSolutionsAlwaysWrite)
{
    const Inputs in = MakeInputs();
    for (const bool noAccess : {false, true}) {
        SCOPED_TRACE(noAccess ? "no access" : "fresh");
        KVRPlatformTest::SetNoAttrAccess(feature_, noAccess);
        KVRISpecObject_var curve1 = in.point, curve2 = in.point;
        KVRIWFXDirection_var direction1 = in.direction;
        int solution = 7, combined = 7;
        EXPECT_EQ(interface_->GetCurve1(curve1), S_OK);
        EXPECT_EQ(interface_->GetCurve2(curve2), S_OK);
        EXPECT_EQ(interface_->GetDirection1(direction1), S_OK);
        EXPECT_EQ(interface_->GetSolutionType(solution), S_OK);
        EXPECT_EQ(interface_->GetSolutionTypeCombine(combined), S_OK);
        // Two rules meet in one interface: an unread curve leaves the caller's handle as it was,
        // while an unread direction sets it to null.
        EXPECT_TRUE(curve1 == in.point && curve2 == in.point);
        EXPECT_FALSE(direction1);
        // Both start at 7, so a getter that left its argument alone would show up in the sum, as
        // 14 if both did.
        EXPECT_EQ(solution + combined, 0);
    }
    EXPECT_EQ(interface_->SetSolutionType(3), E_FAIL) << "no access";
    EXPECT_EQ(interface_->SetCurve1(in.point), E_FAIL);
    // Access was left off by the last round of the loop. It has to come back before the stores
    // below, which expect S_OK.
    KVRPlatformTest::SetNoAttrAccess(feature_, false);

    EXPECT_EQ(interface_->SetCurve2(in.point), S_OK);
    EXPECT_EQ(interface_->SetSolutionTypeCombine(5), S_OK);
    EXPECT_EQ(interface_->SetDirection1(in.direction), S_OK);
    KVRISpecObject_var curve2;
    KVRIWFXDirection_var direction1;
    int combined = 0;
    EXPECT_EQ(interface_->GetCurve2(curve2), S_OK);
    EXPECT_EQ(interface_->GetDirection1(direction1), S_OK);
    EXPECT_EQ(interface_->GetSolutionTypeCombine(combined), S_OK);
    EXPECT_TRUE(curve2 == in.point && direction1 == in.direction);
    EXPECT_EQ(combined, 5);

    Trace();
    // The stored 5 is set once more, which must succeed without a store write.
    EXPECT_EQ(interface_->SetSolutionTypeCombine(5), S_OK);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(interface_->SetDirection2(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "Direction2"), State::ValuedNull);
    KVRPlatformTest::SetRefuseWrites(feature_, "SolutionType", true);
    // The earlier attempt to set this type failed, so nothing is stored yet and the 1 has to be
    // written, which the store refuses.
    EXPECT_EQ(interface_->SetSolutionType(1), E_FAIL);
}

// Only 1 is stored as FALSE; the other values tried become TRUE and read back as -1, so a given 2
// or 0 does not survive the round trip. This is the reverse of the corner, reflect line and
// silhouette, where TRUE stands for +1.
TEST_F(ConnectTest, OrientationIsABooleanWithTrueForMinusOne)
{
    const struct {
        int given;
        bool stored;
        int read;
    } rows[] = {{1, false, 1}, {-1, true, -1}, {0, true, -1}, {2, true, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        // The rows share one feature and build on each other: 1 stores FALSE, -1 turns it to TRUE,
        // and 0 and 2 leave it there.
        EXPECT_EQ(interface_->SetOrientation1(row.given), S_OK);
        EXPECT_EQ(KVRPlatformTest::Integer(feature_, "Orientation1"), row.stored ? 1 : 0);
        int read = 0;
        EXPECT_EQ(interface_->GetOrientation1(read), S_OK);
        EXPECT_EQ(read, row.read);
    }
    Trace();
    // The comparison is made on the encoded boolean, not on the number given: 5 was never passed
    // before, yet it encodes to the TRUE already there.
    EXPECT_EQ(interface_->SetOrientation1(5), S_OK);
    EXPECT_EQ(Writes(), 0) << "TRUE is already stored";

    int read = 0;
    EXPECT_EQ(interface_->GetOrientation2(read), S_OK);
    EXPECT_EQ(read, -1) << "unvalued";
    // With access, this FALSE would read as 1. The -1 expected below therefore shows the default
    // for an attribute that cannot be reached, not the stored value.
    KVRPlatformTest::PlantBoolean(feature_, "Orientation2", false);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    read = 0;
    EXPECT_EQ(interface_->GetOrientation2(read), S_OK);
    EXPECT_EQ(read, -1) << "no access";
    EXPECT_EQ(interface_->SetOrientation2(1), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);
    KVRPlatformTest::SetKeyUnresolvable("WFXConnect", "Orientation2", true);
    // FALSE is still stored and -1 encodes to TRUE, so this is a real change and the missing key
    // has to surface as a failure.
    EXPECT_EQ(interface_->SetOrientation2(-1), E_FAIL);
}

// Getters on an unreadable attribute follow the kind of value: features and the trim flag keep
// what the caller passed, a tension is cleared, and the integers become 0. All of them still
// answer S_OK.
TEST_F(ConnectTest, FreshFeatureKeepsOrDefaultsAndSettersStore)
{
    const Inputs in = MakeInputs();
    for (const bool noAccess : {false, true}) {
        SCOPED_TRACE(noAccess ? "no access" : "fresh");
        KVRPlatformTest::SetNoAttrAccess(feature_, noAccess);
        KVRISpecObject_var curve = in.point, point = in.point, base = in.point;
        KVRIKpvParm_var tension = in.literal;
        // The value 2 is neither TRUE nor FALSE, so finding it afterwards means that the getter
        // did not touch the argument.
        unsigned char trim = 2;
        int continuity = 7, type = 7;
        EXPECT_EQ(interface_->GetCurve1(curve), S_OK);
        EXPECT_EQ(interface_->GetPoint2(point), S_OK);
        EXPECT_EQ(interface_->GetBaseCurve(base), S_OK);
        EXPECT_EQ(interface_->GetTrim(trim), S_OK);
        EXPECT_EQ(interface_->GetTension1(tension), S_OK);
        EXPECT_EQ(interface_->GetContinuity1(continuity), S_OK);
        EXPECT_EQ(interface_->GetConnectType(type), S_OK);
        EXPECT_TRUE(curve == in.point && point == in.point && base == in.point);
        EXPECT_EQ(trim, 2);
        EXPECT_FALSE(tension);
        EXPECT_EQ(continuity + type, 0);
    }
    // Access is still off from the loop's last round, so both setters must fail before it is
    // restored.
    EXPECT_EQ(interface_->SetTension2(in.literal), E_FAIL);
    EXPECT_EQ(interface_->SetContinuity2(1), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(feature_, false);

    EXPECT_EQ(interface_->SetPoint1(in.point), S_OK);
    EXPECT_EQ(interface_->SetTension2(in.literal), S_OK);
    EXPECT_EQ(interface_->SetTrim(TRUE), S_OK);
    EXPECT_EQ(interface_->SetConnectType(3), S_OK);
    KVRISpecObject_var point;
    KVRIKpvParm_var tension;
    unsigned char trim = FALSE;
    int type = 0;
    EXPECT_EQ(interface_->GetPoint1(point), S_OK);
    EXPECT_EQ(interface_->GetTension2(tension), S_OK);
    EXPECT_EQ(interface_->GetTrim(trim), S_OK);
    EXPECT_EQ(interface_->GetConnectType(type), S_OK);
    EXPECT_TRUE(point == in.point && tension == in.literal);
    EXPECT_EQ(trim, TRUE);
    EXPECT_EQ(type, 3);
    // As with the other curves, a null feature is written as a null value rather than rejected.
    EXPECT_EQ(interface_->SetBaseCurve(nullptr), S_OK);
    EXPECT_EQ(StateOf(feature_, "BaseCurve"), State::ValuedNull);
}

} // namespace

// The circle as a whole: the kind switch with its input placement, the axis lines and centre point
// it owns, and the attributes all kinds share.

#include "KVRIKpvParm.h"
#include "KVRIPylInputManager.h"
#include "KVRIWFXCircle.h"
#include "KVRIWFXFactory.h"
#include "KVRJournalEvents.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCircles.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using KVRPlatformTest::Activity;
using KVRPlatformTest::ActivityWrites;
using KVRPlatformTest::Count;
using KVRPlatformTest::Integer;
using KVRPlatformTest::IsDeleted;
using KVRPlatformTest::JournalCount;
using KVRPlatformTest::Object;
using KVRPlatformTest::Owner;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// Entries are copied in the order they were recorded, so a result can be checked by index and
// stays valid after a later ClearJournal.
std::vector<kvr::JournalEntry> EntriesOf(const std::string& service)
{
    std::vector<kvr::JournalEntry> found;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == service) found.push_back(e);
    return found;
}

// Deleted features are left out, so a feature that was made and then removed again counts as 0,
// just like one that was never made.
int LiveFeaturesOf(const KVRPlatformTest::Container_var& container, const std::string& lateType)
{
    int count = 0;
    for (const auto& f : container->Features())
        if (f->GetLateTypeName().str() == lateType && !f->IsDeleted()) ++count;
    return count;
}

// Each test starts with a fresh "WFXCircle" that has no kind yet. Calls under test go through
// circle_, while feature_ is the same object seen from the storage side, for planting attributes
// and checking what was written.
class CircleTest : public KVRModuleFixture {
protected:
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        feature_ = Make("WFXCircle", "Circle.1");
        circle_ = KVRIWFXCircle_var(feature_);
        ASSERT_TRUE(circle_);
    }
    void TearDown() override
    {
        // Both handles are let go before the base class tears down, so the fixture holds no
        // reference to the feature by then.
        circle_ = nullptr;
        feature_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    // PlantReal appends to the list, so the three calls store x, y and z in that order. A zero
    // vector can be built as well and serves as the undefined direction.
    KVRIWFXDirection_var Direction(const std::string& name, double x, double y, double z)
    {
        const KVRISpecObject_var direction = Make("WFXDirection", name);
        KVRPlatformTest::PlantBoolean(direction, "ByComponents", true);
        for (const double c : {x, y, z})
            KVRPlatformTest::PlantReal(direction, "Components", c);
        return KVRIWFXDirection_var(direction);
    }
    // The literal comes from the private factory found through feature_, so this helper needs that
    // service to be switched on.
    KVRIKpvParm_var Angle(double degrees, const char* name)
    {
        return KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(feature_)->CreateAngleLiteral(degrees,
                                                                                                 name);
    }
    // The index is the axis number 1 to 3 and not a place in the "Axes" list. The result code is
    // dropped, so a missing line and a failed call both give null.
    KVRISpecObject_var Axis(int index)
    {
        KVRISpecObject_var axis;
        circle_->GetAxis(index, axis);
        return axis;
    }
    // Reads the stored attribute directly, so a check does not depend on the circle's own methods.
    KVRISpecObject_var TypeObject() { return Object(feature_, "TypeObject"); }

    KVRISpecObject_var feature_;
    KVRIWFXCircle_var circle_;
};

// --- the kind switch ---

struct KindCase {
    int kind;
    const char* lateType;
    const char* first; // attribute positions 1 and 2 of the kind's type object
    const char* second;
};

// Codes 0 to 8 follow each other and 30 stands apart. Its null names tell the test below to set no
// acceptance rules and to expect that no input is placed.
const KindCase kKinds[] = {
    {0, "WFXCircleCtrRad", "Center", "Support"},
    {1, "WFXCircleCtrPt", "Center", "RefPoint"},
    {2, "WFXCircle2PointsRad", "FirstPoint", "SecondPoint"},
    {3, "WFXCircle3Points", "Element1", "Element2"},
    {4, "WFXCircleBitangentRad", "Element1", "Element2"},
    {5, "WFXCircleBitangentPt", "Element1", "Element2"},
    {6, "WFXCircleTritangent", "Element1", "Element2"},
    {7, "WFXCircleCenterTangent", "Element1", "Element2"},
    {8, "WFXCircleCenterAxis", "Pt", "Axis"},
    {30, "WFXCircleExplicit", nullptr, nullptr},
};

// Every kind is entered from another stored kind whose type object owns a plane and a point. The
// test then checks the new type object, where the inputs went, the activity flags and the order of
// all writes.
TEST_F(CircleTest, EveryKindGetsANewTypeObjectAndPlacesTheOldInputs)
{
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        const std::string suffix = std::to_string(c.kind);
        const auto circle = Make("WFXCircle", "Circle" + suffix);
        // Kind 0 starts from a stored 1 and the others from a stored 0, so the switch is a real
        // change in each round.
        const auto old = Make(c.kind == 0 ? "WFXCircleCtrPt" : "WFXCircleCtrRad", "Old" + suffix);
        KVRPlatformTest::PlantInteger(circle, "Type", c.kind == 0 ? 1 : 0);
        KVRPlatformTest::PlantObject(circle, "TypeObject", old);
        // Primed to the other state, so that the switch must write the flag.
        KVRPlatformTest::PlantActivity(circle, "TypeObject", c.kind == 30 ? 1 : 0);
        // The hand-over of the old inputs goes through this manager, and the expected sequence
        // below contains its TransferInputs event.
        KVRPlatformTest::AttachInputManager(circle);
        if (c.first) {
            KVRPlatformTest::AcceptReplacement(container_, c.lateType, c.first, {"WFXPoint"});
            KVRPlatformTest::AcceptReplacement(container_, c.lateType, c.second, {"WFXPlane"});
        }
        const auto plane = Make("WFXPlane", "Plane" + suffix);
        const auto point = Make("WFXPoint", "Point" + suffix);
        // The two inputs sit in different lists of the old type object, so the checks on the moves
        // can tell whether each one keeps its list name.
        ASSERT_EQ(plane->AddComponent("Component", old.get(), "Component"), S_OK);
        ASSERT_EQ(point->AddComponent("_FtrList", old.get(), "_FtrList"), S_OK);
        KVRListValKVRISpecObject_var inputs;
        inputs.Append(plane);
        inputs.Append(point);
        int positions[3] = {-1, -1, -1};

        // The two AddComponent calls of the set-up must not be counted among the moves made by the
        // switch.
        KVRPlatformTest::ClearJournal();
        // Tracing covers this one call, so the attribute writes in the expected sequence come from
        // SetType and not from the planting above.
        KVRPlatformTest::TraceStore(true);
        const HRESULT hr = KVRIWFXCircle_var(circle)->SetType(c.kind, &inputs, positions);
        KVRPlatformTest::TraceStore(false);

        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(Integer(circle, "Type"), c.kind);
        const KVRISpecObject_var made = Object(circle, "TypeObject");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLateTypeName().str(), c.lateType);
        if (c.first) {
            // Entry k belongs to attribute position k + 1 and holds the 1-based number of the
            // input placed there. The point is input 2 and fits position 1, the plane is input 1
            // and fits position 2, hence 2, 1. With two inputs the third entry is not touched and
            // keeps its -1.
            EXPECT_EQ((std::vector<int>(positions, positions + 3)), (std::vector<int>{2, 1, -1}));
            EXPECT_EQ(Owner(point), made) << "aggregated by the new type object";
            EXPECT_EQ(Owner(plane), made);
            const auto moves = EntriesOf("KVRISpecObject::AddComponent");
            ASSERT_EQ(moves.size(), 2u);
            EXPECT_EQ(moves[0].args, (std::vector<std::string>{"Component", "Component"})) << "in list order";
            EXPECT_EQ(moves[1].args, (std::vector<std::string>{"_FtrList", "_FtrList"}));
        } else {
            // Nothing accepts an input here, yet the first two entries are still reset from -1 to
            // 0, which means free.
            EXPECT_EQ((std::vector<int>(positions, positions + 3)), (std::vector<int>{0, 0, -1}));
            EXPECT_EQ(Owner(point), old) << "an unplaced input stays where it was";
        }
        // The type object counts as an active input for the constructed kinds and is switched off
        // for the explicit one.
        EXPECT_EQ(Activity(circle, "TypeObject"), c.kind == 30 ? 0 : 1);
        EXPECT_EQ(Activity(circle, "Type"), 0) << "switched off for every kind";

        // The order matters: the old inputs are handed over before the new type object is stored,
        // and the kind is written after its type object. The datum state comes last, after the
        // explicit kind's reset of axes and direction.
        std::vector<std::string> want = {"TypeObject activity", "Type activity",
                                         "TransferInputs Old" + suffix + " TypeObject", "TypeObject set",
                                         "Type set"};
        if (c.kind == 30) want.insert(want.end(), {"AxisComputation set", "Direction set"});
        want.push_back(c.kind == 30 ? "SetDatum 1" : "SetDatum 0");
        EXPECT_EQ(KVREventsOn(circle.get()), want);
    }
}

// A second SetType with the same kind must leave the type object and the flags alone, but it still
// resets the position array and sets the datum state once.
TEST_F(CircleTest, TheStoredKindIsNoChangeButTheDatumStateIsSetAnyway)
{
    ASSERT_EQ(circle_->SetType(3, nullptr, nullptr), S_OK);
    const KVRISpecObject_var first = TypeObject();
    // The first switch may have written flags already, so the later check compares against this
    // total and not against zero.
    const int flagWrites = ActivityWrites(feature_, "TypeObject") + ActivityWrites(feature_, "Type");
    KVRPlatformTest::ClearJournal();

    KVRListValKVRISpecObject_var inputs;
    inputs.Append(Make("WFXPoint"));
    inputs.Append(Make("WFXPoint"));
    int positions[2] = {5, 5};
    EXPECT_EQ(circle_->SetType(3, &inputs, positions), S_OK);
    EXPECT_EQ(positions[0], 0) << "the array is reset before anything else";
    EXPECT_EQ(positions[1], 0);
    EXPECT_EQ(TypeObject(), first);
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateCircleTypeObject"), 0);
    EXPECT_EQ(ActivityWrites(feature_, "TypeObject") + ActivityWrites(feature_, "Type"), flagWrites);
    ASSERT_EQ(EntriesOf("KVRPylDatumServices::SetDatum").size(), 1u);

    // Back to an earlier kind is a real change: a new type object again.
    ASSERT_EQ(circle_->SetType(0, nullptr, nullptr), S_OK);
    // Kept so that the last type object can be compared with both earlier ones: returning to kind
    // 3 makes a new object and does not bring the first one back.
    const KVRISpecObject_var second = TypeObject();
    ASSERT_EQ(circle_->SetType(3, nullptr, nullptr), S_OK);
    EXPECT_FALSE(TypeObject() == first);
    EXPECT_FALSE(TypeObject() == second);
}

// A kind that was never written must not pass for a stored 0. Otherwise SetType(0) on a new circle
// would be taken for no change and leave it without a type object.
TEST_F(CircleTest, AnUnvaluedKindCountsAsAChangeForKindZeroToo)
{
    EXPECT_EQ(circle_->SetType(0, nullptr, nullptr), S_OK);
    ASSERT_TRUE(TypeObject());
    EXPECT_EQ(TypeObject()->GetLateTypeName().str(), "WFXCircleCtrRad");
    EXPECT_EQ(Integer(feature_, "Type"), 0);
    EXPECT_EQ(ActivityWrites(feature_, "TypeObject"), 0) << "already in force";
}

// Inputs are taken in list order, and each gets the lowest free position that accepts its type,
// looking no further than the number of inputs. The array is indexed by position and holds input
// numbers, with 0 for a free position.
TEST_F(CircleTest, InputsTakeTheFirstFreeAcceptingPositionAmongTheFirstN)
{
    // Attribute positions of "WFXCircle3Points": 1 Element1, 2 Element2, 3 Element3, 4 Support.
    using Accept = std::pair<const char*, const char*>;
    // In the null case the first input is skipped and the second lands on position 1, so the first
    // entry reads 2 and the result is 2, 0. In the last case two inputs allow positions 1 and 2
    // alone, so the rules for Element3 and Support are not reached and both entries stay 0.
    const struct {
        const char* what;
        std::vector<const char*> inputs; // late types, null for a null entry
        std::vector<Accept> accepted;
        std::vector<int> positions;
    } cases[] = {
        {"first in list order wins",
         {"WFXPoint", "WFXPoint"},
         {{"Element1", "WFXPoint"}, {"Element2", "WFXPoint"}},
         {1, 2}},
        {"no other free position", {"WFXPoint", "WFXPoint"}, {{"Element1", "WFXPoint"}}, {1, 0}},
        {"a null entry takes none", {nullptr, "WFXPoint"}, {{"Element1", "WFXPoint"}}, {2, 0}},
        {"each to its own",
         {"WFXLine", "WFXPoint"},
         {{"Element1", "WFXPoint"}, {"Element2", "WFXLine"}},
         {2, 1}},
        {"only the first n positions",
         {"WFXPoint", "WFXLine"},
         {{"Element3", "WFXPoint"}, {"Support", "WFXLine"}},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Acceptance rules belong to a container, so a new one per case keeps the rules of earlier
        // cases out.
        const auto container = KVRPlatformTest::CreateContainer();
        for (const auto& [attribute, lateType] : c.accepted)
            KVRPlatformTest::AcceptReplacement(container, "WFXCircle3Points", attribute, {lateType});
        KVRListValKVRISpecObject_var inputs;
        for (const char* lateType : c.inputs)
            inputs.Append(lateType ? KVRPlatformTest::CreateFeature(container, lateType) : nullptr);
        // Entries past the inputs look free but are neither examined nor written.
        int positions[4] = {-1, -1, 0, 0};
        const KVRIWFXCircle_var circle(KVRPlatformTest::CreateFeature(container, "WFXCircle"));
        EXPECT_EQ(circle->SetType(3, &inputs, positions), S_OK);
        std::vector<int> want = c.positions;
        // The padding adds the expected zeros for the two entries past the inputs, which start at
        // 0 and have to stay that way.
        want.resize(4, 0);
        EXPECT_EQ(std::vector<int>(positions, positions + 4), want);
    }
}

// The new type object has to exist before anything of the old kind is given up. When none is made,
// the kind, type object, flags, input owner and old inputs are all as before; the position array
// alone has been reset.
TEST_F(CircleTest, AFactoryThatMakesNoTypeObjectLeavesTheOldKindWhole)
{
    const auto old = Make("WFXCircleCtrRad", "Old.1");
    KVRPlatformTest::PlantInteger(feature_, "Type", 0);
    KVRPlatformTest::PlantObject(feature_, "TypeObject", old);
    // The flag starts switched off, so a switch to kind 3 that got as far as the flags would have
    // to write it and raise the count checked below.
    KVRPlatformTest::PlantActivity(feature_, "TypeObject", 0);
    KVRPlatformTest::AttachInputManager(feature_);
    KVRPlatformTest::AcceptReplacement(container_, "WFXCircle3Points", "Element1", {"WFXPoint"});
    const auto point = Make("WFXPoint");
    ASSERT_EQ(point->AddComponent("_FtrList", old.get(), "_FtrList"), S_OK);
    // Asserted because the test would prove nothing if the fault were not in place.
    ASSERT_TRUE(kvr::SetCreatorMakesNone(container_.get(), "CreateCircleTypeObject", true));
    const int flagWrites = ActivityWrites(feature_, "TypeObject") + ActivityWrites(feature_, "Type");

    KVRListValKVRISpecObject_var inputs;
    inputs.Append(point);
    int positions[1] = {-1};
    EXPECT_EQ(circle_->SetType(3, &inputs, positions), E_FAIL);
    EXPECT_EQ(Integer(feature_, "Type"), 0);
    EXPECT_EQ(TypeObject(), old);
    EXPECT_EQ(ActivityWrites(feature_, "TypeObject") + ActivityWrites(feature_, "Type"), flagWrites);
    EXPECT_EQ(Owner(point), old) << "the input is not moved";
    EXPECT_EQ(JournalCount("KVRIPylInputManager::TransferInputs"), 0) << "the old inputs are not handed over";
    EXPECT_EQ(positions[0], 0);
}

// The explicit kind's clean-up and the datum state do not wait for a successful creation.
// SetType(30) reports E_FAIL and keeps the old kind and type object, but the axis line is gone,
// axis computation is off and the datum was set to 1.
TEST_F(CircleTest, WithoutAPrivateFactoryTheExplicitResetAndTheDatumStillHappen)
{
    ASSERT_EQ(circle_->SetType(0, nullptr, nullptr), S_OK);
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    // The handle is taken before the switch, because afterwards the line can no longer be reached
    // through the circle.
    const KVRISpecObject_var axis3 = Axis(3);
    ASSERT_TRUE(axis3);
    const KVRISpecObject_var typeObject = TypeObject();
    KVRPlatformTest::SetServiceOff(container_, IID_KVRIWFXPrivateFactory, true);
    KVRPlatformTest::ClearJournal();

    EXPECT_EQ(circle_->SetType(30, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(Integer(feature_, "Type"), 0);
    EXPECT_EQ(TypeObject(), typeObject);
    EXPECT_TRUE(IsDeleted(axis3));
    // Starts with the opposite of the expected answer, so a getter that wrote nothing would be
    // noticed.
    unsigned char on = TRUE;
    circle_->GetAxisComputation(on);
    EXPECT_FALSE(on);
    ASSERT_EQ(EntriesOf("KVRPylDatumServices::SetDatum").size(), 1u);
    EXPECT_EQ(EntriesOf("KVRPylDatumServices::SetDatum")[0].args, std::vector<std::string>{"1"});
}

// The refusal comes before any effect: the kind stays unvalued, no type object is requested and
// not even the datum state is set. Only a list with entries needs the array, since there would be
// nowhere to report their positions.
TEST_F(CircleTest, InputsWithoutAPositionArrayAreRefusedUntouched)
{
    KVRListValKVRISpecObject_var inputs;
    inputs.Append(Make("WFXPoint"));
    EXPECT_EQ(circle_->SetType(3, &inputs, nullptr), E_INVALIDARG);
    EXPECT_EQ(StateOf(feature_, "Type"), State::Unvalued);
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateCircleTypeObject"), 0);
    EXPECT_EQ(JournalCount("KVRPylDatumServices::SetDatum"), 0);

    KVRListValKVRISpecObject_var none;
    EXPECT_EQ(circle_->SetType(3, &none, nullptr), S_OK) << "an empty list needs no array";
}

TEST_F(CircleTest, WithoutAttributeAccessTheKindSwitchFailsAndSetsNothing)
{
    // Kind 30 is the telling choice here: its reset and datum call survive a missing factory, but
    // without attribute access even those must not run.
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(circle_->SetType(30, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateCircleTypeObject"), 0);
    EXPECT_EQ(JournalCount("KVRPylDatumServices::SetDatum"), 0);
}

// The explicit kind treats what the circle owns in three ways: axis lines and direction are
// removed, angles stay stored but are disabled, and the centre point with its flag is left alone.
TEST_F(CircleTest, TheExplicitKindDropsAxesDirectionAndAnglesAndKeepsTheCentre)
{
    ASSERT_EQ(circle_->SetType(0, nullptr, nullptr), S_OK);
    const KVRIKpvParm_var start = Angle(10.0, "Start"), end = Angle(80.0, "End");
    ASSERT_EQ(circle_->SetAngles(start, end), S_OK);
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    ASSERT_EQ(circle_->SetDirection(Direction("Dir.1", 0, 0, 1)), S_OK);
    ASSERT_EQ(circle_->SetCenterComputation(TRUE), S_OK);
    // Collected before the switch, since the "Axes" list is empty afterwards and the deleted lines
    // could not be asked for.
    const KVRISpecObject_var axes[] = {Axis(1), Axis(2), Axis(3)};
    KVRISpecObject_var center;
    circle_->GetComputedCenter(center);
    ASSERT_TRUE(center);

    EXPECT_EQ(circle_->SetType(30, nullptr, nullptr), S_OK);
    for (const auto& axis : axes)
        EXPECT_TRUE(IsDeleted(axis));
    EXPECT_EQ(Count(feature_, "Axes"), 0);
    unsigned char flag = TRUE;
    circle_->GetAxisComputation(flag);
    EXPECT_FALSE(flag);
    KVRIWFXDirection_var direction;
    circle_->GetDirection(direction);
    EXPECT_FALSE(direction);
    EXPECT_FALSE(start->IsEnabled());
    EXPECT_FALSE(end->IsEnabled());
    KVRIKpvParm_var keptStart, keptEnd;
    circle_->GetAngles(keptStart, keptEnd);
    EXPECT_TRUE(keptStart == start) << "switched off, not removed";
    EXPECT_TRUE(keptEnd == end);
    // The flag is false from the axis check above, so a true value here must have been written by
    // this getter.
    circle_->GetCenterComputation(flag);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(IsDeleted(center));
    EXPECT_EQ(TypeObject()->GetLateTypeName().str(), "WFXCircleExplicit");
    EXPECT_EQ(Activity(feature_, "TypeObject"), 0);
}

// A circle interface planted on the feature that records what the kind switch asks of it.
template <class... Args> HRESULT Refuse(const Args&...) { return E_NOTIMPL; }
// The interface's method list is expanded with this macro, so each method becomes an override that
// returns E_NOTIMPL. The parameter and argument lists arrive with their own parentheses, which is
// why "Refuse args" forms a call.
#define WFX_TEST_REFUSE(R, name, params, args)                                                               \
    R name params override { return Refuse args; }
class RefusingCircle : public KVRIWFXCircle {
protected:
    // Answers for the circle interface and the base interface alone; a query for another one gets
    // null.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXCircle || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

public:
    KVRIWFXCircle_METHODS(WFX_TEST_REFUSE)
};
#undef WFX_TEST_REFUSE

// Overrides just the three methods the explicit reset is expected to use and notes each call in
// order. The other methods keep the refusing answer.
class RecordingCircle final : public RefusingCircle {
public:
    HRESULT GetAngles(KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd) override
    {
        calls.push_back("GetAngles");
        oStart = start;
        oEnd = end;
        return S_OK;
    }
    HRESULT SetAxisComputation(unsigned char on) override
    {
        // The unsigned char is promoted to int, so the entry holds the digit "0" and not a
        // character with code 0.
        calls.push_back("SetAxisComputation " + std::to_string(on));
        return S_OK;
    }
    HRESULT SetDirection(KVRIWFXDirection_var direction) override
    {
        calls.push_back(direction ? "SetDirection given" : "SetDirection null");
        return S_OK;
    }
    // Both are null until a test sets them, so GetAngles can hand out a single angle.
    KVRIKpvParm_var start, end;
    std::vector<std::string> calls;
};

TEST_F(CircleTest, TheExplicitResetGoesThroughTheCirclesOwnInterfaceInOrder)
{
    auto* recorder = new RecordingCircle();
    // This handle keeps the recorder alive, so the plain pointer can be read after the switch.
    const KVRBaseUnknown_var keep = KVRBaseUnknown_var::Adopt(recorder);
    recorder->start = Angle(0.0, "Start");
    // circle_ was obtained in SetUp and still leads to the real implementation. A query made from
    // now on finds the recorder, so calls that SetType makes through the interface show up there.
    KVRPlatformTest::AttachFacet(feature_, IID_KVRIWFXCircle, keep);

    EXPECT_EQ(circle_->SetType(30, nullptr, nullptr), S_OK);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"GetAngles", "SetAxisComputation 0", "SetDirection null"}));
    // Only the start angle was set and the end is null, so the reset has to test each angle for
    // itself.
    EXPECT_FALSE(recorder->start->IsEnabled()) << "a single angle found is switched off too";
}

// --- axis lines and centre point ---

TEST_F(CircleTest, AxisLinesFollowTheFlagAndTheDirection)
{
    // Without a direction only axis 3 can be made, so the list has one entry and axes 1 and 2 read
    // null.
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Axes"), 1);
    const KVRISpecObject_var axis3 = Axis(3);
    ASSERT_TRUE(axis3);
    EXPECT_EQ(Integer(axis3, "Type"), 3);
    EXPECT_EQ(Object(feature_, "Axes", 1), axis3);
    EXPECT_FALSE(Axis(1));
    EXPECT_FALSE(Axis(2));
    EXPECT_EQ(Activity(axis3, "Element"), 0);
    EXPECT_EQ(Owner(axis3), feature_);
    ASSERT_EQ(EntriesOf("KVRPylUtilitiesServices::SendIAppend").size(), 1u);
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    // The journal has not been cleared since the test began, so a count of 1 covers both calls
    // with TRUE.
    EXPECT_EQ(JournalCount("KVRIWFXFactory::CreateAxisLine"), 1) << "a present line is not made again";

    KVRPlatformTest::ClearJournal();
    ASSERT_EQ(circle_->SetDirection(Direction("Dir.1", 1, 0, 0)), S_OK);
    const auto made = EntriesOf("KVRIWFXFactory::CreateAxisLine");
    // With the flag on, a direction adds axis 2 and then axis 1. Appended after axis 3, they end
    // up at list positions 2 and 3, so a place in the list says nothing about the axis number;
    // that is read from each line's "Type".
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].args, (std::vector<std::string>{"Circle.1", "2", "Dir.1"}));
    EXPECT_EQ(made[1].args, (std::vector<std::string>{"Circle.1", "1", "Dir.1"}));
    const KVRISpecObject_var axis1 = Axis(1), axis2 = Axis(2);
    EXPECT_EQ(Object(feature_, "Axes", 2), axis2);
    EXPECT_EQ(Object(feature_, "Axes", 3), axis1);
    EXPECT_EQ(Integer(axis2, "Type"), 2);
    EXPECT_EQ(Integer(axis1, "Type"), 1);
    EXPECT_EQ(Axis(3), axis3) << "existing lines stay";

    EXPECT_EQ(circle_->SetDirection(nullptr), S_OK);
    EXPECT_TRUE(IsDeleted(axis1));
    EXPECT_TRUE(IsDeleted(axis2));
    EXPECT_FALSE(IsDeleted(axis3)) << "axis 3 is not the direction's business";
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Axes"), 1);
    // Clearing the direction leaves the attribute valued with null, which is not the same state as
    // one that was never written.
    EXPECT_EQ(StateOf(feature_, "Direction"), State::ValuedNull);

    EXPECT_EQ(circle_->SetAxisComputation(FALSE), S_OK);
    EXPECT_TRUE(IsDeleted(axis3));
    EXPECT_EQ(Count(feature_, "Axes"), 0);
}

// Here the direction comes first and the flag second. The direction is merely stored while the
// flag is off, and turning the flag on then makes all three lines in one go.
TEST_F(CircleTest, AllThreeLinesComeAndGoTogetherWithADefinedDirection)
{
    // Stored while axis computation is off: no line yet.
    ASSERT_EQ(circle_->SetDirection(Direction("Dir.1", 0, 1, 0)), S_OK);
    EXPECT_EQ(JournalCount("KVRIWFXFactory::CreateAxisLine"), 0);

    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    const auto made = EntriesOf("KVRIWFXFactory::CreateAxisLine");
    ASSERT_EQ(made.size(), 3u);
    // The axis number 3 - i runs 3, 2, 1 over the three entries. The last argument is null because
    // the flag's path passes no direction, while SetDirection passes the one it was given.
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].args, (std::vector<std::string>{"Circle.1", std::to_string(3 - i), "null"}));
    const KVRISpecObject_var axes[] = {Axis(1), Axis(2), Axis(3)};

    // Removed from the last position down; any other order would miss one.
    EXPECT_EQ(circle_->SetAxisComputation(FALSE), S_OK);
    for (const auto& axis : axes)
        EXPECT_TRUE(IsDeleted(axis));
    EXPECT_EQ(Count(feature_, "Axes"), 0);
}

// A zero vector gives no orientation for axes 1 and 2. The setter still succeeds, and the single
// line and creation call counted here are axis 3 from the flag.
TEST_F(CircleTest, AnUndefinedDirectionMakesNoDirectedLines)
{
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    EXPECT_EQ(circle_->SetDirection(Direction("Zero", 0, 0, 0)), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Axes"), 1);
    EXPECT_EQ(JournalCount("KVRIWFXFactory::CreateAxisLine"), 1);
}

TEST_F(CircleTest, TheCentrePointIsMadeOnceAndDeletedWithTheFlag)
{
    // The output starts with an unrelated point, so the null below shows that the getter cleared
    // it.
    KVRISpecObject_var center = Make("WFXPoint");
    EXPECT_EQ(circle_->GetComputedCenter(center), S_OK);
    EXPECT_FALSE(center) << "cleared without a centre";

    ASSERT_EQ(circle_->SetCenterComputation(TRUE), S_OK);
    circle_->GetComputedCenter(center);
    ASSERT_TRUE(center);
    EXPECT_EQ(Owner(center), feature_);
    EXPECT_EQ(Activity(Object(center, "TypeObject"), "Curve"), 0);
    EXPECT_EQ(EntriesOf("KVRPylUtilitiesServices::SendIAppend").at(0).args,
              std::vector<std::string>{center->GetFeatureName().str()});
    ASSERT_EQ(circle_->SetCenterComputation(TRUE), S_OK);
    // The count spans both calls with TRUE: the second finds the existing centre and makes no
    // other.
    EXPECT_EQ(JournalCount("KVRIWFXFactory::CreatePointCenter"), 1);

    EXPECT_EQ(circle_->SetCenterComputation(FALSE), S_OK);
    EXPECT_TRUE(IsDeleted(center));
    // Unlike a cleared direction, the centre attribute goes back to unvalued when the point is
    // deleted.
    EXPECT_EQ(StateOf(feature_, "ComputedCenter"), State::Unvalued);
    unsigned char flag = TRUE;
    circle_->GetCenterComputation(flag);
    EXPECT_FALSE(flag);

    // circle_ is already held, so the method still runs; what fails is its own query for the
    // circle interface on the feature.
    KVRPlatformTest::SetQueryFault(feature_, IID_KVRIWFXCircle, kvr::QueryFault::Null);
    EXPECT_EQ(circle_->GetComputedCenter(center), E_FAIL) << "a feature that is no circle has no centre";
}

// A made feature the circle cannot hold is removed again, and the setter reports the failure with
// its flag unwritten.
TEST_F(CircleTest, OwnedFeaturesThatCannotBeStoredAreRemovedAgain)
{
    // The first two rows let the creator work and refuse to store the result, so the made feature
    // must be deleted again. The last two make the creator return nothing. Both have to end alike:
    // E_FAIL, no live feature, no append event and no flag.
    const struct {
        const char* refused;
        const char* creator;
        const char* lateType;
        const char* flag;
        HRESULT (KVRIWFXCircle::*setter)(unsigned char);
    } cases[] = {
        {"Axes", nullptr, "WFXAxisLine", "AxisComputation", &KVRIWFXCircle::SetAxisComputation},
        {"ComputedCenter", nullptr, "WFXPoint", "CenterComputation", &KVRIWFXCircle::SetCenterComputation},
        {nullptr, "CreateAxisLine", "WFXAxisLine", "AxisComputation", &KVRIWFXCircle::SetAxisComputation},
        {nullptr, "CreatePointCenter", "WFXPoint", "CenterComputation", &KVRIWFXCircle::SetCenterComputation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        const auto container = KVRPlatformTest::CreateContainer();
        const auto feature = KVRPlatformTest::CreateFeature(container, "WFXCircle");
        if (c.refused) KVRPlatformTest::SetRefuseWrites(feature, c.refused, true);
        if (c.creator) kvr::SetCreatorMakesNone(container.get(), c.creator, true);
        KVRPlatformTest::ClearJournal();
        // The setter is picked by a member pointer, which needs the plain interface pointer on its
        // left and the outer parentheses before the call.
        EXPECT_EQ((KVRIWFXCircle_var(feature).get()->*c.setter)(TRUE), E_FAIL);
        EXPECT_EQ(LiveFeaturesOf(container, c.lateType), 0);
        EXPECT_EQ(JournalCount("KVRPylUtilitiesServices::SendIAppend"), 0);
        // An unvalued flag shows that it is written after the owned feature has been stored;
        // written earlier, it would claim a line or point that does not exist.
        EXPECT_EQ(StateOf(feature, c.flag), State::Unvalued);
    }
}

// --- shared attributes ---

TEST_F(CircleTest, LimitsReadTwoForWhatTheyDoNotKnow)
{
    // An unvalued attribute reads 0, and the stored values 0, 1 and 3 read as themselves. Anything
    // outside 0 to 3 reads 2, as the rows with 5 and -1 show.
    const struct {
        bool valued;
        int stored;
        int read;
    } cases[] = {{false, 0, 0}, {true, 0, 0}, {true, 1, 1}, {true, 3, 3}, {true, 5, 2}, {true, -1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.valued)
            KVRPlatformTest::PlantInteger(feature_, "Limits", c.stored);
        else
            KVRPlatformTest::PlantUnvalued(feature_, "Limits");
        int limits = -7;
        EXPECT_EQ(circle_->GetLimits(limits), S_OK);
        EXPECT_EQ(limits, c.read);
    }
    KVRPlatformTest::PlantInteger(feature_, "Type", 30);
    int limits = -7;
    // The call fails but still writes its output: -7 becomes 2.
    EXPECT_EQ(circle_->GetLimits(limits), E_FAIL);
    EXPECT_EQ(limits, 2) << "an explicit circle has no limits mode";

    // Writing treats unknown values differently from reading: -1 and 4 are stored as 0, whereas a
    // bad value already in storage reads as 2.
    for (const auto& [given, stored] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {2, 2}}) {
        EXPECT_EQ(circle_->SetLimits(given), S_OK);
        EXPECT_EQ(Integer(feature_, "Limits"), stored);
    }
}

TEST_F(CircleTest, CenterMathReadsItsValuesOnlyWhenTheListIsLongEnough)
{
    // The list holds the centre in values 1 to 3, the radius in value 4 and the normal in values 5
    // to 7. With three values stored the centre can be read, but the radius fails and leaves r at
    // -1.
    double x = -1, y = -1, z = -1, r = -1;
    for (const double v : {1.0, 2.0, 3.0})
        KVRPlatformTest::PlantReal(feature_, "CenterMath", v);
    EXPECT_EQ(circle_->GetCenterMath(x, y, z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(circle_->GetCenterMathRadius(r), E_FAIL);
    EXPECT_EQ(r, -1);

    // The normal is returned with length 1: 3, 4, 0 has length 5 and gives 0.6, 0.8, 0. A zero
    // vector falls back to 1, 0, 0. With 5, 1, 1 the list has only six values, so the call fails
    // and the outputs keep their -1.
    const struct {
        std::vector<double> stored; // values 4 to 7
        HRESULT hr;
        std::vector<double> normal;
    } cases[] = {
        {{5, 0, 0, 2}, S_OK, {0, 0, 1}},
        {{5, 0, 0, 0}, S_OK, {1, 0, 0}},
        {{5, 3, 4, 0}, S_OK, {0.6, 0.8, 0}},
        {{5, 1, 1}, E_FAIL, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        // Planting a real appends to the list, so it has to be emptied first or the values of the
        // case before would still lead.
        KVRPlatformTest::PlantEmptyList(feature_, "CenterMath");
        for (const double v : {1.0, 2.0, 3.0})
            KVRPlatformTest::PlantReal(feature_, "CenterMath", v);
        for (const double v : c.stored)
            KVRPlatformTest::PlantReal(feature_, "CenterMath", v);
        x = y = z = -1;
        EXPECT_EQ(circle_->GetCenterMathNormal(x, y, z), c.hr);
        EXPECT_NEAR(x, c.normal[0], 1e-15);
        EXPECT_NEAR(y, c.normal[1], 1e-15);
        EXPECT_NEAR(z, c.normal[2], 1e-15);
    }
    // The last case left six values in the list: too few for the normal, but enough for the radius
    // in fourth place.
    EXPECT_EQ(circle_->GetCenterMathRadius(r), S_OK);
    EXPECT_EQ(r, 5);
}

// SetAngles takes two angles or two nulls. A half pair is refused before anything is stored, so
// the attribute is still unvalued after both attempts.
TEST_F(CircleTest, AnglesGoInPairs)
{
    const KVRIKpvParm_var start = Angle(0.0, "Start"), end = Angle(90.0, "End");
    EXPECT_EQ(circle_->SetAngles(start, nullptr), E_FAIL);
    EXPECT_EQ(circle_->SetAngles(nullptr, end), E_FAIL);
    EXPECT_EQ(StateOf(feature_, "Angle"), State::Unvalued);

    EXPECT_EQ(circle_->SetAngles(start, end), S_OK);
    KVRIKpvParm_var a, b;
    EXPECT_EQ(circle_->GetAngles(a, b), S_OK);
    EXPECT_TRUE(a == start);
    EXPECT_TRUE(b == end);

    EXPECT_EQ(circle_->SetAngles(nullptr, nullptr), S_OK);
    // Clearing keeps two null entries in the list, so start and end keep their places for the next
    // write.
    EXPECT_EQ(Count(feature_, "Angle"), 2) << "both cleared in place";
    EXPECT_EQ(circle_->GetAngles(a, b), S_OK);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // A single angle stored is no pair: neither is read.
    KVRPlatformTest::PlantEmptyList(feature_, "Angle");
    KVRPlatformTest::PlantObject(feature_, "Angle", start);
    // Given another parameter first, so the null read below shows that the getter cleared it and
    // did not just leave it alone.
    a = end;
    EXPECT_EQ(circle_->GetAngles(a, b), S_OK);
    EXPECT_FALSE(a);
}

// Indices 0 and 4 lie just outside the range and fail. A valid index without a line is no error:
// it succeeds and reads null.
TEST_F(CircleTest, AxisIndicesOutsideOneToThreeFail)
{
    for (const int index : {0, 4}) {
        KVRISpecObject_var axis = Make("WFXAxisLine");
        EXPECT_EQ(circle_->GetAxis(index, axis), E_FAIL);
    }
    KVRISpecObject_var axis;
    EXPECT_EQ(circle_->GetAxis(1, axis), S_OK) << "an empty list reads null";
}

TEST_F(CircleTest, WithoutAttributeAccessSettersFailAndGettersAnswerTheirDefaults)
{
    // The stored 3 differs from the default, so the 0 read below shows that GetLimits answered
    // without reaching storage.
    KVRPlatformTest::PlantInteger(feature_, "Limits", 3);
    KVRPlatformTest::SetNoAttrAccess(feature_, true);
    EXPECT_EQ(circle_->SetLimits(1), E_FAIL);
    EXPECT_EQ(circle_->SetAxisComputation(FALSE), E_FAIL);
    EXPECT_EQ(circle_->SetCenterComputation(FALSE), E_FAIL);
    EXPECT_EQ(circle_->SetDirection(nullptr), E_FAIL);
    EXPECT_EQ(circle_->SetAngles(nullptr, nullptr), E_FAIL);

    // The two getters treat the same 42 differently: GetType leaves the caller's value in place,
    // while GetLimits overwrites it with its default 0.
    int type = 42, limits = 42;
    EXPECT_EQ(circle_->GetType(type), S_OK);
    EXPECT_EQ(type, 42) << "the caller's value is kept";
    EXPECT_EQ(circle_->GetLimits(limits), S_OK);
    EXPECT_EQ(limits, 0);
    double x = 0, y = 0, z = 0;
    EXPECT_EQ(circle_->GetCenterMath(x, y, z), E_FAIL);
    KVRISpecObject_var center, axis;
    EXPECT_EQ(circle_->GetComputedCenter(center), E_FAIL);
    EXPECT_EQ(circle_->GetAxis(1, axis), E_FAIL);

    // A line made while the circle cannot hold it is not left behind.
    EXPECT_EQ(circle_->SetAxisComputation(TRUE), E_FAIL);
    EXPECT_EQ(LiveFeaturesOf(container_, "WFXAxisLine"), 0);
}

// Every platform call of the circle's methods stays inside: a query or an attribute set that raises
// counts as no answer, and a kind switch is never left half done.
TEST_F(CircleTest, PlatformErrorsOfItsQueriesStayInside)
{
    // Each fault is armed on a circle that already has kind 3 and a centre point, so the calls
    // that follow also reach the paths that remove existing objects.
    const struct {
        const char* what;
        std::function<void(const KVRISpecObject_var&)> arm;
    } faults[] = {
        {"access query throws", [](const auto& f) { KVRPlatformTest::SetAttrAccessThrows(f, true); }},
        {"attribute set query throws", [](const auto& f) { KVRPlatformTest::SetAttrSetThrows(f, true); }},
        {"input manager query throws",
         [](const auto& f) {
             KVRPlatformTest::SetQueryFault(f, IID_KVRIPylInputManager, kvr::QueryFault::Throw);
         }},
        {"circle interface query throws",
         [](const auto& f) { KVRPlatformTest::SetQueryFault(f, IID_KVRIWFXCircle, kvr::QueryFault::Throw); }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        const KVRISpecObject_var feature = Make("WFXCircle", "Faulty.1");
        KVRPlatformTest::AttachInputManager(feature);
        // Taken before the fault is armed, because with the last fault this conversion would
        // itself raise.
        const KVRIWFXCircle_var circle(feature);
        ASSERT_EQ(circle->SetType(3, nullptr, nullptr), S_OK);
        ASSERT_EQ(circle->SetCenterComputation(TRUE), S_OK);
        fault.arm(feature);

        // Only the absence of an exception is checked; whether a call succeeds may differ from
        // fault to fault.
        EXPECT_NO_THROW(circle->SetType(4, nullptr, nullptr));
        EXPECT_NO_THROW(circle->SetType(30, nullptr, nullptr));
        EXPECT_NO_THROW(circle->SetDirection(Direction("D", 1, 0, 0)));
        EXPECT_NO_THROW(circle->SetAxisComputation(TRUE));
        EXPECT_NO_THROW(circle->SetAxisComputation(FALSE));
        EXPECT_NO_THROW(circle->SetCenterComputation(FALSE));
        KVRISpecObject_var center;
        EXPECT_NO_THROW(circle->GetComputedCenter(center));
        // A switch went all the way or not at all: the stored kind names its type object's late type.
        const int kind = Integer(feature, "Type");
        const KVRISpecObject_var typeObject = Object(feature, "TypeObject");
        ASSERT_TRUE(typeObject);
        // Kind 3 means neither switch went through and 4 that only the first did; any other stored
        // kind must come with the explicit type object.
        EXPECT_EQ(typeObject->GetLateTypeName().str(), kind == 3   ? "WFXCircle3Points"
                                                       : kind == 4 ? "WFXCircleBitangentRad"
                                                                   : "WFXCircleExplicit");
    }
}

// A direction whose own reads raise counts as undefined: no axis line for it, and no error out.
TEST_F(CircleTest, ARaisingDirectionCountsAsUndefined)
{
    // The vector itself is usable, so the missing lines below are due to the raising reads and not
    // to a zero length as in the earlier test.
    const KVRIWFXDirection_var direction = Direction("D", 1, 0, 0);
    KVRPlatformTest::SetAttrAccessThrows(KVRISpecObject_var(direction), true);
    ASSERT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    EXPECT_EQ(circle_->SetDirection(direction), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Axes"), 1) << "axis 3 alone";
    // Switching the flag off and on again covers the other path, where the direction is read back
    // from the circle and not passed in.
    EXPECT_EQ(circle_->SetAxisComputation(FALSE), S_OK);
    EXPECT_EQ(circle_->SetAxisComputation(TRUE), S_OK);
    EXPECT_EQ(KVRPlatformTest::Count(feature_, "Axes"), 1);

    // Nor does the stored direction's own query let an error out.
    KVRPlatformTest::SetQueryFault(KVRISpecObject_var(direction), IID_KVRIWFXDirection,
                                   kvr::QueryFault::Throw);
    // Starts non-null, so the null below proves that GetDirection cleared it when the query
    // raised.
    KVRIWFXDirection_var out = direction;
    EXPECT_EQ(circle_->GetDirection(out), S_OK);
    EXPECT_FALSE(out);
}

// Any int is a kind code, the largest one included.
TEST_F(CircleTest, TheLargestKindCodeOnAnUnvaluedKind)
{
    // The largest int must not be mistaken for a kind that is not set: the circle does try to
    // switch and fails for want of a type object, leaving the kind unvalued.
    EXPECT_EQ(circle_->SetType(INT_MAX, nullptr, nullptr), E_FAIL) << "no type object of that kind";
    EXPECT_EQ(StateOf(feature_, "Type"), State::Unvalued);
    // With the same code planted as the stored kind, the call is no change. It succeeds without
    // asking for a type object, although the circle has none.
    KVRPlatformTest::PlantInteger(feature_, "Type", INT_MAX);
    KVRPlatformTest::ClearJournal();
    EXPECT_EQ(circle_->SetType(INT_MAX, nullptr, nullptr), S_OK) << "the stored kind";
    EXPECT_EQ(JournalCount("KVRIWFXPrivateFactory::CreateCircleTypeObject"), 0);
}

} // namespace

// The circle kinds that keep inputs on their type object: each feature accessor on its own
// attribute of the type object, the size literal read as a radius or a diameter, the orientation
// stored as a boolean, and the support that the three-point circle can take away.

#include "KVRCircleKindFixture.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircle3Points.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterAxis.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleCtrPt.h"
#include "KVRIWFXCircleTritangent.h"
#include "KVRIWFXFactory.h"
#include "KVRLiteral.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::Object;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// These numbers go straight to Circle(), which builds a circle of that kind, and they also group
// the rows of FeatureAccessors(). Each must keep matching the interface it is paired with below,
// since a mismatch ends in a failed query in As().
constexpr int kCtrPt = 1;
constexpr int k2PointsRad = 2;
constexpr int k3Points = 3;
constexpr int kBitangentRad = 4;
constexpr int kBitangentPt = 5;
constexpr int kTritangent = 6;
constexpr int kCenterTangent = 7;
constexpr int kCenterAxis = 8;

using KindCircle = KVRKindCircle;

// The interface `I` of `circle`; a circle that does not answer it fails the test.
template <class I> KVR_var<I> As(const KVRISpecObject_var& circle)
{
    // Building the handle from the circle performs the interface query. The expectation is
    // non-fatal, so a null handle still goes back to the caller, which has to test it before use.
    KVR_var<I> answered(circle);
    EXPECT_TRUE(answered) << "no " << I::InterfaceName();
    return answered;
}

class CircleKindsTest : public KVRCircleKindFixture {
protected:
    // The access level is set explicitly so that a test can tell whether an operation put it back.
    // Neither the default 2 nor the 3 used below equals the level 4 under which renames happen.
    KVRIKpvParm_var Literal(double value, const char* name, int accessLevel = 2)
    {
        KVRIKpvParm_var literal = factory_->CreateLengthLiteral(value, name);
        literal->SetAccessLevel(accessLevel);
        return literal;
    }
};

// --- the feature inputs of the three kinds ---

struct FeatureAccessor {
    // One row ties a kind and an attribute name to a getter and a setter. The std::function
    // members hide the interface type, so rows for unrelated interfaces fit in one vector and run
    // through the same test body.
    int kind;
    const char* attribute;
    std::function<HRESULT(const KVRISpecObject_var&, KVRISpecObject_var&)> get;
    std::function<HRESULT(const KVRISpecObject_var&, const KVRISpecObject_var&)> set;
};

template <class I>
FeatureAccessor Accessor(int kind, const char* attribute, HRESULT (I::*get)(KVRISpecObject_var&),
                         HRESULT (I::*set)(KVRISpecObject_var))
{
    // When the interface is not answered, both lambdas return S_FALSE instead of dereferencing a
    // null handle. The tests expect S_OK or E_FAIL, so S_FALSE also shows up as a mismatch there.
    return {kind, attribute,
            [get](const KVRISpecObject_var& circle, KVRISpecObject_var& out) {
                const KVR_var<I> i = As<I>(circle);
                return i ? (i.get()->*get)(out) : S_FALSE;
            },
            [set](const KVRISpecObject_var& circle, const KVRISpecObject_var& in) {
                const KVR_var<I> i = As<I>(circle);
                return i ? (i.get()->*set)(in) : S_FALSE;
            }};
}

using TwoPoints = KVRIWFXCircle2PointsRad;
using CtrPt = KVRIWFXCircleCtrPt;
using ThreePoints = KVRIWFXCircle3Points;
using BitangentRad = KVRIWFXCircleBitangentRadius;
using BitangentPt = KVRIWFXCircleBitangentPoint;
using Tritangent = KVRIWFXCircleTritangent;
using CenterTangent = KVRIWFXCircleCenterTangent;
using CenterAxis = KVRIWFXCircleCenterAxis;

// The same attribute name, such as Element1, occurs under several kinds, so a row is identified by
// kind and attribute together. The rows of one kind also serve as the list of neighbours that a
// setter must leave alone, so a row added here widens that check as well.
const std::vector<FeatureAccessor>& FeatureAccessors()
{
    // Built once and returned by reference, because the test below walks the table again inside
    // its own loop over it.
    static const std::vector<FeatureAccessor> accessors = {
        Accessor(k2PointsRad, "FirstPoint", &TwoPoints::GetFirstPoint, &TwoPoints::SetFirstPoint),
        Accessor(k2PointsRad, "SecondPoint", &TwoPoints::GetSecondPoint, &TwoPoints::SetSecondPoint),
        Accessor(k2PointsRad, "Support", &TwoPoints::GetSupport, &TwoPoints::SetSupport),
        Accessor(kCtrPt, "Center", &CtrPt::GetCenter, &CtrPt::SetCenter),
        Accessor(kCtrPt, "Support", &CtrPt::GetSupport, &CtrPt::SetSupport),
        Accessor(kCtrPt, "RefPoint", &CtrPt::GetRefPoint, &CtrPt::SetRefPoint),
        Accessor(k3Points, "Element1", &ThreePoints::GetElement1, &ThreePoints::SetElement1),
        Accessor(k3Points, "Element2", &ThreePoints::GetElement2, &ThreePoints::SetElement2),
        Accessor(k3Points, "Element3", &ThreePoints::GetElement3, &ThreePoints::SetElement3),
        Accessor(k3Points, "Support", &ThreePoints::GetSupport, &ThreePoints::SetSupport),
        Accessor(kBitangentRad, "Element1", &BitangentRad::GetElement1, &BitangentRad::SetElement1),
        Accessor(kBitangentRad, "Element2", &BitangentRad::GetElement2, &BitangentRad::SetElement2),
        Accessor(kBitangentRad, "Support", &BitangentRad::GetSupport, &BitangentRad::SetSupport),
        Accessor(kBitangentPt, "Element1", &BitangentPt::GetElement1, &BitangentPt::SetElement1),
        Accessor(kBitangentPt, "Element2", &BitangentPt::GetElement2, &BitangentPt::SetElement2),
        Accessor(kBitangentPt, "RefPoint", &BitangentPt::GetRefPoint, &BitangentPt::SetRefPoint),
        Accessor(kBitangentPt, "Support", &BitangentPt::GetSupport, &BitangentPt::SetSupport),
        Accessor(kTritangent, "Element1", &Tritangent::GetElement1, &Tritangent::SetElement1),
        Accessor(kTritangent, "Element2", &Tritangent::GetElement2, &Tritangent::SetElement2),
        Accessor(kTritangent, "Element3", &Tritangent::GetElement3, &Tritangent::SetElement3),
        Accessor(kTritangent, "Support", &Tritangent::GetSupport, &Tritangent::SetSupport),
        Accessor(kCenterTangent, "Element1", &CenterTangent::GetElement1, &CenterTangent::SetElement1),
        Accessor(kCenterTangent, "Element2", &CenterTangent::GetElement2, &CenterTangent::SetElement2),
        Accessor(kCenterTangent, "Support", &CenterTangent::GetSupport, &CenterTangent::SetSupport),
        Accessor(kCenterAxis, "Pt", &CenterAxis::GetPt, &CenterAxis::SetPt),
        Accessor(kCenterAxis, "Axis", &CenterAxis::GetAxis, &CenterAxis::SetAxis),
    };
    return accessors;
}

// Each row goes through the same sequence: read while unset, store a feature, store null, store
// while the attribute refuses writes, then use a circle with no type object. The order matters,
// since the first read and the neighbour check both rely on a type object nothing has written to
// yet.
TEST_F(CircleKindsTest, EachFeatureAccessorWritesAndReadsItsOwnAttribute)
{
    // Kept is a marker that is never stored. Loading it into the out handle before a read
    // separates a getter that left the handle alone from one that overwrote it with null.
    const auto kept = Make("WFXPoint", "Kept");
    const auto input = Make("WFXPoint", "Input");
    for (const auto& a : FeatureAccessors()) {
        SCOPED_TRACE(std::to_string(a.kind) + " " + a.attribute);
        // A new circle per row keeps values stored by earlier rows out of the neighbour check.
        const KindCircle c = Circle(a.kind);
        KVRISpecObject_var out = kept;
        EXPECT_EQ(a.get(c.circle, out), S_OK);
        EXPECT_TRUE(out == kept) << "nothing stored: the caller's handle stays";

        EXPECT_EQ(a.set(c.circle, input), S_OK);
        EXPECT_TRUE(Object(c.typeObject, a.attribute) == input) << "on the type object";
        // The other attributes of the same kind must still be unvalued. For Center of the kCtrPt
        // kind that means Support and RefPoint, so a setter writing under a neighbour's name is
        // caught even if its getter makes the same mistake.
        for (const auto& other : FeatureAccessors()) {
            if (other.kind != a.kind || std::string(other.attribute) == a.attribute) continue;
            EXPECT_EQ(StateOf(c.typeObject, other.attribute), State::Unvalued) << other.attribute;
        }
        EXPECT_EQ(a.get(c.circle, out), S_OK);
        EXPECT_TRUE(out == input);

        // A null input is a value like any other, and reads back as one.
        EXPECT_EQ(a.set(c.circle, KVRISpecObject_var()), S_OK);
        // ValuedNull and Unvalued are different states with different reads: after a stored null
        // the getter overwrites the handle with null, while an attribute never written leaves the
        // handle as it was.
        EXPECT_EQ(StateOf(c.typeObject, a.attribute), State::ValuedNull);
        out = kept;
        EXPECT_EQ(a.get(c.circle, out), S_OK);
        EXPECT_FALSE(out);

        KVRPlatformTest::SetRefuseWrites(c.typeObject, a.attribute, true);
        EXPECT_EQ(a.set(c.circle, input), E_FAIL) << "the store's verdict";
        KVRPlatformTest::SetRefuseWrites(c.typeObject, a.attribute, false);

        // Without a type object the two directions differ: reading succeeds and leaves the handle
        // alone, as for an unset attribute, but writing has nowhere to go and must report failure.
        const auto bare = Bare();
        out = kept;
        EXPECT_EQ(a.get(bare, out), S_OK);
        EXPECT_TRUE(out == kept) << "no type object";
        EXPECT_EQ(a.set(bare, input), E_FAIL);
    }
}

// --- geodesic ---

template <class I> HRESULT SwitchGeodesic(const KVRISpecObject_var& circle, bool on)
{
    // The on and off methods are folded into one function with a flag, so that each instantiation
    // has the same plain signature and can sit in the table of function pointers below.
    const KVR_var<I> i = As<I>(circle);
    if (!i) return S_FALSE;
    return on ? i->SetGeodesicOn() : i->SetGeodesicOff();
}
template <class I> HRESULT GeodesicOf(const KVRISpecObject_var& circle, unsigned char& out)
{
    const KVR_var<I> i = As<I>(circle);
    return i ? i->GetGeodesic(out) : S_FALSE;
}

TEST_F(CircleKindsTest, GeodesicSwitchesOnAndOffOnTheTypeObject)
{
    const struct {
        int kind;
        HRESULT (*set)(const KVRISpecObject_var&, bool);
        HRESULT (*get)(const KVRISpecObject_var&, unsigned char&);
    } kinds[] = {
        {k2PointsRad, &SwitchGeodesic<TwoPoints>, &GeodesicOf<TwoPoints>},
        {kCtrPt, &SwitchGeodesic<CtrPt>, &GeodesicOf<CtrPt>},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const KindCircle c = Circle(k.kind);
        // Starting from TRUE proves that the getter writes FALSE itself. This differs from the
        // feature getters, which leave the caller's variable untouched when nothing is stored.
        unsigned char geodesic = TRUE;
        EXPECT_EQ(k.get(c.circle, geodesic), S_OK);
        EXPECT_EQ(geodesic, FALSE) << "never set";
        EXPECT_EQ(k.set(c.circle, true), S_OK);
        // Read from the type object directly, so a setter and getter that agree on a wrong
        // attribute name would still fail here.
        EXPECT_EQ(KVRPlatformTest::Integer(c.typeObject, "Geodesic"), 1);
        EXPECT_EQ(k.get(c.circle, geodesic), S_OK);
        EXPECT_EQ(geodesic, TRUE);
        EXPECT_EQ(k.set(c.circle, false), S_OK);
        EXPECT_EQ(k.get(c.circle, geodesic), S_OK);
        EXPECT_EQ(geodesic, FALSE);

        const auto bare = Bare();
        geodesic = TRUE;
        EXPECT_EQ(k.get(bare, geodesic), S_OK);
        EXPECT_EQ(geodesic, FALSE);
        // Both directions fail, including switching off, although the flag already reads as FALSE
        // on such a circle.
        EXPECT_EQ(k.set(bare, true), E_FAIL);
        EXPECT_EQ(k.set(bare, false), E_FAIL);
    }
}

// --- the size literal of the two-point circle ---

class TwoPointsRadTest : public CircleKindsTest {
protected:
    // The base fixture is set up first because Circle() belongs to it. A fatal assertion in SetUp
    // keeps the test body from running, which is why the tests use circle_ without checking it.
    void SetUp() override
    {
        CircleKindsTest::SetUp();
        made_ = Circle(k2PointsRad);
        circle_ = KVRIWFXCircle2PointsRad_var(made_.circle);
        ASSERT_TRUE(circle_);
    }
    void TearDown() override
    {
        // The handles are released before the base fixture tears down, in the reverse order of
        // SetUp, so that this class holds no circle or type object past that point.
        circle_ = nullptr;
        made_ = {};
        CircleKindsTest::TearDown();
    }
    KVRIWFXCircle2PointsRad_var BareCircle() { return KVRIWFXCircle2PointsRad_var(Bare()); }
    const std::vector<kvr::LiteralNameChange>& Renames(const KVRIKpvParm_var& literal) const
    {
        // The log holds later renames, not the name given at creation: a literal that was only
        // created has an empty list. Each entry also records the access level in force at the time
        // of the change.
        return kvr::AsLiteral(literal.get())->NameChanges();
    }
    bool DiameterModeStored() const
    {
        // Bypasses GetDiameterMode, so the setters are checked against the store and not against
        // the getter that belongs to the same interface.
        return KVRPlatformTest::Integer(made_.typeObject, "DiameterMode") != 0;
    }

    KindCircle made_;
    KVRIWFXCircle2PointsRad_var circle_;
};

// One attribute, Radius, holds the literal in both modes, and DiameterMode alone decides which
// getter answers. Changing mode reinterprets the number: a radius of 12.0 becomes a diameter of
// 12.0, not 24.0, so the circle itself halves in size.
TEST_F(TwoPointsRadTest, TheSizeLiteralSwapsRolesWithTheModeAndKeepsItsValue)
{
    const KVRIKpvParm_var literal = Literal(12.0, "Length.1");
    const KVRIKpvParm_var kept = Literal(1.0, "Kept");
    // Planted directly instead of through SetRadius, so the literal keeps its name Length.1, no
    // rename is logged and DiameterMode stays unwritten. The count of one rename further down
    // depends on this.
    KVRPlatformTest::PlantObject(made_.typeObject, "Radius", literal);

    // A fresh type object has no diameter mode: the literal is a radius.
    KVRIKpvParm_var out = kept;
    EXPECT_EQ(circle_->GetRadius(out), S_OK);
    EXPECT_TRUE(out == literal);
    out = kept;
    EXPECT_EQ(circle_->GetDiameter(out), E_FAIL);
    EXPECT_TRUE(out == kept) << "a refusal leaves the handle";

    // This one call has three effects, checked in turn: the literal is stored under Radius, the
    // mode becomes TRUE, and the literal is renamed to match.
    EXPECT_EQ(circle_->SetDiameter(literal), S_OK);
    EXPECT_TRUE(Object(made_.typeObject, "Radius") == literal);
    EXPECT_TRUE(DiameterModeStored());
    EXPECT_EQ(literal->GetName().str(), "Diameter");
    EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 12.0) << "never converted";
    ASSERT_EQ(Renames(literal).size(), 1u);
    EXPECT_EQ(Renames(literal)[0].accessLevel, 4) << "renamed under level 4";
    EXPECT_EQ(literal->GetAccessLevel(), 2) << "and its level put back";
    out = kept;
    EXPECT_EQ(circle_->GetRadius(out), E_FAIL);
    EXPECT_TRUE(out == kept);
    EXPECT_EQ(circle_->GetDiameter(out), S_OK);
    EXPECT_TRUE(out == literal);

    EXPECT_EQ(circle_->SetRadius(literal), S_OK);
    EXPECT_FALSE(DiameterModeStored());
    EXPECT_EQ(literal->GetName().str(), "Radius");
    EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 12.0);
    EXPECT_EQ(literal->GetAccessLevel(), 2);
    out = kept;
    EXPECT_EQ(circle_->GetDiameter(out), E_FAIL);
    EXPECT_TRUE(out == kept);
    EXPECT_EQ(circle_->GetRadius(out), S_OK);
    EXPECT_TRUE(out == literal);
}

// A stored literal whose parameter query raises reads as none; the error stays inside.
TEST_F(TwoPointsRadTest, ALiteralWhoseQueryRaisesReadsAsNone)
{
    const KVRIKpvParm_var literal = Literal(12.0, "Length.1");
    KVRPlatformTest::PlantObject(made_.typeObject, "Radius", literal);
    // The literal remains stored; only asking it for the parameter interface raises. The out
    // handle starts as that same literal, so ending up null shows that the getter cleared it, and
    // S_OK shows that the fault is not passed on.
    KVRPlatformTest::SetQueryFault(KVRISpecObject_var(literal), IID_KVRIKpvParm, kvr::QueryFault::Throw);
    KVRIKpvParm_var out = literal;
    EXPECT_EQ(circle_->GetRadius(out), S_OK);
    EXPECT_FALSE(out);
}

// The mode write is skipped when the stored value already matches, but the rename is not. A
// literal whose name has drifted from the mode is therefore corrected even by a call that changes
// nothing else.
TEST_F(TwoPointsRadTest, SetDiameterModeRenamesOnEveryCall)
{
    const struct {
        const char* what;
        // Never written is distinct from a stored FALSE. Both read as FALSE, yet setting FALSE
        // costs one write in the first case and none in the second.
        int stored; // -1: never written
        unsigned char mode;
        bool literal;
        int writes;
        const char* name; // after the call
    } cases[] = {
        {"FALSE when already FALSE", 0, FALSE, true, 0, "Radius"},
        {"FALSE when never written", -1, FALSE, true, 1, "Radius"},
        {"TRUE when already TRUE", 1, TRUE, true, 0, "Diameter"},
        {"TRUE from FALSE", 0, TRUE, true, 1, "Diameter"},
        {"TRUE without a literal", 0, TRUE, false, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one circle, so both attributes are first returned to unvalued. A case
        // with stored at -1 then leaves the mode in that state.
        KVRPlatformTest::PlantUnvalued(made_.typeObject, "DiameterMode");
        if (c.stored >= 0) KVRPlatformTest::PlantBoolean(made_.typeObject, "DiameterMode", c.stored != 0);
        KVRPlatformTest::PlantUnvalued(made_.typeObject, "Radius");
        // Named after the other mode, so that a rename shows.
        const KVRIKpvParm_var literal = Literal(7.0, c.mode ? "Radius" : "Diameter", 3);
        if (c.literal) KVRPlatformTest::PlantObject(made_.typeObject, "Radius", literal);
        // The journal is emptied after planting and tracing covers just the call under test, so
        // the count does not include the setup.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ(circle_->SetDiameterMode(c.mode), S_OK);
        KVRPlatformTest::TraceStore(false);
        EXPECT_EQ(WritesOf("DiameterMode"), c.writes);
        EXPECT_EQ(DiameterModeStored(), c.mode != FALSE);
        if (c.name) {
            EXPECT_EQ(literal->GetName().str(), c.name);
            EXPECT_EQ(Renames(literal).size(), 1u);
        } else {
            EXPECT_TRUE(Renames(literal).empty()) << "nothing to rename";
        }
        EXPECT_EQ(literal->GetAccessLevel(), 3);
        EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 7.0);
    }
}

TEST_F(TwoPointsRadTest, SizeAccessorsWithoutATypeObjectOrAStoredLiteral)
{
    const KVRIKpvParm_var literal = Literal(5.0, "Length.1");
    const KVRIKpvParm_var kept = Literal(1.0, "Kept");
    KVRIKpvParm_var out = kept;
    // Unlike the feature getters, the size getter replaces the caller's handle with null when
    // nothing is stored, and still returns S_OK.
    EXPECT_EQ(circle_->GetRadius(out), S_OK);
    EXPECT_FALSE(out) << "nothing stored reads as a null parameter";

    const auto bare = BareCircle();
    out = kept;
    EXPECT_EQ(bare->GetRadius(out), S_OK);
    EXPECT_FALSE(out);
    out = kept;
    EXPECT_EQ(bare->GetDiameter(out), E_FAIL) << "no type object reads as radius mode";
    EXPECT_TRUE(out == kept);
    unsigned char mode = TRUE;
    EXPECT_EQ(bare->GetDiameterMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    // These three calls must fail before they touch the literal, as the empty rename log
    // afterwards confirms.
    EXPECT_EQ(bare->SetRadius(literal), E_FAIL);
    EXPECT_EQ(bare->SetDiameter(literal), E_FAIL);
    EXPECT_EQ(bare->SetDiameterMode(TRUE), E_FAIL);
    EXPECT_TRUE(Renames(literal).empty());

    // A literal the store refuses switches no mode and keeps its name.
    KVRPlatformTest::SetRefuseWrites(made_.typeObject, "Radius", true);
    EXPECT_EQ(circle_->SetDiameter(literal), E_FAIL);
    // Unvalued, not merely FALSE: the mode must not be written at all once storing the literal has
    // failed. Otherwise the old size would be read under the wrong role.
    EXPECT_EQ(StateOf(made_.typeObject, "DiameterMode"), State::Unvalued);
    EXPECT_EQ(literal->GetName().str(), "Length.1");
}

// --- orientation of the two-point circle ---

TEST_F(TwoPointsRadTest, OrientationIsStoredAsABooleanForMinusOne)
{
    // Only exactly -1 maps to TRUE. The test is for equality and not for sign, so -2 is stored as
    // FALSE and reads back as 1, just like 0 and 5.
    const struct {
        int given;
        int stored;
        int read;
    } cases[] = {{-1, 1, -1}, {1, 0, 1}, {0, 0, 1}, {5, 0, 1}, {-2, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Clearing first makes the Valued check meaningful: storing +1 has to write a FALSE even
        // though an unwritten orientation already reads as +1.
        KVRPlatformTest::PlantUnvalued(made_.typeObject, "Orientation");
        EXPECT_EQ(circle_->SetOrientation(c.given), S_OK);
        EXPECT_EQ(StateOf(made_.typeObject, "Orientation"), State::Valued);
        EXPECT_EQ(KVRPlatformTest::Integer(made_.typeObject, "Orientation"), c.stored);
        int orientation = 0;
        EXPECT_EQ(circle_->GetOrientation(orientation), S_OK);
        EXPECT_EQ(orientation, c.read);
    }

    // An equal boolean is not written again: 0 and 5 both store FALSE.
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    // The last case above gave -2 and so left FALSE stored. Setting 0 also yields FALSE, hence no
    // write.
    EXPECT_EQ(circle_->SetOrientation(0), S_OK);
    EXPECT_EQ(WritesOf("Orientation"), 0);
}

TEST_F(TwoPointsRadTest, InvertingTwiceComesBackToPlusOne)
{
    int orientation = 0;
    EXPECT_EQ(circle_->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, 1) << "never written";
    // The start is unwritten and reads as +1, so the first inversion gives -1 and the second gives
    // +1. Afterwards the attribute holds a stored FALSE and does not return to unvalued.
    for (const int expected : {-1, 1}) {
        EXPECT_EQ(circle_->InvertOrientation(), S_OK);
        EXPECT_EQ(circle_->GetOrientation(orientation), S_OK);
        EXPECT_EQ(orientation, expected);
    }
    EXPECT_EQ(StateOf(made_.typeObject, "Orientation"), State::Valued);

    const auto bare = BareCircle();
    orientation = 0;
    EXPECT_EQ(bare->GetOrientation(orientation), S_OK);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(bare->SetOrientation(-1), E_FAIL);
    EXPECT_EQ(bare->InvertOrientation(), E_FAIL);

    // With the key unresolved, both calls must fail before any write is attempted, which the empty
    // journal shows.
    KVRPlatformTest::SetKeyUnresolvable("WFXCircle2PointsRad", "Orientation", true);
    KVRPlatformTest::ClearJournal();
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(circle_->SetOrientation(-1), E_FAIL) << "an unresolved key";
    EXPECT_EQ(circle_->InvertOrientation(), E_FAIL);
    EXPECT_EQ(WritesOf("Orientation"), 0);
}

// --- the three-point circle's support ---

TEST_F(CircleKindsTest, RemoveSupportLeavesTheSupportUnvaluedOrFailsWhereItCannot)
{
    // The setups differ in what stops the removal. With no support stored, a refusing store makes
    // no difference and the call succeeds; with one stored, each obstacle must give E_FAIL and
    // leave the support in place.
    enum class Setup { Support, NoSupport, NoAttrSet, NoTypeObjectAccess, Refused, RefusedNoSupport };
    const struct {
        const char* what;
        Setup setup;
        HRESULT hr;
        State after;
    } cases[] = {
        {"a stored support", Setup::Support, S_OK, State::Unvalued},
        {"no support", Setup::NoSupport, S_OK, State::Unvalued},
        {"a type object without attribute set", Setup::NoAttrSet, E_FAIL, State::Valued},
        {"a type object without access", Setup::NoTypeObjectAccess, E_FAIL, State::Valued},
        {"a clearing the store refuses", Setup::Refused, E_FAIL, State::Valued},
        {"nothing to clear, refused or not", Setup::RefusedNoSupport, S_OK, State::Unvalued},
    };
    const auto support = Make("WFXPlane", "Plane.1");
    const auto point = Make("WFXPoint", "Point.1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const KindCircle made = Circle(k3Points);
        // The elements are planted so that the test can show removal clears Support and nothing
        // else, whether it succeeds or fails.
        for (const char* element : {"Element1", "Element2", "Element3"})
            KVRPlatformTest::PlantObject(made.typeObject, element, point);
        if (c.setup != Setup::NoSupport && c.setup != Setup::RefusedNoSupport)
            KVRPlatformTest::PlantObject(made.typeObject, "Support", support);
        // Obstacles are switched on after planting, so the support is already in place when the
        // removal meets them.
        if (c.setup == Setup::NoAttrSet) KVRPlatformTest::SetNoAttrSet(made.typeObject, true);
        if (c.setup == Setup::NoTypeObjectAccess) KVRPlatformTest::SetAttrAccessThrows(made.typeObject, true);
        if (c.setup == Setup::Refused || c.setup == Setup::RefusedNoSupport)
            KVRPlatformTest::SetRefuseWrites(made.typeObject, "Support", true);

        const auto circle = As<KVRIWFXCircle3Points>(made.circle);
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->RemoveSupport(), c.hr);
        // All obstacles are lifted before the checks, because the state queries and GetSupport
        // below read the same type object.
        KVRPlatformTest::SetNoAttrSet(made.typeObject, false);
        KVRPlatformTest::SetAttrAccessThrows(made.typeObject, false);
        KVRPlatformTest::SetRefuseWrites(made.typeObject, "Support", false);
        EXPECT_EQ(StateOf(made.typeObject, "Support"), c.after);
        for (const char* element : {"Element1", "Element2", "Element3"})
            EXPECT_TRUE(Object(made.typeObject, element) == point) << element;
        KVRISpecObject_var out;
        EXPECT_EQ(circle->GetSupport(out), S_OK);
        EXPECT_TRUE(out == (c.after == State::Unvalued ? KVRISpecObject_var() : support));
    }
    // A circle without a type object fails, whereas a type object with no support stored counts as
    // success: only the latter has a place where the support is known to be absent.
    EXPECT_EQ(As<KVRIWFXCircle3Points>(Bare())->RemoveSupport(), E_FAIL) << "no type object";
}

} // namespace

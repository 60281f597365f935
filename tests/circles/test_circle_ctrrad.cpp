// The centre-and-radius circle: its accessors on the circle's type object, the one size literal
// read as a radius or a diameter, and the verified second direction. When the default directions
// are derived depends on the switch read at load and is tested in a process per state
// (module_env); here the default-direction service stores nothing, so either state answers alike.

#include "KVRError.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCircleCtrRad.h"
#include "KVRIWFXFactory.h"
#include "KVRLiteral.h"
#include "KVRModuleFixture.h"
#include "KVRPlatformTestCircles.h"
#include "KVRPylFactoryUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;

// Key under which the software level is scripted for the type object. Only the level test uses it,
// setting 4, 5 and 6 in turn and looking for the effect in the third argument recorded for
// KVRWFXGetAxis.
constexpr const char* kSupportPlaneModification = "{A1BFEBBA-46A5-0000-0280-020A3A000000}";

// Builds a circle with its type object and puts the interface under test on the circle. Tests call
// through `ctrRad_` but plant and check values on `typeObject_`, because that is where the
// accessors keep them. Reading the store directly keeps a setter's check independent of the
// matching getter. `Bare()` supplies the contrasting circle that has no type object. The type
// object lives for a whole test, so table-driven tests must reset its attributes and fault
// switches between rows.
class CtrRadTest : public KVRModuleFixture {
protected:
    // A failed ASSERT_TRUE returns from here at once. GoogleTest then skips the test body but
    // still runs TearDown, so the handles may be null there.
    void SetUp() override
    {
        KVRModuleFixture::SetUp();
        circle_ = Make("WFXCircle", "Circle.1");
        factory_ = KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(circle_);
        ASSERT_TRUE(factory_);
        typeObject_ = factory_->CreateCircleTypeObject(0);
        // This link is what lets the interface on the circle reach its attributes. A circle left
        // without it behaves like the one from `Bare()`.
        KVRPlatformTest::PlantObject(circle_, "TypeObject", typeObject_);
        ctrRad_ = KVRIWFXCircleCtrRad_var(circle_);
        ASSERT_TRUE(ctrRad_);
        // FirstDirection stays unvalued until a test sets or plants it. The tests that expect
        // E_FAIL or a null-handle error for a missing first direction depend on this.
        KVRPlatformTest::SetCircleDirectionStoresNothing(container_, true);
    }
    // Handles are dropped before the base fixture shuts down. Left to the destructor, they would
    // be released only after TearDown had finished.
    void TearDown() override
    {
        bare_ = nullptr;
        ctrRad_ = nullptr;
        typeObject_ = nullptr;
        factory_ = nullptr;
        circle_ = nullptr;
        KVRModuleFixture::TearDown();
    }

    // The interface on a circle without a type object.
    KVRIWFXCircleCtrRad_var Bare()
    {
        // Created on first use and then reused, so repeated calls within one test talk to the same
        // circle.
        if (!bare_) bare_ = Make("WFXCircle");
        return KVRIWFXCircleCtrRad_var(bare_);
    }
    // The default name is neither "Radius" nor "Diameter", so a rename is visible, and the default
    // level 2 differs from the level 4 expected during the rename, so putting it back is visible
    // too.
    KVRIKpvParm_var Literal(double value, const char* name = "Length.1", int accessLevel = 2)
    {
        KVRIKpvParm_var literal = factory_->CreateLengthLiteral(value, name);
        literal->SetAccessLevel(accessLevel);
        return literal;
    }
    // Components are handed over as given, so a test can ask for a non-unit direction such as (2,
    // 0, 0).
    KVRISpecObject_var Direction(double x, double y, double z)
    {
        const KVRISpecObject_var direction = Make("WFXDirection");
        KVRIWFXDirection_var(direction)->SetComponents(x, y, z);
        return direction;
    }
    // A support whose plane is `plane`.
    KVRISpecObject_var Support(const KVRMathPlane& plane)
    {
        const KVRISpecObject_var support = Make("WFXPlane", "Plane.1");
        // The plane reaches the code under test as the support's scripted geometric result, so the
        // WFXPlane feature needs no inputs of its own.
        KVRPlatformTest::ScriptGeometricResult(support, KVRPlatformTest::MakePlane(container_, plane));
        return support;
    }
    void PlantSecondDirection(double x, double y, double z)
    {
        // Emptying the list first makes this a replacement. Without it, a second call in the same
        // test would leave six reals instead of three.
        KVRPlatformTest::PlantEmptyList(typeObject_, "SecondDirection");
        // Position 0 appends, so x, y and z end up at positions 1, 2 and 3.
        for (const double c : {x, y, z})
            KVRPlatformTest::PlantReal(typeObject_, "SecondDirection", c, 0);
    }
    // Reads the whole list, with positions counted from 1, so a leftover fourth value makes a
    // comparison fail instead of going unnoticed.
    std::vector<double> StoredSecondDirection() const
    {
        std::vector<double> stored;
        for (int i = 1; i <= KVRPlatformTest::Count(typeObject_, "SecondDirection"); ++i)
            stored.push_back(KVRPlatformTest::Real(typeObject_, "SecondDirection", i));
        return stored;
    }
    bool DiameterModeStored() const { return KVRPlatformTest::Integer(typeObject_, "DiameterMode") != 0; }

    KVRISpecObject_var circle_, typeObject_, bare_;
    KVRIWFXPrivateFactory_var factory_;
    KVRIWFXCircleCtrRad_var ctrRad_;
};

// Gives directions and vectors a form that compares with == and that GoogleTest can print. A
// KVRMathDirection is accepted through its conversion to a vector.
std::vector<double> Coordinates(const KVRMathVector& v) { return {v.GetX(), v.GetY(), v.GetZ()}; }

// Filters the journal for writes to one attribute and returns the second argument of each. Callers
// switch on TraceStore before the call they measure, and use the number of entries to tell a real
// write from a skipped one.
std::vector<std::string> StoreWritesOf(const std::string& attribute)
{
    std::vector<std::string> writes;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "store.write" && e.args.at(0) == attribute) writes.push_back(e.args.at(1));
    return writes;
}

// Returns the full argument list of each recorded call in journal order, so a comparison checks
// the number of calls and their sequence as well as the arguments. Callers switch on TraceQueries
// first.
std::vector<std::vector<std::string>> GetAxisCalls()
{
    std::vector<std::vector<std::string>> calls;
    for (const auto& e : KVRPlatformTest::Journal())
        if (e.service == "KVRWFXGetAxis") calls.push_back(e.args);
    return calls;
}

// --- the size literal ---

TEST_F(CtrRadTest, TheSizeLiteralIsRenamedAfterTheModeAndKeepsItsValue)
{
    enum class Call { SetRadius, SetDiameter, ModeOn, ModeOff };
    const struct {
        const char* what;
        int storedMode; // -1: never written
        Call call;
        bool diameter;
        const char* name;
    } cases[] = {
        {"SetRadius in diameter mode", 1, Call::SetRadius, false, "Radius"},
        {"SetRadius in radius mode", -1, Call::SetRadius, false, "Radius"},
        {"SetDiameter in radius mode", 0, Call::SetDiameter, true, "Diameter"},
        {"diameter mode switched on", -1, Call::ModeOn, true, "Diameter"},
        {"diameter mode switched off", 1, Call::ModeOff, false, "Radius"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row left its mode on the shared type object. Clearing it is what makes -1
        // mean "never written".
        KVRPlatformTest::PlantUnvalued(typeObject_, "DiameterMode");
        if (c.storedMode >= 0) KVRPlatformTest::PlantBoolean(typeObject_, "DiameterMode", c.storedMode != 0);
        // A fresh literal per row starts with no recorded name changes, which the count of exactly
        // one below relies on.
        const KVRIKpvParm_var literal = Literal(12.0);
        // Switching the mode takes no literal argument, so the one to be renamed must already be
        // stored. SetRadius and SetDiameter store theirs themselves.
        if (c.call == Call::ModeOn || c.call == Call::ModeOff)
            KVRPlatformTest::PlantObject(typeObject_, "Radius", literal);

        // Starts at a value other than S_OK, so the check passes only on a result that a call
        // returned.
        HRESULT hr = S_FALSE;
        switch (c.call) {
        case Call::SetRadius:
            hr = ctrRad_->SetRadius(literal);
            break;
        case Call::SetDiameter:
            hr = ctrRad_->SetDiameter(literal);
            break;
        case Call::ModeOn:
            hr = ctrRad_->SetDiameterMode(TRUE);
            break;
        case Call::ModeOff:
            hr = ctrRad_->SetDiameterMode(FALSE);
            break;
        }
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(DiameterModeStored(), c.diameter);
        // The attribute is called "Radius" in both modes; only the mode and the literal's name
        // tell how its value is read.
        EXPECT_TRUE(KVRPlatformTest::Object(typeObject_, "Radius") == literal);
        EXPECT_EQ(literal->GetName().str(), c.name);
        // Switching the mode therefore changes the circle's size: a 12 read as a radius becomes a
        // diameter of 12, which is a radius of 6.
        EXPECT_EQ(kvr::AsLiteral(literal.get())->StoredValue(), 12.0) << "never converted";
        const auto& renames = kvr::AsLiteral(literal.get())->NameChanges();
        // Fatal on purpose, since `renames[0]` is read next and must exist.
        ASSERT_EQ(renames.size(), 1u);
        EXPECT_EQ(renames[0].accessLevel, 4) << "renamed under level 4";
        EXPECT_EQ(literal->GetAccessLevel(), 2) << "and the level put back";
    }
}

// The mode write is skipped when the stored value already matches, but the rename is not. It is
// recorded even though the literal is called "Diameter" from the start.
TEST_F(CtrRadTest, DiameterModeTwiceWritesOnceAndRenamesTwice)
{
    const KVRIKpvParm_var literal = Literal(30.0, "Diameter");
    KVRPlatformTest::PlantObject(typeObject_, "Radius", literal);
    KVRPlatformTest::TraceStore(true);
    EXPECT_EQ(ctrRad_->SetDiameterMode(TRUE), S_OK);
    EXPECT_EQ(ctrRad_->SetDiameterMode(TRUE), S_OK);
    EXPECT_EQ(StoreWritesOf("DiameterMode").size(), 1u) << "the second call finds the mode stored";
    EXPECT_EQ(kvr::AsLiteral(literal.get())->NameChanges().size(), 2u) << "but renames again";
    EXPECT_EQ(literal->GetName().str(), "Diameter");
}

// Asking in the wrong mode fails and leaves the caller's handle alone, whereas a missing literal
// in radius mode succeeds with a null handle. A caller must therefore test the handle as well as
// the HRESULT.
TEST_F(CtrRadTest, EachSizeGetterAnswersOnlyInItsOwnMode)
{
    const KVRIKpvParm_var literal = Literal(8.0);
    const KVRIKpvParm_var kept = Literal(1.0, "Kept");
    KVRPlatformTest::PlantObject(typeObject_, "Radius", literal);
    const struct {
        const char* what;
        bool diameter;
        bool askDiameter;
        HRESULT hr;
        bool readsLiteral; // else the caller's handle is left
    } cases[] = {
        {"radius in radius mode", false, false, S_OK, true},
        {"diameter in radius mode", false, true, E_FAIL, false},
        {"radius in diameter mode", true, false, E_FAIL, false},
        {"diameter in diameter mode", true, true, S_OK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KVRPlatformTest::PlantBoolean(typeObject_, "DiameterMode", c.diameter);
        // Starting from a different literal shows whether the getter replaced the handle or left
        // it.
        KVRIKpvParm_var out = kept;
        EXPECT_EQ(c.askDiameter ? ctrRad_->GetDiameter(out) : ctrRad_->GetRadius(out), c.hr);
        EXPECT_TRUE(out == (c.readsLiteral ? literal : kept));
    }

    // An unvalued literal, or no type object at all, reads as a null parameter in radius mode.
    KVRPlatformTest::PlantUnvalued(typeObject_, "Radius");
    KVRPlatformTest::PlantBoolean(typeObject_, "DiameterMode", false);
    KVRIKpvParm_var out = kept;
    EXPECT_EQ(ctrRad_->GetRadius(out), S_OK);
    EXPECT_FALSE(out);
    out = kept;
    EXPECT_EQ(Bare()->GetRadius(out), S_OK);
    EXPECT_FALSE(out);
    out = kept;
    EXPECT_EQ(Bare()->GetDiameter(out), E_FAIL) << "no type object reads as radius mode";
    EXPECT_TRUE(out == kept);
}

// The literal has to be stored before the mode or the name may change. When the write is refused,
// the mode is still diameter and the name still "Length.1", so a failed call leaves no
// half-switched circle.
TEST_F(CtrRadTest, SizeSettersFailWhenNothingCanBeStored)
{
    const KVRIKpvParm_var literal = Literal(5.0);
    KVRPlatformTest::PlantBoolean(typeObject_, "DiameterMode", true);
    KVRPlatformTest::SetRefuseWrites(typeObject_, "Radius", true);
    EXPECT_EQ(ctrRad_->SetRadius(literal), E_FAIL);
    EXPECT_TRUE(DiameterModeStored()) << "a refused literal switches no mode";
    EXPECT_EQ(literal->GetName().str(), "Length.1");

    EXPECT_EQ(Bare()->SetRadius(literal), E_FAIL);
    EXPECT_EQ(Bare()->SetDiameter(literal), E_FAIL);
    EXPECT_EQ(Bare()->SetDiameterMode(TRUE), E_FAIL);
    // Diameter mode is still stored here, so FALSE is a real change and cannot succeed merely
    // because nothing needs writing.
    KVRPlatformTest::SetKeyUnresolvable("WFXCircleCtrRad", "DiameterMode", true);
    EXPECT_EQ(ctrRad_->SetDiameterMode(FALSE), E_FAIL) << "an unresolved key";
}

// --- plain accessors ---

TEST_F(CtrRadTest, FeatureAccessorsKeepTheCallersHandleWhenNothingIsRead)
{
    using Get = HRESULT (KVRIWFXCircleCtrRad::*)(KVRISpecObject_var&);
    using Set = HRESULT (KVRIWFXCircleCtrRad::*)(KVRISpecObject_var);
    // Member pointers run the same checks over both attributes. Each row starts with its own
    // attribute unvalued, because no earlier row writes it.
    const struct {
        const char* attribute;
        Get get;
        Set set;
    } accessors[] = {
        {"Center", &KVRIWFXCircleCtrRad::GetCenter, &KVRIWFXCircleCtrRad::SetCenter},
        {"Support", &KVRIWFXCircleCtrRad::GetSupport, &KVRIWFXCircleCtrRad::SetSupport},
    };
    const auto kept = Make("WFXPoint", "Kept");
    const auto input = Make("WFXPoint", "Input");
    for (const auto& a : accessors) {
        SCOPED_TRACE(a.attribute);
        KVRISpecObject_var out = kept;
        // S_OK does not mean that something was read. These getters report success for an unvalued
        // attribute, a missing type object and a raised error alike, so only the handle tells.
        EXPECT_EQ((ctrRad_.get()->*a.get)(out), S_OK);
        EXPECT_TRUE(out == kept) << "unvalued";
        EXPECT_EQ((Bare().get()->*a.get)(out), S_OK);
        EXPECT_TRUE(out == kept) << "no type object";
        EXPECT_EQ((Bare().get()->*a.set)(input), E_FAIL);

        EXPECT_EQ((ctrRad_.get()->*a.set)(input), S_OK);
        EXPECT_TRUE(KVRPlatformTest::Object(typeObject_, a.attribute) == input) << "on the type object";
        EXPECT_EQ((ctrRad_.get()->*a.get)(out), S_OK);
        EXPECT_TRUE(out == input);

        // Getter and setter treat the same raised error differently: the getter swallows it and
        // keeps the handle, while the setter turns it into E_FAIL.
        KVRPlatformTest::SetAttrAccessThrows(typeObject_, true);
        out = kept;
        EXPECT_EQ((ctrRad_.get()->*a.get)(out), S_OK) << "the error is discarded";
        EXPECT_TRUE(out == kept);
        EXPECT_EQ((ctrRad_.get()->*a.set)(input), E_FAIL);
        // Both fault switches act on the shared type object and must be off again before the next
        // row.
        KVRPlatformTest::SetAttrAccessThrows(typeObject_, false);
        KVRPlatformTest::SetNoAttrSet(typeObject_, true);
        EXPECT_EQ((ctrRad_.get()->*a.set)(input), E_FAIL) << "no attribute set";
        KVRPlatformTest::SetNoAttrSet(typeObject_, false);
    }
}

// Unlike the centre and support getters, this one fails when it has no direction to give. The
// handle tells the two failures apart: it is kept when nothing could be read, and null when
// something was read that does not answer as a direction.
TEST_F(CtrRadTest, FirstDirectionReadsAStoredDirectionOnly)
{
    const auto direction = Direction(0.0, 1.0, 0.0);
    const KVRIWFXDirection_var kept(Direction(1.0, 0.0, 0.0));
    KVRIWFXDirection_var out = kept;
    EXPECT_EQ(ctrRad_->GetFirstDirection(out), E_FAIL) << "nothing stored";
    EXPECT_TRUE(out == kept);

    EXPECT_EQ(ctrRad_->SetFirstDirection(KVRIWFXDirection_var(direction)), S_OK);
    EXPECT_EQ(ctrRad_->GetFirstDirection(out), S_OK);
    EXPECT_TRUE(out == direction);

    // Something stored that is no direction clears the handle.
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", Make("WFXPoint"));
    out = kept;
    EXPECT_EQ(ctrRad_->GetFirstDirection(out), E_FAIL);
    EXPECT_FALSE(out);

    out = kept;
    EXPECT_EQ(Bare()->GetFirstDirection(out), E_FAIL);
    EXPECT_TRUE(out == kept);
    EXPECT_EQ(Bare()->SetFirstDirection(kept), E_FAIL);

    // A stored direction whose interface query raises counts as no direction.
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", direction);
    // The fault is set on this one object, so `kept`, a separate direction, can still be assigned
    // and compared.
    KVRPlatformTest::SetQueryFault(direction, IID_KVRIWFXDirection, kvr::QueryFault::Throw);
    out = kept;
    EXPECT_EQ(ctrRad_->GetFirstDirection(out), E_FAIL);
    EXPECT_FALSE(out);
}

// An unvalued flag is not the same as a stored FALSE. Switching off writes once from -1 but not at
// all from 0, although the getter answers FALSE afterwards in both cases.
TEST_F(CtrRadTest, GeodesicIsWrittenOnlyOnChange)
{
    const struct {
        int stored; // -1: never written
        bool on;
        int writes;
    } cases[] = {{-1, true, 1}, {-1, false, 1}, {0, true, 1}, {1, true, 0}, {1, false, 1}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.on ? " on" : " off"));
        KVRPlatformTest::PlantUnvalued(typeObject_, "Geodesic");
        if (c.stored >= 0) KVRPlatformTest::PlantBoolean(typeObject_, "Geodesic", c.stored != 0);
        // Clearing the journal and tracing only around the setter limits the count to this row's
        // own call.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ(c.on ? ctrRad_->SetGeodesicOn() : ctrRad_->SetGeodesicOff(), S_OK);
        KVRPlatformTest::TraceStore(false);
        EXPECT_EQ(StoreWritesOf("Geodesic").size(), static_cast<std::size_t>(c.writes));
        // 7 is neither TRUE nor FALSE, so the getter must have assigned the flag for the check to
        // pass.
        unsigned char geodesic = 7;
        EXPECT_EQ(ctrRad_->GetGeodesic(geodesic), S_OK);
        EXPECT_EQ(geodesic, c.on ? TRUE : FALSE);
    }

    unsigned char flag = TRUE;
    EXPECT_EQ(Bare()->GetGeodesic(flag), S_OK);
    EXPECT_EQ(flag, FALSE) << "FALSE first";
    flag = TRUE;
    EXPECT_EQ(Bare()->GetDiameterMode(flag), S_OK);
    EXPECT_EQ(flag, FALSE);
    EXPECT_EQ(Bare()->SetGeodesicOn(), E_FAIL);
    EXPECT_EQ(Bare()->SetGeodesicOff(), E_FAIL);
    // The last row left FALSE stored, so switching on needs a write and therefore the key.
    KVRPlatformTest::SetKeyUnresolvable("WFXCircleCtrRad", "Geodesic", true);
    EXPECT_EQ(ctrRad_->SetGeodesicOn(), E_FAIL) << "an unresolved key";
}

TEST_F(CtrRadTest, SetSecondDirectionReplacesTheListWithThreeReals)
{
    PlantSecondDirection(9.0, 9.0, 9.0);
    // A fourth value makes the list longer than a direction. Overwriting only the first three
    // positions would leave this 9 behind and fail the comparison.
    KVRPlatformTest::PlantReal(typeObject_, "SecondDirection", 9.0, 0);
    EXPECT_EQ(ctrRad_->SetSecondDirection(KVRMathDirection(0.0, 0.0, 1.0)), S_OK);
    EXPECT_EQ(StoredSecondDirection(), (std::vector<double>{0.0, 0.0, 1.0}));
    EXPECT_EQ(Bare()->SetSecondDirection(KVRMathDirection(0.0, 0.0, 1.0)), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(typeObject_, true);
    EXPECT_EQ(ctrRad_->SetSecondDirection(KVRMathDirection(1.0, 0.0, 0.0)), E_FAIL);
}

// --- the second direction ---

TEST_F(CtrRadTest, AnUnstoredSecondDirectionComesFromTheSupportsPlane)
{
    // Without a support there is nothing to derive from, yet the call succeeds, leaves the
    // caller's direction as it was and stores nothing. S_OK alone thus does not prove that a
    // direction was found.
    const KVRMathDirection untouched(0.0, 0.0, 1.0);
    KVRMathDirection out = untouched;
    EXPECT_EQ(ctrRad_->GetSecondDirection(out), S_OK) << "no support";
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(KVRPlatformTest::StateOf(typeObject_, "SecondDirection"), State::Unvalued) << "nothing stored";

    // The second vector has length 2, while the expected result and the stored list are the unit
    // (0, 0, 1).
    const KVRMathPlane yz(KVRMathPoint(), KVRMathJ, KVRMathVector(0.0, 0.0, 2.0));
    KVRPlatformTest::PlantObject(typeObject_, "Support", Support(yz));
    KVRPlatformTest::TraceQueries(true);
    EXPECT_EQ(ctrRad_->GetSecondDirection(out), S_OK);
    EXPECT_EQ(Coordinates(out), (std::vector<double>{0.0, 0.0, 1.0}));
    // The derived direction is written back, so a later call finds a stored one and takes the
    // verifying path instead.
    EXPECT_EQ(StoredSecondDirection(), (std::vector<double>{0.0, 0.0, 1.0})) << "and kept";
    EXPECT_EQ(GetAxisCalls(), (std::vector<std::vector<std::string>>{{"null", "1", "0", "null"}}));
}

// Verification needs a support. With one, a stored direction is replaced only if it is not
// perpendicular to the first, the first lies in the plane and a geometric factory is available.
// For example, (1, 1, 0) against (2, 0, 0) in the xy plane has dot product 2, so it gives way to
// (0, 1, 0), the in-plane perpendicular.
TEST_F(CtrRadTest, AStoredSecondDirectionIsVerifiedAgainstTheFirstOneAndThePlane)
{
    const KVRMathPlane xy(KVRMathPoint(), KVRMathI, KVRMathJ);
    // Each non-zero component of (0, 1, 1) once it is made unit, about 0.7071.
    const double h = 1.0 / std::sqrt(2.0);
    const struct {
        const char* what;
        std::vector<double> stored;
        bool support;
        std::vector<double> first;
        bool noGeoFactory;
        std::vector<double> out;
        bool replaced;
    } cases[] = {
        {"zero without support reads as I", {0, 0, 0}, false, {}, false, {1, 0, 0}, false},
        {"made unit", {0, 3, 4}, false, {}, false, {0, 0.6, 0.8}, false},
        {"perpendicular to the first: kept", {0, 1, 0}, true, {1, 0, 0}, false, {0, 1, 0}, false},
        {"oblique, first in the plane: replaced", {1, 1, 0}, true, {2, 0, 0}, false, {0, 1, 0}, true},
        {"zero reads as I, along the first: replaced", {0, 0, 0}, true, {1, 0, 0}, false, {0, 1, 0}, true},
        {"oblique, first off the plane: kept", {0, 1, 1}, true, {0, 0, 1}, false, {0, h, h}, false},
        {"no geometric factory: never replaced", {1, 0, 0}, true, {1, 0, 0}, true, {1, 0, 0}, false},
    };
    const auto support = Support(xy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlantSecondDirection(c.stored[0], c.stored[1], c.stored[2]);
        KVRPlatformTest::PlantUnvalued(typeObject_, "Support");
        if (c.support) KVRPlatformTest::PlantObject(typeObject_, "Support", support);
        // An empty `first` plants nothing and does not clear an earlier one. It occurs only in the
        // two leading rows, before a first direction has been planted, and those have no support
        // to verify against.
        if (!c.first.empty())
            KVRPlatformTest::PlantObject(typeObject_, "FirstDirection",
                                         Direction(c.first[0], c.first[1], c.first[2]));
        KVRPlatformTest::SetNoGeoFactory(c.noGeoFactory);

        // No row expects this value, so a call that leaves the direction alone cannot pass.
        KVRMathDirection out(0.0, 0.0, -1.0);
        EXPECT_EQ(ctrRad_->GetSecondDirection(out), S_OK);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Coordinates(out)[i], c.out[i], 1e-12) << i;
        // Making a direction unit affects only the answer: (0, 3, 4) is returned as (0, 0.6, 0.8)
        // while the list keeps 0, 3, 4. The list changes only when the direction is replaced.
        EXPECT_EQ(StoredSecondDirection(), c.replaced ? c.out : c.stored);
        // The switch names no object, so it would carry over into the next row.
        KVRPlatformTest::SetNoGeoFactory(false);
    }
}

// Both paths run at each level. Level 4 passes "0" to KVRWFXGetAxis, and levels 5 and 6 pass "1",
// but the resulting direction is (0, 1, 0) throughout.
TEST_F(CtrRadTest, TheSoftwareLevelChoosesOnlyThePlaneBehaviour)
{
    const KVRMathPlane xy(KVRMathPoint(), KVRMathI, KVRMathJ);
    KVRPlatformTest::PlantObject(typeObject_, "Support", Support(xy));
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", Direction(1.0, 0.0, 0.0));
    KVRPlatformTest::TraceQueries(true);
    for (const int level : {4, 5, 6}) {
        SCOPED_TRACE(level);
        KVRPlatformTest::SetModificationLevel(typeObject_, kSupportPlaneModification, level);
        const std::string flag = level >= 5 ? "1" : "0";
        KVRPlatformTest::ClearJournal();
        // Unvalued again, because the previous level left a stored direction and the first call
        // must derive one.
        KVRPlatformTest::PlantUnvalued(typeObject_, "SecondDirection");
        KVRMathDirection computed, verified;
        EXPECT_EQ(ctrRad_->GetSecondDirection(computed), S_OK);
        // Oblique to the first direction, which lies in the plane, so the second call has to
        // replace it instead of merely reading it back.
        PlantSecondDirection(1.0, 1.0, 0.0);
        EXPECT_EQ(ctrRad_->GetSecondDirection(verified), S_OK);
        EXPECT_EQ(computed, KVRMathDirection(0.0, 1.0, 0.0));
        EXPECT_EQ(verified, KVRMathDirection(0.0, 1.0, 0.0));
        // The first entry comes from deriving and the second from verifying. They differ in the
        // first two arguments: only verifying passes the circle, seen here by its name "Circle.1".
        EXPECT_EQ(GetAxisCalls(), (std::vector<std::vector<std::string>>{{"null", "1", flag, "null"},
                                                                         {"Circle.1", "0", flag, "null"}}));
    }
    EXPECT_EQ(KVRPlatformTest::ConfigurationAcquires(), KVRPlatformTest::ConfigurationReleases())
        << "the configuration is given back at once";
}

// A missing type object is an error here, although GetRadius and GetGeodesic answer S_OK for the
// same circle. The caller's direction stays untouched on failure.
TEST_F(CtrRadTest, SecondDirectionWithoutTypeObjectOrAccessFails)
{
    const KVRMathDirection untouched(0.0, 0.0, 1.0);
    KVRMathDirection out = untouched;
    EXPECT_EQ(Bare()->GetSecondDirection(out), E_FAIL);
    KVRPlatformTest::SetNoAttrAccess(typeObject_, true);
    EXPECT_EQ(ctrRad_->GetSecondDirection(out), E_FAIL);
    EXPECT_EQ(out, untouched);
}

// A stored second direction cannot be verified without a first one: the null-handle error reaches
// the caller instead of passing an unchecked direction off as verified.
TEST_F(CtrRadTest, VerifyingWithoutAFirstDirectionRaisesTheNullHandleError)
{
    // The support is what triggers verification. Without it, a stored direction is returned with
    // no need for a first one.
    KVRPlatformTest::PlantObject(typeObject_, "Support", Support(KVRMathPlane()));
    PlantSecondDirection(0.0, 1.0, 0.0);
    KVRMathDirection out;
    EXPECT_THROW(ctrRad_->GetSecondDirection(out), KVRError::ThrowSmartPtr);

    // A point does not answer as a direction, so it leads to the same null handle as an empty
    // attribute.
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", Make("WFXPoint"));
    EXPECT_THROW(ctrRad_->GetSecondDirection(out), KVRError::ThrowSmartPtr) << "no direction stored";
    EXPECT_EQ(StoredSecondDirection(), (std::vector<double>{0.0, 1.0, 0.0})) << "left as it was";

    // A first direction whose own reads raise gives nothing to verify against; its error stays inside.
    const KVRISpecObject_var raising(Direction(1, 0, 0));
    // The fault sits on the first direction alone. The type object stays readable, so the call
    // still gets as far as verifying before the error is raised.
    KVRPlatformTest::SetAttrAccessThrows(raising, true);
    KVRPlatformTest::PlantObject(typeObject_, "FirstDirection", raising);
    EXPECT_NO_THROW(ctrRad_->GetSecondDirection(out));
    EXPECT_EQ(StoredSecondDirection(), (std::vector<double>{0.0, 1.0, 0.0}));
}

} // namespace

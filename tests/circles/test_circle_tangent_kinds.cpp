// The tangent circle kinds through their interfaces: the orientation encoding on every orientation
// of every kind, the solution attributes' round trip (the tritangent's begin of circle under the
// bitangent-radius key), the centre-and-tangent circle's coupled inverts, the centre-and-axis
// circle's projection option, and the refused writes.

#include "KVRCircleKindFixture.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterAxis.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleTritangent.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

using BitangentRad = KVRIWFXCircleBitangentRadius;
using BitangentPt = KVRIWFXCircleBitangentPoint;
using Tritangent = KVRIWFXCircleTritangent;
using CenterTangent = KVRIWFXCircleCenterTangent;
using CenterAxis = KVRIWFXCircleCenterAxis;

using Feature = KVRISpecObject_var;

// One orientation of one kind, reached through the kind's interface; `invert` is empty for the
// tangent orientations, which have none.
struct Orientation {
    // Passed to Of() to make a circle of the matching kind; it also groups the rows when a test
    // looks for the sibling attributes of one kind.
    int kind;
    // Name on the type object, which lets a test compare the stored boolean with what the
    // interface reports.
    const char* attribute;
    std::function<HRESULT(const Feature&, int&)> get;
    std::function<HRESULT(const Feature&, int)> set;
    std::function<HRESULT(const Feature&)> invert;
};

// Binds the member functions of one interface into plain callables on a feature, so that rows of
// different interfaces fit in one vector. The member pointer types make the compiler reject a row
// that mixes methods of unrelated interfaces.
template <class I>
Orientation Row(int kind, const char* attribute, HRESULT (I::*get)(int&), HRESULT (I::*set)(int),
                HRESULT (I::*invert)() = nullptr)
{
    // Each callable asks the feature for the interface on every call. The temporary handle lives
    // until the end of the full expression, which covers the member call made through its pointer.
    Orientation row{kind,
                    attribute,
                    [get](const Feature& c, int& o) { return (KVR_var<I>(c).get()->*get)(o); },
                    [set](const Feature& c, int i) { return (KVR_var<I>(c).get()->*set)(i); },
                    {}};
    // The lambda is built only for a real method. Wrapping a null member pointer would still give
    // a non-empty std::function, and the tests' check of `invert` would then lead to a call
    // through null.
    if (invert) row.invert = [invert](const Feature& c) { return (KVR_var<I>(c).get()->*invert)(); };
    return row;
}

const std::vector<Orientation>& Orientations()
{
    // The rows are built on the first call and shared by later ones. The tests walk this list
    // twice, once for the attribute under test and once for its siblings of the same kind, so a
    // new orientation needs a row here to be covered by both.
    static const std::vector<Orientation> rows = {
        Row(4, "Orientation", &BitangentRad::GetOrientation, &BitangentRad::SetOrientation,
            &BitangentRad::InvertOrientation),
        Row(4, "Orientation2", &BitangentRad::GetOrientation2, &BitangentRad::SetOrientation2,
            &BitangentRad::InvertOrientation2),
        Row(4, "TangentOrientation", &BitangentRad::GetTangentOrientation,
            &BitangentRad::SetTangentOrientation),
        Row(4, "TangentOrientation2", &BitangentRad::GetTangentOrientation2,
            &BitangentRad::SetTangentOrientation2),
        Row(5, "Orientation", &BitangentPt::GetOrientation, &BitangentPt::SetOrientation,
            &BitangentPt::InvertOrientation),
        Row(5, "Orientation2", &BitangentPt::GetOrientation2, &BitangentPt::SetOrientation2,
            &BitangentPt::InvertOrientation2),
        Row(5, "TangentOrientation", &BitangentPt::GetTangentOrientation,
            &BitangentPt::SetTangentOrientation),
        Row(5, "TangentOrientation2", &BitangentPt::GetTangentOrientation2,
            &BitangentPt::SetTangentOrientation2),
        Row(6, "Orientation", &Tritangent::GetOrientation, &Tritangent::SetOrientation,
            &Tritangent::InvertOrientation),
        Row(6, "Orientation2", &Tritangent::GetOrientation2, &Tritangent::SetOrientation2,
            &Tritangent::InvertOrientation2),
        Row(6, "Orientation3", &Tritangent::GetOrientation3, &Tritangent::SetOrientation3,
            &Tritangent::InvertOrientation3),
        Row(6, "TangentOrientation", &Tritangent::GetTangentOrientation, &Tritangent::SetTangentOrientation),
        Row(6, "TangentOrientation2", &Tritangent::GetTangentOrientation2,
            &Tritangent::SetTangentOrientation2),
        Row(6, "TangentOrientation3", &Tritangent::GetTangentOrientation3,
            &Tritangent::SetTangentOrientation3),
        Row(7, "Orientation", &CenterTangent::GetOrientation, &CenterTangent::SetOrientation,
            &CenterTangent::InvertOrientation),
        Row(7, "Orientation2", &CenterTangent::GetOrientation2, &CenterTangent::SetOrientation2,
            &CenterTangent::InvertOrientation2),
        Row(7, "TangentOrientation", &CenterTangent::GetTangentOrientation,
            &CenterTangent::SetTangentOrientation),
        Row(7, "TangentOrientation2", &CenterTangent::GetTangentOrientation2,
            &CenterTangent::SetTangentOrientation2),
    };
    return rows;
}

// One integer of the solution group.
struct Integer {
    int kind;
    const char* attribute;
    std::function<HRESULT(const Feature&, int&)> get;
    std::function<HRESULT(const Feature&, int)> set;
};

// Counterpart of Row for integers that are read back as they were written, without an encoding and
// without an invert.
template <class I>
Integer IntegerRow(int kind, const char* attribute, HRESULT (I::*get)(int&), HRESULT (I::*set)(int))
{
    return {kind, attribute, [get](const Feature& c, int& o) { return (KVR_var<I>(c).get()->*get)(o); },
            [set](const Feature& c, int i) { return (KVR_var<I>(c).get()->*set)(i); }};
}

const std::vector<Integer>& Integers()
{
    // Kind 7 has rows for the solution index and the begin of circle but none for Trim.
    static const std::vector<Integer> rows = {
        IntegerRow(4, "IndexSol", &BitangentRad::GetIndexSol, &BitangentRad::SetIndexSol),
        IntegerRow(4, "BeginOfCircle", &BitangentRad::GetBeginOfCircle, &BitangentRad::SetBeginOfCircle),
        IntegerRow(4, "Trim", &BitangentRad::GetTrim, &BitangentRad::SetTrim),
        IntegerRow(5, "IndexSol", &BitangentPt::GetIndexSol, &BitangentPt::SetIndexSol),
        IntegerRow(5, "BeginOfCircle", &BitangentPt::GetBeginOfCircle, &BitangentPt::SetBeginOfCircle),
        IntegerRow(5, "Trim", &BitangentPt::GetTrim, &BitangentPt::SetTrim),
        IntegerRow(6, "IndexSol", &Tritangent::GetIndexSol, &Tritangent::SetIndexSol),
        IntegerRow(6, "BeginOfCircle", &Tritangent::GetBeginOfCircle, &Tritangent::SetBeginOfCircle),
        IntegerRow(6, "Trim", &Tritangent::GetTrim, &Tritangent::SetTrim),
        IntegerRow(7, "IndexSol", &CenterTangent::GetIndexSol, &CenterTangent::SetIndexSol),
        IntegerRow(7, "BeginOfCircle", &CenterTangent::GetBeginOfCircle, &CenterTangent::SetBeginOfCircle),
    };
    return rows;
}

// The normal-plane pair of one kind.
struct NormalPlane {
    int kind;
    std::function<HRESULT(const Feature&, double&, double&, double&)> get;
    std::function<HRESULT(const Feature&, double, double, double)> set;
};

// The kind is the only argument because the two methods have the same names in each interface
// used; the template argument alone selects which one is called.
template <class I> NormalPlane PlaneRow(int kind)
{
    return {kind,
            [](const Feature& c, double& x, double& y, double& z) {
                return KVR_var<I>(c)->GetNormalPlane(x, y, z);
            },
            [](const Feature& c, double x, double y, double z) {
                return KVR_var<I>(c)->SetNormalPlane(x, y, z);
            }};
}

class CircleTangentKindsTest : public KVRCircleKindFixture {
protected:
    void TearDown() override
    {
        // The handle is released before the base fixture tears down, so this class does not hold a
        // type object beyond that point.
        typeObject_ = nullptr;
        KVRCircleKindFixture::TearDown();
    }
    // A circle of `kind`; its type object is kept in typeObject_.
    KVRISpecObject_var Of(int kind)
    {
        // The circle and its type object come back together. The kind's attributes are stored on
        // the type object, so tests plant and inspect values there and call the interface on the
        // circle.
        const KVRKindCircle made = Circle(kind);
        typeObject_ = made.typeObject;
        return made.circle;
    }

    // Replaced by each call of Of(), so it belongs to the circle made last; a test that makes a
    // second circle can no longer inspect the first one through it.
    KVRISpecObject_var typeObject_;
};

TEST_F(CircleTangentKindsTest, EveryOrientationStoresMinusOneAsTrue)
{
    for (const auto& o : Orientations()) {
        SCOPED_TRACE(std::to_string(o.kind) + " " + o.attribute);
        // A fresh circle for each row leaves all orientations unvalued, which both the default
        // check and the sibling check below depend on.
        const Feature circle = Of(o.kind);
        int read = 0;
        EXPECT_EQ(o.get(circle, read), S_OK);
        // An unvalued attribute reads as 1, the same as a stored FALSE. Starting from 0 proves
        // that the getter wrote the value.
        EXPECT_EQ(read, 1) << "never written";

        // Only -1 is stored as TRUE; other integers become FALSE and read back as 1. So 7 is
        // stored as 0 and returns 1, and -2 does the same, which rules out a test on the sign. The
        // second -1 shows that a stored FALSE can be turned back.
        const struct {
            int given;
            int stored;
            int read;
        } cases[] = {{-1, 1, -1}, {1, 0, 1}, {0, 0, 1}, {7, 0, 1}, {-1, 1, -1}, {-2, 0, 1}};
        for (const auto& c : cases) {
            EXPECT_EQ(o.set(circle, c.given), S_OK) << c.given;
            EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, o.attribute), c.stored) << c.given;
            EXPECT_EQ(o.get(circle, read), S_OK);
            EXPECT_EQ(read, c.read) << c.given;
        }

        if (o.invert) {
            // The last case above stored FALSE, which reads as 1, so the first inversion gives -1
            // and the second returns to 1.
            for (const int expected : {-1, 1}) {
                EXPECT_EQ(o.invert(circle), S_OK);
                EXPECT_EQ(o.get(circle, read), S_OK);
                EXPECT_EQ(read, expected);
            }
            // An unvalued orientation counts as 1 when inverted, so the result is -1 and the
            // attribute holds TRUE.
            KVRPlatformTest::PlantUnvalued(typeObject_, o.attribute);
            EXPECT_EQ(o.invert(circle), S_OK);
            EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, o.attribute), 1) << "unvalued inverts to -1";
        }
        // Each writer touches its own attribute only.
        for (const auto& other : Orientations())
            if (other.kind == o.kind && std::string(other.attribute) != o.attribute) {
                // This holds for kind 7 too, because no solution index is set here and its
                // inversion then leaves the tangent orientation alone.
                EXPECT_EQ(StateOf(typeObject_, other.attribute), State::Unvalued) << other.attribute;
            }

        // A bare circle has no type object: reads still succeed and give the default, while writes
        // and inversions fail because nothing can hold the value.
        const Feature bare = Bare();
        read = 0;
        EXPECT_EQ(o.get(bare, read), S_OK);
        EXPECT_EQ(read, 1);
        EXPECT_EQ(o.set(bare, -1), E_FAIL);
        if (o.invert) {
            EXPECT_EQ(o.invert(bare), E_FAIL);
        }

        KVRPlatformTest::SetRefuseWrites(typeObject_, o.attribute, true);
        // The current value is read first so that its negation is a real change. Writing an equal
        // value might not reach the refusing attribute at all.
        o.get(circle, read);
        EXPECT_EQ(o.set(circle, -read), E_FAIL) << "refused";
        if (o.invert) {
            EXPECT_EQ(o.invert(circle), E_FAIL);
        }
        KVRPlatformTest::SetRefuseWrites(typeObject_, o.attribute, false);
    }
}

TEST_F(CircleTangentKindsTest, SolutionIntegersAndNormalPlaneRoundTrip)
{
    for (const auto& i : Integers()) {
        SCOPED_TRACE(std::to_string(i.kind) + " " + i.attribute);
        const Feature circle = Of(i.kind);
        // 9 is neither the default nor a value written below, so a getter that left its output
        // alone would be noticed.
        int read = 9;
        EXPECT_EQ(i.get(circle, read), S_OK);
        EXPECT_EQ(read, 0) << "never written";
        // The values go through unchanged, with no clamping of negative or very large ones.
        // INT_MAX has to stay last, since the checks below rely on it being the stored value.
        for (const int value : {-3, 2, INT_MAX}) {
            EXPECT_EQ(i.set(circle, value), S_OK);
            EXPECT_EQ(i.get(circle, read), S_OK);
            EXPECT_EQ(read, value);
        }
        // The tritangent's begin of circle goes through another kind's key and still lands on its
        // own type object, under the attribute's name.
        EXPECT_EQ(KVRPlatformTest::Integer(typeObject_, i.attribute), INT_MAX);

        // The journal is emptied and tracing covers just the one repeated write, so the count is
        // not mixed with the writes of the loop above.
        KVRPlatformTest::ClearJournal();
        KVRPlatformTest::TraceStore(true);
        EXPECT_EQ(i.set(circle, INT_MAX), S_OK);
        EXPECT_EQ(WritesOf(i.attribute), 0) << "the stored value again writes nothing";
        KVRPlatformTest::TraceStore(false);

        KVRPlatformTest::SetRefuseWrites(typeObject_, i.attribute, true);
        // 5 differs from the stored INT_MAX; an equal value would be skipped as unchanged and
        // would not meet the refusal.
        EXPECT_EQ(i.set(circle, 5), E_FAIL) << "refused";
        KVRPlatformTest::SetRefuseWrites(typeObject_, i.attribute, false);

        const Feature bare = Bare();
        read = 9;
        EXPECT_EQ(i.get(bare, read), S_OK);
        EXPECT_EQ(read, 0);
        EXPECT_EQ(i.set(bare, 1), E_FAIL);
    }

    for (const auto& p : {PlaneRow<BitangentRad>(4), PlaneRow<BitangentPt>(5), PlaneRow<Tritangent>(6),
                          PlaneRow<CenterTangent>(7)}) {
        SCOPED_TRACE(p.kind);
        const Feature circle = Of(p.kind);
        // The start values add up to 6, so a sum of 0 shows that the getter changed the outputs.
        double x = 1, y = 2, z = 3;
        EXPECT_EQ(p.get(circle, x, y, z), S_OK);
        EXPECT_EQ(x + y + z, 0.0) << "never written";
        // The vector has length 5 and comes back as (0, 3, 4), so it is kept as given. A
        // normalised one would read (0, 0.6, 0.8).
        EXPECT_EQ(p.set(circle, 0.0, 3.0, 4.0), S_OK);
        EXPECT_EQ(p.get(circle, x, y, z), S_OK);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 3.0);
        EXPECT_EQ(z, 4.0);
        EXPECT_EQ(p.set(Bare(), 1.0, 1.0, 1.0), E_FAIL) << "no type object to hold it";
    }
}

TEST_F(CircleTangentKindsTest, TheBeginOfCircleFailsWhereItsKeyDoesNotResolve)
{
    // Kind 6 shares the key of kind 4 for this attribute, so making that single key unresolvable
    // has to stop both setters.
    for (const int kind : {4, 6}) {
        SCOPED_TRACE(kind);
        const Feature circle = Of(kind);
        KVRPlatformTest::SetKeyUnresolvable("WFXCircleBitangentRad", "BeginOfCircle", true);
        const HRESULT hr = kind == 4 ? KVR_var<BitangentRad>(circle)->SetBeginOfCircle(2)
                                     : KVR_var<Tritangent>(circle)->SetBeginOfCircle(2);
        EXPECT_EQ(hr, E_FAIL);
        // The failed write leaves no partial value behind on the type object.
        EXPECT_EQ(StateOf(typeObject_, "BeginOfCircle"), State::Unvalued);
        KVRPlatformTest::SetKeyUnresolvable("WFXCircleBitangentRad", "BeginOfCircle", false);
    }
}

TEST_F(CircleTangentKindsTest, CentreAndTangentInvertsTheTangentOrientationWhileASolutionIsChosen)
{
    const struct {
        const char* what;
        // Without a value the test does not write IndexSol at all, and the circle then behaves as
        // with index 0.
        std::optional<int> indexSol;
        bool second;                              // the second pair
        std::optional<bool> orientation, tangent; // stored booleans, TRUE for -1
        // Values read after one inversion. With index 2 and nothing stored, both go from 1 to -1;
        // with index 0 and both at -1, the orientation goes to 1 and the tangent stays at -1.
        // Index -1 couples them as well, so the condition is a non-zero index and not a positive
        // one.
        int orientationAfter, tangentAfter;
    } cases[] = {
        {"no index", {}, false, {}, {}, -1, 1},
        {"index 2", 2, false, {}, {}, -1, -1},
        {"index 2, from -1 and -1", 2, false, true, true, 1, 1},
        {"index -1, second pair", -1, true, {}, {}, -1, -1},
        {"index 0, -1 and -1", 0, false, true, true, 1, -1},
        {"index 0, second pair", 0, true, {}, true, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Feature circle = Of(7);
        const KVR_var<CenterTangent> ct(circle);
        const char* orientation = c.second ? "Orientation2" : "Orientation";
        const char* tangent = c.second ? "TangentOrientation2" : "TangentOrientation";
        if (c.indexSol) ct->SetIndexSol(*c.indexSol);
        // Start values are planted straight into the type object, so the case does not depend on
        // the setters. TRUE stands for -1.
        if (c.orientation) KVRPlatformTest::PlantBoolean(typeObject_, orientation, *c.orientation);
        if (c.tangent) KVRPlatformTest::PlantBoolean(typeObject_, tangent, *c.tangent);

        EXPECT_EQ(c.second ? ct->InvertOrientation2() : ct->InvertOrientation(), S_OK);
        int o = 0, t = 0;
        (c.second ? ct->GetOrientation2(o) : ct->GetOrientation(o));
        (c.second ? ct->GetTangentOrientation2(t) : ct->GetTangentOrientation(t));
        EXPECT_EQ(o, c.orientationAfter);
        EXPECT_EQ(t, c.tangentAfter);
        // The other pair is never touched.
        EXPECT_EQ(StateOf(typeObject_, c.second ? "Orientation" : "Orientation2"), State::Unvalued);
        EXPECT_EQ(StateOf(typeObject_, c.second ? "TangentOrientation" : "TangentOrientation2"),
                  State::Unvalued);
    }

    // Resetting the index to 0 switches the coupling off.
    const Feature circle = Of(7);
    const KVR_var<CenterTangent> ct(circle);
    ct->SetIndexSol(2);
    // With index 2 both values go from 1 to -1. After the reset to 0 the next inversion brings
    // only the orientation back to 1, which gives the pair 1 and -1 expected below.
    ct->InvertOrientation();
    ct->SetIndexSol(0);
    ct->InvertOrientation();
    int o = 0, t = 0;
    ct->GetOrientation(o);
    ct->GetTangentOrientation(t);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(t, -1);

    // A tangent orientation that cannot be written leaves the orientation as it was.
    KVRPlatformTest::SetKeyUnresolvable("WFXCircleCenterTangent", "TangentOrientation", true);
    // A non-zero index turns the coupling on again, so the inversion now needs the tangent
    // orientation's key. The orientation must not change before the tangent part has succeeded, or
    // a failure would leave the pair half inverted.
    ct->SetIndexSol(1);
    EXPECT_EQ(ct->InvertOrientation(), E_FAIL);
    ct->GetOrientation(o);
    EXPECT_EQ(o, 1);
    KVRPlatformTest::SetKeyUnresolvable("WFXCircleCenterTangent", "TangentOrientation", false);
    EXPECT_EQ(KVR_var<CenterTangent>(Bare())->InvertOrientation2(), E_FAIL);
}

TEST_F(CircleTangentKindsTest, ProjectionIsOnUnlessSwitchedOff)
{
    const Feature circle = Of(8);
    const KVR_var<CenterAxis> ca(circle);
    // FALSE is the opposite of the expected default, so TRUE has to come from the getter.
    unsigned char mode = FALSE;
    EXPECT_EQ(ca->GetProjectionMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);
    EXPECT_EQ(ca->SetProjectionMode(FALSE), S_OK);
    EXPECT_EQ(ca->GetProjectionMode(mode), S_OK);
    EXPECT_EQ(mode, FALSE);
    EXPECT_EQ(ca->SetProjectionMode(TRUE), S_OK);
    EXPECT_EQ(ca->GetProjectionMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE);

    const KVR_var<CenterAxis> bare(Bare());
    mode = FALSE;
    EXPECT_EQ(bare->GetProjectionMode(mode), S_OK);
    EXPECT_EQ(mode, TRUE) << "without a type object";
    // The diameter mode has the opposite default: without a type object it reads FALSE where the
    // projection mode reads TRUE.
    unsigned char diameter = TRUE;
    EXPECT_EQ(bare->GetDiameterMode(diameter), S_OK);
    EXPECT_EQ(diameter, FALSE);
    EXPECT_EQ(bare->SetProjectionMode(FALSE), E_FAIL);
}

TEST_F(CircleTangentKindsTest, SizeLiteralOfTheKindsThatHaveOne)
{
    for (const int kind : {4, 7, 8}) {
        SCOPED_TRACE(kind);
        const Feature circle = Of(kind);
        const KVRIKpvParm_var literal = factory_->CreateLengthLiteral(5.0, "Length.1");
        // Serves as a marker: an output that still equals it after a call was not touched.
        const KVRIKpvParm_var kept = factory_->CreateLengthLiteral(1.0, "Kept");
        HRESULT set = E_FAIL;
        // The callables hide the interface type, so the checks after the branches are written once
        // for the three kinds.
        std::function<HRESULT(KVRIKpvParm_var&)> getRadius, getDiameter;
        if (kind == 4) {
            const KVR_var<BitangentRad> i(circle);
            set = i->SetDiameter(literal);
            // The handle is captured by copy because it goes out of scope with this branch, while
            // the callable is used after it.
            getRadius = [i](KVRIKpvParm_var& o) { return i->GetRadius(o); };
            getDiameter = [i](KVRIKpvParm_var& o) { return i->GetDiameter(o); };
        } else if (kind == 7) {
            const KVR_var<CenterTangent> i(circle);
            set = i->SetDiameter(literal);
            getRadius = [i](KVRIKpvParm_var& o) { return i->GetRadius(o); };
            getDiameter = [i](KVRIKpvParm_var& o) { return i->GetDiameter(o); };
        } else {
            const KVR_var<CenterAxis> i(circle);
            set = i->SetDiameter(literal);
            getRadius = [i](KVRIKpvParm_var& o) { return i->GetRadius(o); };
            getDiameter = [i](KVRIKpvParm_var& o) { return i->GetDiameter(o); };
        }
        EXPECT_EQ(set, S_OK);
        // There is one attribute for both sizes. SetDiameter stores the very same literal under
        // Radius and renames it from Length.1 to Diameter, and the name is what tells which size
        // it holds.
        EXPECT_TRUE(KVRPlatformTest::Object(typeObject_, "Radius") == literal);
        EXPECT_EQ(literal->GetName().str(), "Diameter");
        KVRIKpvParm_var out = kept;
        // A circle sized by its diameter has no radius literal to give, so the getter fails and
        // leaves the output as it was.
        EXPECT_EQ(getRadius(out), E_FAIL);
        EXPECT_TRUE(out == kept);
        EXPECT_EQ(getDiameter(out), S_OK);
        EXPECT_TRUE(out == literal);
    }
}

} // namespace

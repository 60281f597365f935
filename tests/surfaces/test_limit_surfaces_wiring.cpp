// The accessors of the extrusion, revolution, cylinder and sphere, one table per class: each method
// sets through the interface, is read back through the store and through its getter, then read on
// a fresh feature, without access and under an unresolvable key.

#include "KVRIWFXCylinder.h"
#include "KVRIWFXExtrude.h"
#include "KVRIWFXRevol.h"
#include "KVRIWFXSphere.h"
#include "KVRLimitSurfaceFixture.h"

#include <functional>
#include <sstream>
#include <type_traits>
#include <vector>

namespace {

using Feature = KVRISpecObject_var;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// The order matters: each value is cast to an index into Row::given and into the arrays of
// expected outcomes, so a reordering here must be repeated there.
enum class Given { Unvalued, NoAccess, NullKey };
constexpr Given kGivens[] = {Given::Unvalued, Given::NoAccess, Given::NullKey};
const char* GivenName(Given g)
{
    return g == Given::Unvalued ? "unvalued" : g == Given::NoAccess ? "no access" : "unresolvable key";
}

// What a getter gave, rendered: a handle as "stored", "null" or "kept"; a number as it reads.
// Out values start at 7 (7.5 for doubles) and at a kept feature, so kept and cleared ones show.
struct Outcome {
    // The defaulted comparison checks the result code and the text together, so a right value
    // returned with the wrong code still fails.
    HRESULT hr;
    std::string out;
    bool operator==(const Outcome&) const = default;
};
// Lets a failed comparison print as, say, {S_OK, 7.5} instead of raw bytes. A code other than the
// two known ones prints as "?".
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "{" << (o.hr == S_OK ? "S_OK" : o.hr == E_FAIL ? "E_FAIL" : "?") << ", " << o.out << "}";
}
Outcome S(const char* out) { return {S_OK, out}; }
Outcome F(const char* out) { return {E_FAIL, out}; }

// What a setter is given: a feature (point, direction or length literal), a value or a number.
enum class Input { Point, Direction, Length, Value, Number };

// Holds references only, so the features must outlive the call that uses them; the tests keep them
// in local variables or temporaries that do.
struct Args {
    const Feature& feature;
    const Feature& input; // the point, direction or literal handed to a handle setter
    // The feature an out handle is built from before a getter is called.
    const Feature& kept;
};
using Setter = std::function<HRESULT(const Args&)>;
using Getter = std::function<Outcome(const Args&)>;

std::string Render(const KVRBaseUnknown* got, const Args& a)
{
    // Null is ruled out first, so identity is asked only of a real object.
    if (!got) return "null";
    // The getter may return a different interface of the object than the feature handle holds, so
    // identities are compared, not raw pointers. Only rows with a handle input get here, so there
    // is an input to compare with. No row expects "other", so an unrelated object fails.
    if (KVRIdentity(got) == KVRIdentity(a.input.get())) return "stored";
    return KVRIdentity(got) == KVRIdentity(a.kept.get()) ? "kept" : "other";
}

template <class I, class P> Setter SetHandle(HRESULT (I::*m)(P))
{
    // P is deduced from the method and may be a const reference. Stripping it gives the plain
    // handle type, which is built from the input as a temporary that lasts until the call returns.
    return [m](const Args& a) { return (KVR_var<I>(a.feature).get()->*m)(std::remove_cvref_t<P>(a.input)); };
}
// P is deduced from the method alone, because the type of value is not a deducible form. Literals
// such as 2.5 or 3 are therefore converted to the method's own parameter type instead of
// conflicting with it.
template <class I, class P> Setter SetNumber(HRESULT (I::*m)(P), std::remove_cvref_t<P> value)
{
    return [m, value](const Args& a) { return (KVR_var<I>(a.feature).get()->*m)(value); };
}
// For getters that return the handle itself. They have no result code, so S_OK is filled in, and a
// failure can show only as "null".
template <class I, class R> Getter ByValue(R (I::*m)())
{
    return [m](const Args& a) {
        // Kept in a local so that the returned handle still holds its object while it is rendered.
        const R got = (KVR_var<I>(a.feature).get()->*m)();
        return Outcome{S_OK, Render(got.get(), a)};
    };
}
template <class I, class H> Getter Out(HRESULT (I::*m)(H&))
{
    return [m](const Args& a) {
        H out(a.kept);
        // The result code is recorded beside the handle because both matter: an angle offset that
        // cannot be read gives null with E_FAIL, while the other handle getters of this form give
        // null with S_OK.
        const HRESULT hr = (KVR_var<I>(a.feature).get()->*m)(out);
        return Outcome{hr, Render(out.get(), a)};
    };
}
// Serves doubles, integers and the unsigned char booleans alike, since T is taken from the method.
template <class I, class T> Getter Number(HRESULT (I::*m)(T&))
{
    return [m](const Args& a) {
        T v = static_cast<T>(std::is_floating_point_v<T> ? 7.5 : 7);
        const HRESULT hr = (KVR_var<I>(a.feature).get()->*m)(v);
        std::ostringstream os;
        // The plus sign promotes an unsigned char to int, so a boolean prints as "1" and not as
        // the character with that code.
        os << +v;
        return Outcome{hr, os.str()};
    };
}

// One accessor pair with everything expected of it. The test goes through the fields in a fixed
// way: set, check the store, get, then get again under each Given.
struct Row {
    // The method's name for the failure trace. It can differ from attr: Length1 and Length1Value
    // are two rows on the one attribute Length1.
    const char* what;
    const char* attr;
    Input input;
    Setter set;
    Getter get;
    Outcome afterSet;
    Outcome given[3]; // by Given
    // Stays 0 for handle and value rows, where it is not read.
    int stored = 0;   // what a number setter stores
};

// The plain outcomes of each getter form.
const Outcome kHandle[3] = {S("null"), S("null"), S("null")};
// Indexed by Given: an unvalued attribute and an unresolvable key both write 0, but without access
// the caller's 7.5 is left alone.
const Outcome kValue[3] = {S("0"), S("7.5"), S("0")};
// A limit type that cannot be read counts as 1, the type that turns the dimension on.
const Outcome kDimension[3] = {S("1"), S("1"), S("1")};
const Outcome kZero[3] = {S("0"), S("0"), S("0")};
// The getter returns S_OK without touching the caller's 7, so the result code does not tell
// whether anything was read.
const Outcome kKept[3] = {S("7"), S("7"), S("7")};

// The reference to an array of exactly three keeps the size checked and still accepts a braced
// list, which the angle offset rows use to expect E_FAIL in place of the default.
Row Handle(const char* what, const char* attr, Input input, Setter set, Getter get,
           const Outcome (&given)[3] = kHandle)
{
    // An array member cannot be initialised from another array, so the outcomes are copied one by
    // one.
    return {what, attr, input, std::move(set), std::move(get), S("stored"), {given[0], given[1], given[2]}};
}
Row Value(const char* what, const char* attr, Setter set, Getter get)
{
    // Expects "2.5", so each row built here has to pass 2.5 to its setter. ExpectStored checks the
    // same number, and a change must be made in all these places.
    return {what,
            attr,
            Input::Value,
            std::move(set),
            std::move(get),
            S("2.5"),
            {kValue[0], kValue[1], kValue[2]}};
}
// stored must repeat the number given to SetNumber in the same row. It is used twice: as the text
// expected from the getter and as the integer expected in the store.
Row Num(const char* what, const char* attr, Setter set, Getter get, int stored, const Outcome (&given)[3])
{
    return {what,
            attr,
            Input::Number,
            std::move(set),
            std::move(get),
            {S_OK, std::to_string(stored)},
            {given[0], given[1], given[2]},
            stored};
}

using Extrude = KVRIWFXExtrude;
using Revol = KVRIWFXRevol;
using Cylinder = KVRIWFXCylinder;
using Sphere = KVRIWFXSphere;
constexpr unsigned char kTrue = TRUE;

// The late type makes the features and also names the class when a key is made unresolvable, so it
// has to match the interface used in the rows.
struct ClassTable {
    const char* lateType;
    std::vector<Row> rows;
};

// clang-format off
const std::vector<ClassTable>& Tables()
{
    // Built once, on the first call. Limit types are set to 3 because it differs from the 1 given
    // when nothing is read, so a setter that stored nothing would show. The getter forms differ
    // between classes and the wrapper has to follow: the cylinder returns its center by value, the
    // sphere through an out handle. Orientation differs too: unread, it gives 0 for the extrusion
    // and cylinder but keeps the caller's value for the revolution.
    static const std::vector<ClassTable> tables = {
        {"WFXExtrude", {
            Handle("Element1", "Element1", Input::Point, SetHandle(&Extrude::SetElement1), ByValue(&Extrude::GetElement1)),
            Handle("Direction", "Direction", Input::Direction, SetHandle(&Extrude::SetDirection), ByValue(&Extrude::GetDirection)),
            Handle("Length1", "Length1", Input::Length, SetHandle(&Extrude::SetLength1), Out(&Extrude::GetLength1)),
            Value("Length1Value", "Length1", SetNumber(&Extrude::SetLength1Value, 2.5), Number(&Extrude::GetLength1Value)),
            Handle("Length2", "Length2", Input::Length, SetHandle(&Extrude::SetLength2), Out(&Extrude::GetLength2)),
            Value("Length2Value", "Length2", SetNumber(&Extrude::SetLength2Value, 2.5), Number(&Extrude::GetLength2Value)),
            Num("FirstLimitType", "FirstLimitType", SetNumber(&Extrude::SetFirstLimitType, 3), Number(&Extrude::GetFirstLimitType), 3, kDimension),
            Num("SecondLimitType", "SecondLimitType", SetNumber(&Extrude::SetSecondLimitType, 3), Number(&Extrude::GetSecondLimitType), 3, kDimension),
            Handle("FirstUpto", "FirstUpto", Input::Point, SetHandle(&Extrude::SetFirstUpto), Out(&Extrude::GetFirstUpto)),
            Handle("SecondUpto", "SecondUpto", Input::Point, SetHandle(&Extrude::SetSecondUpto), Out(&Extrude::GetSecondUpto)),
            Num("Orientation", "Orientation", SetNumber(&Extrude::SetOrientation, kTrue), Number(&Extrude::GetOrientation), 1, kZero),
            Num("Context", "Context", SetNumber(&Extrude::SetContext, 1), Number(&Extrude::GetContext), 1, kZero),
            Num("Automatic", "Automatic", SetNumber(&Extrude::SetAutomatic, 3), Number(&Extrude::GetAutomatic), 3, kKept),
        }},
        {"WFXRevol", {
            Handle("Element1", "Element1", Input::Point, SetHandle(&Revol::SetElement1), ByValue(&Revol::GetElement1)),
            Handle("Line", "Line", Input::Point, SetHandle(&Revol::SetLine), ByValue(&Revol::GetLine)),
            Handle("Angle1", "Angle1", Input::Length, SetHandle(&Revol::SetAngle1), Out(&Revol::GetAngle1)),
            Value("Angle1Value", "Angle1", SetNumber(&Revol::SetAngle1Value, 2.5), Number(&Revol::GetAngle1Value)),
            Handle("Angle2", "Angle2", Input::Length, SetHandle(&Revol::SetAngle2), Out(&Revol::GetAngle2)),
            Value("Angle2Value", "Angle2", SetNumber(&Revol::SetAngle2Value, 2.5), Number(&Revol::GetAngle2Value)),
            Num("FirstLimitType", "FirstLimitType", SetNumber(&Revol::SetFirstLimitType, 3), Number(&Revol::GetFirstLimitType), 3, kDimension),
            Num("SecondLimitType", "SecondLimitType", SetNumber(&Revol::SetSecondLimitType, 3), Number(&Revol::GetSecondLimitType), 3, kDimension),
            Handle("FirstUpto", "FirstUpto", Input::Point, SetHandle(&Revol::SetFirstUpto), Out(&Revol::GetFirstUpto)),
            Handle("SecondUpto", "SecondUpto", Input::Point, SetHandle(&Revol::SetSecondUpto), Out(&Revol::GetSecondUpto)),
            // the caller's boolean stays when nothing is read
            Num("Orientation", "Orientation", SetNumber(&Revol::SetOrientation, kTrue), Number(&Revol::GetOrientation), 1, kKept),
            Num("Context", "Context", SetNumber(&Revol::SetContext, 1), Number(&Revol::GetContext), 1, kZero),
            // an offset must be read
            Handle("AngleOffset1", "AngleOffset1", Input::Length, SetHandle(&Revol::SetAngleOffset1), Out(&Revol::GetAngleOffset1),
                   {F("null"), F("null"), F("null")}),
            Handle("AngleOffset2", "AngleOffset2", Input::Length, SetHandle(&Revol::SetAngleOffset2), Out(&Revol::GetAngleOffset2),
                   {F("null"), F("null"), F("null")}),
        }},
        {"WFXCylinder", {
            Handle("Center", "Center", Input::Point, SetHandle(&Cylinder::SetCenter), ByValue(&Cylinder::GetCenter)),
            Handle("Direction", "Direction", Input::Direction, SetHandle(&Cylinder::SetDirection), ByValue(&Cylinder::GetDirection)),
            Handle("Radius", "Radius", Input::Length, SetHandle(&Cylinder::SetRadius), Out(&Cylinder::GetRadius)),
            Value("RadiusValue", "Radius", SetNumber(&Cylinder::SetRadiusValue, 2.5), Number(&Cylinder::GetRadiusValue)),
            Handle("Length1", "Length1", Input::Length, SetHandle(&Cylinder::SetLength1), Out(&Cylinder::GetLength1)),
            Value("Length1Value", "Length1", SetNumber(&Cylinder::SetLength1Value, 2.5), Number(&Cylinder::GetLength1Value)),
            Handle("Length2", "Length2", Input::Length, SetHandle(&Cylinder::SetLength2), Out(&Cylinder::GetLength2)),
            Value("Length2Value", "Length2", SetNumber(&Cylinder::SetLength2Value, 2.5), Number(&Cylinder::GetLength2Value)),
            Num("Orientation", "Orientation", SetNumber(&Cylinder::SetOrientation, kTrue), Number(&Cylinder::GetOrientation), 1, kZero),
        }},
        {"WFXSphere", {
            Handle("Center", "Center", Input::Point, SetHandle(&Sphere::SetCenter), Out(&Sphere::GetCenter)),
            Handle("Axis", "Axis", Input::Point, SetHandle(&Sphere::SetAxis), Out(&Sphere::GetAxis)),
            Handle("Radius", "Radius", Input::Length, SetHandle(&Sphere::SetRadius), Out(&Sphere::GetRadius)),
            Handle("Angle1", "Angle1", Input::Length, SetHandle(&Sphere::SetAngle1), Out(&Sphere::GetAngle1)),
            Value("Angle1Value", "Angle1", SetNumber(&Sphere::SetAngle1Value, 2.5), Number(&Sphere::GetAngle1Value)),
            Handle("Angle2", "Angle2", Input::Length, SetHandle(&Sphere::SetAngle2), Out(&Sphere::GetAngle2)),
            Value("Angle2Value", "Angle2", SetNumber(&Sphere::SetAngle2Value, 2.5), Number(&Sphere::GetAngle2Value)),
            Handle("Angle3", "Angle3", Input::Length, SetHandle(&Sphere::SetAngle3), Out(&Sphere::GetAngle3)),
            Value("Angle3Value", "Angle3", SetNumber(&Sphere::SetAngle3Value, 2.5), Number(&Sphere::GetAngle3Value)),
            Handle("Angle4", "Angle4", Input::Length, SetHandle(&Sphere::SetAngle4), Out(&Sphere::GetAngle4)),
            Value("Angle4Value", "Angle4", SetNumber(&Sphere::SetAngle4Value, 2.5), Number(&Sphere::GetAngle4Value)),
            Num("Limits", "Limits", SetNumber(&Sphere::SetLimits, 1), Number(&Sphere::GetLimits), 1, kZero),
        }},
    };
    return tables;
}
// clang-format on

class LimitSurfaceWiringTest : public KVRLimitSurfaceFixture {
protected:
    // Value and number rows get an empty feature, because their number is already held inside the
    // setter made by SetNumber.
    Feature InputFor(Input input)
    {
        switch (input) {
        case Input::Point:
            return Make("WFXPoint");
        case Input::Direction:
            return Make("WFXDirection");
        case Input::Length:
            // The literal is a parameter, wrapped as a feature so that it travels through Args
            // like a point or direction.
            return Feature(Length(1.0));
        case Input::Value:
        case Input::Number:
            return {};
        }
        return {};
    }
    // Does nothing for Unvalued. The access fault sits on the one feature passed in, but the key
    // fault holds for the class and attribute, so it also meets other features of that class until
    // the faults are reset.
    static void Arm(const Feature& f, Given given, const char* lateType, const char* attr)
    {
        if (given == Given::NoAccess) KVRPlatformTest::SetNoAttrAccess(f, true);
        if (given == Given::NullKey) KVRPlatformTest::SetKeyUnresolvable(lateType, attr, true);
    }
    // What the store holds after the setter ran.
    static void ExpectStored(const Row& row, const Feature& f, const Feature& input)
    {
        switch (row.input) {
        case Input::Point:
        case Input::Direction:
        case Input::Length:
            // The attribute must hold the same object that was passed in, not an equal one.
            EXPECT_TRUE(KVRPlatformTest::Object(f, row.attr) == input);
            return;
        case Input::Value: {
            const KVRIKpvParm_var literal(KVRPlatformTest::Object(f, row.attr));
            // A null literal must stop the check before it is dereferenced. The assertion leaves
            // only this helper; the calling test goes on with its getter.
            ASSERT_TRUE(literal) << "the value store made a literal";
            // Checked for every value row, angles included, so a literal made through an angle's
            // value setter is also expected to have the type "Length".
            EXPECT_STREQ(literal->GetParmType(), "Length");
            EXPECT_EQ(ValueOf(literal), 2.5);
            return;
        }
        case Input::Number:
            EXPECT_EQ(KVRPlatformTest::Integer(f, row.attr), row.stored);
            return;
        }
    }
};

TEST_F(LimitSurfaceWiringTest, EachMethodReachesItsAttribute)
{
    for (const ClassTable& table : Tables()) {
        for (const Row& row : table.rows) {
            SCOPED_TRACE(std::string(table.lateType) + "." + row.what);
            // The row before ends with its key fault still armed, so it has to be cleared before
            // anything is made or set here.
            KVRPlatformTest::ResetFaults();
            const Feature kept = Make("WFXPoint");
            const Feature input = InputFor(row.input);
            const Feature f = Make(table.lateType);
            // input serves both as what the setter stores and as what Render recognises as
            // "stored", so the same Args goes to both calls.
            const Args args{f, input, kept};
            EXPECT_EQ(row.set(args), S_OK);
            // The store is checked apart from the getter; otherwise a setter and getter that
            // agreed on a wrong attribute would pass.
            ExpectStored(row, f, input);
            EXPECT_EQ(row.get(args), row.afterSet);

            for (const Given given : kGivens) {
                SCOPED_TRACE(GivenName(given));
                // Clears the fault of the previous turn, which would otherwise make the set on the
                // new feature fail.
                KVRPlatformTest::ResetFaults();
                // Faults are shown on a valued attribute: what is there is not read.
                const Feature g = Make(table.lateType);
                const Args onG{g, input, kept};
                if (given != Given::Unvalued) {
                    // Has to run before Arm, since the setter fails once the fault is on.
                    EXPECT_EQ(row.set(onG), S_OK);
                }
                Arm(g, given, table.lateType, row.attr);
                // For a value row holding 2.5, the expected texts are "7.5" without access and "0"
                // under an unresolvable key, so the stored number must not come through.
                EXPECT_EQ(row.get(onG), row.given[static_cast<int>(given)]);
                // An unvalued attribute is no obstacle to writing, so there is no refusal to
                // check.
                if (given == Given::Unvalued) continue;

                // A new feature is needed because g already holds a value; only an attribute that
                // starts unvalued can show that the refused setter stored nothing.
                const Feature refused = Make(table.lateType);
                Arm(refused, given, table.lateType, row.attr);
                EXPECT_EQ(row.set(Args{refused, input, kept}), E_FAIL);
                EXPECT_EQ(StateOf(refused, row.attr), State::Unvalued);
            }
        }
    }
}

// A parameter getter hands out only a parameter, a direction getter only a direction.
TEST_F(LimitSurfaceWiringTest, AStoredFeatureOfAnotherKindReadsNull)
{
    const Feature point = Make("WFXPoint");
    const Feature extrude = Make("WFXExtrude");
    // Planted directly, so the wrong kind of object gets into the attribute without passing
    // through a typed setter. The same point serves all three attributes tried here.
    KVRPlatformTest::PlantObject(extrude, "Direction", KVRBaseUnknown_var(point));
    KVRPlatformTest::PlantObject(extrude, "Length1", KVRBaseUnknown_var(point));
    EXPECT_FALSE(As<KVRIWFXExtrude>(extrude)->GetDirection());
    // Starts as a real parameter, so the null found afterwards shows that the getter cleared it
    // and did not just leave it as it was.
    KVRIKpvParm_var length(Length(1.0));
    EXPECT_EQ(As<KVRIWFXExtrude>(extrude)->GetLength1(length), S_OK);
    EXPECT_FALSE(length);

    const Feature revol = Make("WFXRevol");
    KVRPlatformTest::PlantObject(revol, "AngleOffset1", KVRBaseUnknown_var(point));
    KVRIKpvParm_var offset;
    // The same mismatch that gave S_OK for a length is an error for an angle offset, in line with
    // the outcomes in its table row.
    EXPECT_EQ(As<KVRIWFXRevol>(revol)->GetAngleOffset1(offset), E_FAIL);
    EXPECT_FALSE(offset);
}

} // namespace

// The accessor forms of the corner, helix, spiral, reflect line and silhouette, one table per form
// family: each (class, method) row under every state of its attribute, the value stores' literals,
// and the orientations stored as booleans.

#include "curve_forms.h"

#include "KVRIWFXCorner.h"
#include "KVRIWFXHelix.h"
#include "KVRIWFXReflectLine.h"
#include "KVRIWFXSilhouette.h"
#include "KVRIWFXSpiral.h"
#include "KVRLiteral.h"

#include <sstream>
#include <vector>

namespace {

using namespace curve_forms;
using KVRPlatformTest::State;
using KVRPlatformTest::StateOf;

// What a getter gave: its result and its out value, rendered. Scalars start at 7 (7.5 for doubles),
// handles at a "kept" feature, so a kept, cleared and read value each show.
struct Outcome {
    HRESULT hr;
    std::string out;
    // The defaulted comparison covers both fields, so one EXPECT_EQ checks the result code and the
    // out value together.
    bool operator==(const Outcome&) const = default;
};
// GoogleTest finds this operator through the type's namespace and uses it in failure messages,
// which then read like {S_OK, kept}.
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "{" << (o.hr == S_OK ? "S_OK" : o.hr == E_FAIL ? "E_FAIL" : "?") << ", " << o.out << "}";
}
// Short forms for the table: S("0") means the call succeeded and gave 0, and F("7") in the next
// helper's form means it failed and left the start value.
constexpr Outcome S(const char* out) { return {S_OK, out}; }
constexpr Outcome F(const char* out) { return {E_FAIL, out}; }

using Call = std::function<Outcome(const Feature& f, const KVRBaseUnknown_var& stored, const Feature& kept)>;

std::string Render(const KVRBaseUnknown* got, const KVRBaseUnknown_var& stored, const Feature& kept)
{
    // Null is settled first. In an unvalued row the stored handle is null as well, and a null
    // result must be reported as "null", not as a match with it.
    if (!got) return "null";
    if (KVRIdentity(got) == KVRIdentity(stored.get())) return "stored";
    return KVRIdentity(got) == KVRIdentity(kept.get()) ? "kept" : "other";
}
template <class T> std::string Number(T v)
{
    std::ostringstream os;
    // The unary plus promotes an unsigned char to int, so a flag of 1 prints as "1" and not as a
    // control character. A double stays a double: 2.5 prints as "2.5" and 0.0 as "0".
    os << +v;
    return os.str();
}

// Turns a getter with a scalar out argument into a Call. The type is deduced from the member
// pointer, so one template serves the integer, flag and double getters of all the curves.
template <class I, class T> Call Scalar(HRESULT (I::*m)(T&))
{
    return [m](const Feature& f, const KVRBaseUnknown_var&, const Feature&) {
        // Neither 7 nor 7.5 is a planted value or a default in the table, so finding one of them
        // means that the getter left its argument alone.
        T v = static_cast<T>(std::is_floating_point_v<T> ? 7.5 : 7);
        // The temporary handle from As lives until the end of the full expression, so the raw
        // pointer taken from it stays valid during the call.
        const HRESULT hr = (As<I>(f).get()->*m)(v);
        return Outcome{hr, Number(v)};
    };
}
template <class I, class H> Call Handle(HRESULT (I::*m)(H&))
{
    return [m](const Feature& f, const KVRBaseUnknown_var& stored, const Feature& kept) {
        // The out handle is built from the caller's own feature, so a getter that does not assign
        // it gives "kept" where the handle type accepts a point.
        H out(kept);
        const HRESULT hr = (As<I>(f).get()->*m)(out);
        return Outcome{hr, Render(out.get(), stored, kept)};
    };
}
// For getters that return the feature itself. They have no result code, so the outcome carries
// S_OK throughout and a failed read shows only as "null".
template <class I> Call ByValue(KVRISpecObject_var (I::*m)())
{
    return [m](const Feature& f, const KVRBaseUnknown_var& stored, const Feature& kept) {
        const KVRISpecObject_var out = (As<I>(f).get()->*m)();
        return Outcome{S_OK, Render(out.get(), stored, kept)};
    };
}

// How a row's attribute is valued: an integer 5, a boolean TRUE (an orientation FALSE, read -1), a
// real 2.5, or a stored object (a feature, a direction, a length literal of 2.5).
enum class Plant { Int, True, False, Real, Object, Direction, Length };

// One getter under test: the feature type to make, the attribute to fill and how, the call, and
// the outcome for each state.
struct GetterRow {
    const char* what;
    const char* lateType;
    const char* attr;
    Plant plant;
    Call call;
    // The outcomes are picked by the numeric value of Given, so their order is tied to that enum
    // and changing it means changing each row. A row with fewer than five would still compile,
    // with empty outcomes in the remaining places.
    Outcome expected[5]; // by Given
};

using Corner = KVRIWFXCorner;
using Helix = KVRIWFXHelix;
using Spiral = KVRIWFXSpiral;
using ReflectLine = KVRIWFXReflectLine;
using Silhouette = KVRIWFXSilhouette;

// clang-format off
const std::vector<GetterRow>& GetterRows()
{
    // The second outcome of each row is the one that reads the planted value. The third and fourth
    // agree in every row, and the last equals the first. A getter may treat the states
    // differently: Corner.GetRadiusValue gives 0 in the first and last, yet leaves 7.5 in the
    // third and fourth, with S_OK throughout. IsTrimmed shares "Trim" with GetTrim but turns the
    // planted 5 into 1.
    static const std::vector<GetterRow> rows = {
        // corner: every getter that cannot reach the attributes fails, after its default
        {"Corner.GetElement1", "WFXCorner", "Element1", Plant::Object, Handle(&Corner::GetElement1),
         {S("kept"), S("stored"), F("kept"), F("kept"), S("kept")}},
        {"Corner.GetSupport", "WFXCorner", "Support", Plant::Object, Handle(&Corner::GetSupport),
         {S("kept"), S("stored"), F("kept"), F("kept"), S("kept")}},
        {"Corner.GetRadius", "WFXCorner", "Radius", Plant::Length, Handle(&Corner::GetRadius),
         {S("null"), S("stored"), F("null"), F("null"), S("null")}},
        {"Corner.GetRadiusValue", "WFXCorner", "Radius", Plant::Length, Scalar(&Corner::GetRadiusValue),
         {S("0"), S("2.5"), S("7.5"), S("7.5"), S("0")}},
        {"Corner.GetDirection", "WFXCorner", "Direction", Plant::Direction, Handle(&Corner::GetDirection),
         {S("null"), S("stored"), F("null"), F("null"), S("null")}},
        {"Corner.GetOrientation1", "WFXCorner", "Orientation1", Plant::False, Scalar(&Corner::GetOrientation1),
         {S("1"), S("-1"), F("1"), F("1"), S("1")}},
        {"Corner.GetTangentOrientation2", "WFXCorner", "TangentOrientation2", Plant::False,
         Scalar(&Corner::GetTangentOrientation2), {S("1"), S("-1"), F("1"), F("1"), S("1")}},
        {"Corner.GetTrim", "WFXCorner", "Trim", Plant::Int, Scalar(&Corner::GetTrim),
         {S("0"), S("5"), F("0"), F("0"), S("0")}},
        {"Corner.IsTrimmed", "WFXCorner", "Trim", Plant::Int, Scalar(&Corner::IsTrimmed),
         {S("0"), S("1"), S("0"), S("0"), S("0")}},
        {"Corner.GetIndexSol", "WFXCorner", "IndexSol", Plant::Int, Scalar(&Corner::GetIndexSol),
         {S("0"), S("5"), F("0"), F("0"), S("0")}},
        {"Corner.GetOnVertex", "WFXCorner", "OnVertex", Plant::True, Scalar(&Corner::GetOnVertex),
         {S("7"), S("1"), F("7"), F("7"), S("7")}},
        {"Corner.GetNbRemainingSharpVertices", "WFXCorner", "NbRemainingSharpVertices", Plant::Int,
         Scalar(&Corner::GetNbRemainingSharpVertices), {F("7"), S("5"), F("7"), F("7"), F("7")}},
        // helix: features by value, parameters cleared, booleans kept, the helix type must be read
        {"Helix.GetDirection", "WFXHelix", "Direction", Plant::Object, ByValue(&Helix::GetDirection),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Helix.GetRadiusLaw", "WFXHelix", "RadiusLaw", Plant::Object, ByValue(&Helix::GetRadiusLaw),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Helix.GetInvertDirection", "WFXHelix", "InvertDirection", Plant::True,
         Scalar(&Helix::GetInvertDirection), {S("7"), S("1"), S("7"), S("7"), S("7")}},
        {"Helix.GetPitch", "WFXHelix", "Pitch", Plant::Length, Handle(&Helix::GetPitch),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Helix.GetRevolutionsValue", "WFXHelix", "Revolutions", Plant::Length,
         Scalar(&Helix::GetRevolutionsValue), {S("0"), S("2.5"), S("7.5"), S("7.5"), S("0")}},
        {"Helix.GetPitchLawType", "WFXHelix", "PitchLawType", Plant::Int, Scalar(&Helix::GetPitchLawType),
         {S("0"), S("5"), S("0"), S("0"), S("0")}},
        {"Helix.GetHelixType", "WFXHelix", "HelixType", Plant::Int, Scalar(&Helix::GetHelixType),
         {F("7"), S("5"), F("7"), F("7"), F("7")}},
        // spiral: parameters must be read; four values read 0.0 first, the revolutions' keeps
        {"Spiral.GetType", "WFXSpiral", "Type", Plant::Int, Scalar(&Spiral::GetType),
         {S("0"), S("5"), S("0"), S("0"), S("0")}},
        {"Spiral.GetCenter", "WFXSpiral", "Center", Plant::Object, Handle(&Spiral::GetCenter),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Spiral.GetDirection", "WFXSpiral", "Direction", Plant::Direction, Handle(&Spiral::GetDirection),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Spiral.GetOrientation", "WFXSpiral", "Orientation", Plant::True, Scalar(&Spiral::GetOrientation),
         {S("7"), S("1"), S("7"), S("7"), S("7")}},
        {"Spiral.GetRadius", "WFXSpiral", "Radius", Plant::Length, Handle(&Spiral::GetRadius),
         {F("null"), S("stored"), F("null"), F("null"), F("null")}},
        {"Spiral.GetRevolutions", "WFXSpiral", "Revolutions", Plant::Length, Handle(&Spiral::GetRevolutions),
         {F("null"), S("stored"), F("null"), F("null"), F("null")}},
        {"Spiral.GetRadiusValue", "WFXSpiral", "Radius", Plant::Length, Scalar(&Spiral::GetRadiusValue),
         {S("0"), S("2.5"), S("0"), S("0"), S("0")}},
        {"Spiral.GetAngleValue", "WFXSpiral", "Angle", Plant::Length, Scalar(&Spiral::GetAngleValue),
         {S("0"), S("2.5"), S("0"), S("0"), S("0")}},
        {"Spiral.GetRevolutionsValue", "WFXSpiral", "Revolutions", Plant::Length,
         Scalar(&Spiral::GetRevolutionsValue), {S("0"), S("2.5"), S("7.5"), S("7.5"), S("0")}},
        // reflect line
        {"ReflectLine.GetOrigin", "WFXReflectLine", "Origin", Plant::Object, Handle(&ReflectLine::GetOrigin),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"ReflectLine.GetAngle", "WFXReflectLine", "Angle", Plant::Length, Handle(&ReflectLine::GetAngle),
         {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"ReflectLine.GetAngleValue", "WFXReflectLine", "Angle", Plant::Length,
         Scalar(&ReflectLine::GetAngleValue), {S("0"), S("2.5"), S("7.5"), S("7.5"), S("0")}},
        {"ReflectLine.GetOrientationSupport", "WFXReflectLine", "OrientationSupport", Plant::False,
         Scalar(&ReflectLine::GetOrientationSupport), {S("1"), S("-1"), S("1"), S("1"), S("1")}},
        {"ReflectLine.GetReflectLineType", "WFXReflectLine", "ReflectLineType", Plant::Int,
         Scalar(&ReflectLine::GetReflectLineType), {S("0"), S("5"), S("0"), S("0"), S("0")}},
        // silhouette
        {"Silhouette.GetShadowPlane", "WFXSilhouette", "ShadowPlane", Plant::Object,
         Handle(&Silhouette::GetShadowPlane), {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Silhouette.GetDirection", "WFXSilhouette", "Direction", Plant::Direction,
         Handle(&Silhouette::GetDirection), {S("null"), S("stored"), S("null"), S("null"), S("null")}},
        {"Silhouette.GetOrientationDirection", "WFXSilhouette", "OrientationDirection", Plant::False,
         Scalar(&Silhouette::GetOrientationDirection), {S("1"), S("-1"), S("1"), S("1"), S("1")}},
        {"Silhouette.GetShadowPlaneOutputDim", "WFXSilhouette", "ShadowPlaneOutputDim", Plant::Int,
         Scalar(&Silhouette::GetShadowPlaneOutputDim), {S("1"), S("5"), S("1"), S("1"), S("1")}},
        {"Silhouette.GetSelectionMode", "WFXSilhouette", "SelectionMode", Plant::Int,
         Scalar(&Silhouette::GetSelectionMode), {S("0"), S("5"), S("0"), S("0"), S("0")}},
    };
    // The table is built once, on the first call, and lives until the program ends, so handing out
    // a reference is sound.
    return rows;
}
// clang-format on

class CurveFormsTest : public CurveFormsFixture {
protected:
    // The stored object, when the row plants one.
    KVRBaseUnknown_var PlantValue(const Feature& f, const char* attr, Plant plant)
    {
        // Scalars return an empty handle, because only planted objects have an identity that
        // Render can compare.
        switch (plant) {
        case Plant::Int:
            // The 5 differs from the start value 7 and from the defaults 0 and 1, so a true read
            // cannot be confused with either.
            KVRPlatformTest::PlantInteger(f, attr, 5);
            return {};
        case Plant::True:
        case Plant::False:
            KVRPlatformTest::PlantBoolean(f, attr, plant == Plant::True);
            return {};
        case Plant::Real:
            KVRPlatformTest::PlantReal(f, attr, 2.5);
            return {};
        case Plant::Object:
        case Plant::Direction:
        case Plant::Length: {
            // The branches make different handle types, so each is converted to the common base
            // handle to give the conditional expression a single type.
            const KVRBaseUnknown_var stored = plant == Plant::Object ? KVRBaseUnknown_var(Make("WFXPoint"))
                                              : plant == Plant::Direction
                                                  ? KVRBaseUnknown_var(Make("WFXDirection"))
                                                  : KVRBaseUnknown_var(Length(2.5));
            KVRPlatformTest::PlantObject(f, attr, stored);
            // The caller needs this same object afterwards: the outcome "stored" means that the
            // getter returned exactly this one.
            return stored;
        }
        }
        return {};
    }
};

// Runs the whole getter table, each row once per state, and compares result code and out value in
// one step.
TEST_F(CurveFormsTest, GettersUnderEveryState)
{
    for (const GetterRow& row : GetterRows()) {
        for (const Given given : kGivens) {
            // A failure then names both the getter and the state, which the shared check below
            // could not tell by itself.
            SCOPED_TRACE(std::string(row.what) + ", " + GivenName(given));
            NextRow();
            // Every pair of row and state gets its own feature, so no planted value carries over
            // from the state before.
            const Feature f = Make(row.lateType);
            // This is a separate object even when the planted one is also a point, which lets
            // Render tell "kept" from "stored".
            const Feature kept = Make("WFXPoint");
            // Faults are shown on a valued attribute: what is there is not read.
            const KVRBaseUnknown_var stored =
                given == Given::Unvalued ? KVRBaseUnknown_var() : PlantValue(f, row.attr, row.plant);
            // Arming comes after planting. For Corner.GetTrim the attribute then holds 5, yet
            // under lost access the expected outcome is E_FAIL with 0; a getter that still reached
            // the value would give 5.
            Arm(f, given, row.lateType, row.attr);
            EXPECT_EQ(row.call(f, stored, kept), row.expected[static_cast<int>(given)]);
        }
    }
}

// A setter row: the call with a value that differs from what is planted, whether it writes only on
// change, and the stored outcome to check.
struct SetterRow {
    const char* what;
    const char* lateType;
    const char* attr;
    // Handle setters receive the input made by the test. Scalar setters ignore it, because their
    // value is already bound inside the call.
    std::function<HRESULT(const Feature&, const Feature& input)> call;
    // Decides the expected number of writes when the same value is set twice: the second call
    // writes 0 times if true and once if false.
    bool onChange;
};

// Row builder for scalar setters. The type is deduced from both the member pointer and the value,
// and the two must agree exactly, which is why the flag rows cast TRUE to unsigned char.
template <class I, class T>
SetterRow Set(const char* what, const char* lt, const char* attr, HRESULT (I::*m)(T), T value)
{
    return {what, lt, attr,
            [m, value](const Feature& f, const Feature&) { return (As<I>(f).get()->*m)(value); }, true};
}
// Row builder for setters that take a handle. The generic input is converted to the type the
// setter wants, so points and parameter literals pass through the same signature.
template <class I, class H>
SetterRow SetHandle(const char* what, const char* lt, const char* attr, HRESULT (I::*m)(H))
{
    return {what, lt, attr,
            [m](const Feature& f, const Feature& input) { return (As<I>(f).get()->*m)(H(input)); }, false};
}

// Takes each setter through a first store, a repeat with the same value, three faults and a
// refused write. The value has to succeed once, repeat according to the row's onChange, and leave
// nothing behind when an armed fault stops it.
TEST_F(CurveFormsTest, SettersUnderEveryState)
{
    // clang-format off
    const std::vector<SetterRow> rows = {
        Set("Corner.SetTrim", "WFXCorner", "Trim", &Corner::SetTrim, 3),
        Set("Corner.SetOnVertex", "WFXCorner", "OnVertex", &Corner::SetOnVertex, static_cast<unsigned char>(TRUE)),
        Set("Corner.SetOrientation2", "WFXCorner", "Orientation2", &Corner::SetOrientation2, -1),
        SetHandle("Corner.SetElement2", "WFXCorner", "Element2", &Corner::SetElement2),
        SetHandle("Corner.SetRadius", "WFXCorner", "Radius", &Corner::SetRadius),
        Set("Helix.SetPitchLawType", "WFXHelix", "PitchLawType", &Helix::SetPitchLawType, 3),
        Set("Helix.SetTransitionType", "WFXHelix", "TransitionType", &Helix::SetTransitionType,
            static_cast<unsigned char>(TRUE)),
        SetHandle("Helix.SetRefPoint", "WFXHelix", "RefPoint", &Helix::SetRefPoint),
        SetHandle("Helix.SetNumber", "WFXHelix", "Number", &Helix::SetNumber),
        Set("Spiral.SetType", "WFXSpiral", "Type", &Spiral::SetType, 3),
        Set("Spiral.SetInvertDirection", "WFXSpiral", "InvertDirection", &Spiral::SetInvertDirection,
            static_cast<unsigned char>(TRUE)),
        SetHandle("Spiral.SetSupport", "WFXSpiral", "Support", &Spiral::SetSupport),
        SetHandle("Spiral.SetPitch", "WFXSpiral", "Pitch", &Spiral::SetPitch),
        Set("ReflectLine.SetSolutionType", "WFXReflectLine", "SolutionType", &ReflectLine::SetSolutionType, 3),
        Set("ReflectLine.SetOrientationDirection", "WFXReflectLine", "OrientationDirection",
            &ReflectLine::SetOrientationDirection, -1),
        SetHandle("ReflectLine.SetSupport", "WFXReflectLine", "Support", &ReflectLine::SetSupport),
        SetHandle("ReflectLine.SetAngle", "WFXReflectLine", "Angle", &ReflectLine::SetAngle),
        Set("Silhouette.SetSelectionMode", "WFXSilhouette", "SelectionMode", &Silhouette::SetSelectionMode, 3),
        Set("Silhouette.SetOrientationDirection", "WFXSilhouette", "OrientationDirection",
            &Silhouette::SetOrientationDirection, -1),
        SetHandle("Silhouette.SetSupport", "WFXSilhouette", "Support", &Silhouette::SetSupport),
    };
    // clang-format on
    for (const SetterRow& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        // A parameter attribute takes a literal, any other a point.
        const bool parameter = std::string(row.attr) == "Radius" || std::string(row.attr) == "Number" ||
                               std::string(row.attr) == "Pitch" || std::string(row.attr) == "Angle";
        // The choice goes by the whole attribute name, so "PitchLawType" does not count as
        // "Pitch". A new row for a parameter under another name has to be added to the condition
        // above, or it would be given a point.
        const Feature input = parameter ? Feature(Length(1.0)) : Make("WFXPoint");
        const Feature f = Make(row.lateType);
        EXPECT_EQ(row.call(f, input), S_OK);
        EXPECT_EQ(StateOf(f, row.attr), State::Valued);
        // Scalars have no object to compare, and for parameters only the valued state is checked.
        // The other handles must come back as the very input.
        if (!parameter && !row.onChange) {
            EXPECT_TRUE(KVRPlatformTest::Object(f, row.attr) == input);
        }
        // The journal is cleared after the first store, so the count below covers the repeated
        // call alone.
        KVRPlatformTest::ClearJournal();
        EXPECT_EQ(row.call(f, input), S_OK);
        EXPECT_EQ(StoreWrites(), row.onChange ? 0 : 1) << "scalars write only on change";

        // Each refusal leaves a fresh attribute unvalued; an unresolvable key reaches no attribute.
        for (const Given given : {Given::NoAccess, Given::AccessThrows, Given::NullKey}) {
            SCOPED_TRACE(GivenName(given));
            NextRow();
            // A new feature is needed for each fault: f already holds a value, so it could not
            // show that the refused call wrote nothing.
            const Feature g = Make(row.lateType);
            Arm(g, given, row.lateType, row.attr);
            EXPECT_EQ(row.call(g, input), E_FAIL);
            EXPECT_EQ(StateOf(g, row.attr), State::Unvalued);
        }
        NextRow();
        const Feature g = Make(row.lateType);
        // Here attribute access works and only this attribute's write is refused. Nothing is
        // stored on g yet, so even a setter that writes only on change has to attempt the write
        // and pass on the failure.
        KVRPlatformTest::SetRefuseWrites(g, row.attr, true);
        EXPECT_EQ(row.call(g, input), E_FAIL) << "the store's refusal";
    }
}

// Hides the curve's class behind one signature, so the setters of corner, helix, spiral and
// reflect line fit in the same table.
template <class I> std::function<HRESULT(const Feature&, double)> Value(HRESULT (I::*m)(double))
{
    return [m](const Feature& f, double v) { return (As<I>(f).get()->*m)(v); };
}

// The caller's variable goes straight through to the getter, so a test can give it a start value
// and see what becomes of it.
template <class I> std::function<HRESULT(const Feature&, int&)> Getter(HRESULT (I::*m)(int&))
{
    return [m](const Feature& f, int& o) { return (As<I>(f).get()->*m)(o); };
}
// The setter's counterpart to Getter; a row pairs the two for the same attribute.
template <class I> std::function<HRESULT(const Feature&, int)> Setter(HRESULT (I::*m)(int))
{
    return [m](const Feature& f, int i) { return (As<I>(f).get()->*m)(i); };
}

// The handle is used without a check, so callers must make sure that it is not null first.
double LiteralValue(const KVRIKpvParm_var& p) { return p->GetValueObject()->ToReal(); }

// Checks the setters that take a plain double and store it as a parameter literal: the first call
// makes the literal, and later calls change that literal instead of replacing it.
TEST_F(CurveFormsTest, ValueStoresKeepTheirLiteralsMagnitudeAndReportTheStore)
{
    const struct {
        const char* what;
        const char* lateType;
        const char* attr;
        std::function<HRESULT(const Feature&, double)> set;
        // The expected type does not follow from the attribute's name: the spiral's angle is an
        // "Angle" literal, while the helix's two angles and the reflect line's are "Length" like
        // the remaining rows.
        const char* parmType;
    } rows[] = {
        {"Corner.SetRadiusValue", "WFXCorner", "Radius", Value(&Corner::SetRadiusValue), "Length"},
        {"Helix.SetPitchValue", "WFXHelix", "Pitch", Value(&Helix::SetPitchValue), "Length"},
        {"Helix.SetPitch2Value", "WFXHelix", "Pitch2", Value(&Helix::SetPitch2Value), "Length"},
        {"Helix.SetNumberValue", "WFXHelix", "Number", Value(&Helix::SetNumberValue), "Length"},
        {"Helix.SetRevolutionsValue", "WFXHelix", "Revolutions", Value(&Helix::SetRevolutionsValue),
         "Length"},
        {"Helix.SetAngle1Value", "WFXHelix", "Angle1", Value(&Helix::SetAngle1Value), "Length"},
        {"Helix.SetAngle2Value", "WFXHelix", "Angle2", Value(&Helix::SetAngle2Value), "Length"},
        {"Spiral.SetRadiusValue", "WFXSpiral", "Radius", Value(&Spiral::SetRadiusValue), "Length"},
        {"Spiral.SetEndingRadiusValue", "WFXSpiral", "EndingRadius", Value(&Spiral::SetEndingRadiusValue),
         "Length"},
        {"Spiral.SetPitchValue", "WFXSpiral", "Pitch", Value(&Spiral::SetPitchValue), "Length"},
        {"Spiral.SetRevolutionsValue", "WFXSpiral", "Revolutions", Value(&Spiral::SetRevolutionsValue),
         "Length"},
        {"Spiral.SetAngleValue", "WFXSpiral", "Angle", Value(&Spiral::SetAngleValue), "Angle"},
        {"ReflectLine.SetAngleValue", "WFXReflectLine", "Angle", Value(&ReflectLine::SetAngleValue),
         "Length"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        NextRow();
        const Feature f = Make(row.lateType);
        EXPECT_EQ(row.set(f, 2.0), S_OK);
        const KVRIKpvParm_var literal(KVRPlatformTest::Object(f, row.attr));
        // A null here would be dereferenced by the checks below, so the test stops at this point,
        // and the remaining rows do not run.
        ASSERT_TRUE(literal);
        // Compares the text of the two names; a plain equality would compare the pointers.
        EXPECT_STREQ(literal->GetParmType(), row.parmType);
        EXPECT_EQ(LiteralValue(literal), 2.0);
        EXPECT_EQ(row.set(f, 3.0), S_OK);
        EXPECT_TRUE(KVRPlatformTest::Object(f, row.attr) == literal) << "the same literal is updated";
        // The value is read through the handle taken before the second call. Seeing 3.0 there
        // confirms that the object itself changed from 2.0, so anyone else holding the literal
        // sees the new value too.
        EXPECT_EQ(LiteralValue(literal), 3.0);

        // One feature serves three refusals in turn. Each is lifted before the next is set, so
        // every E_FAIL has a single cause: the refused write, then no access, then no attribute
        // set.
        const Feature refused = Make(row.lateType);
        KVRPlatformTest::SetRefuseWrites(refused, row.attr, true);
        EXPECT_EQ(row.set(refused, 2.0), E_FAIL) << "a refused write is no success";
        KVRPlatformTest::SetRefuseWrites(refused, row.attr, false);
        KVRPlatformTest::SetNoAttrAccess(refused, true);
        EXPECT_EQ(row.set(refused, 2.0), E_FAIL);
        KVRPlatformTest::SetNoAttrAccess(refused, false);
        KVRPlatformTest::SetNoAttrSet(refused, true);
        EXPECT_EQ(row.set(refused, 2.0), E_FAIL);
        // Checked once after all three attempts: none of them may leave even a partly made literal
        // in the attribute.
        EXPECT_EQ(StateOf(refused, row.attr), State::Unvalued);
    }
}

// Every orientation of these curves is a boolean with TRUE for +1: only -1 stores FALSE.
TEST_F(CurveFormsTest, OrientationsStoredAsBooleans)
{
    // Each row pairs the getter and the setter of one attribute, so the encoding is tested in both
    // directions.
    const struct {
        const char* what;
        const char* lateType;
        const char* attr;
        std::function<HRESULT(const Feature&, int&)> get;
        std::function<HRESULT(const Feature&, int)> set;
    } rows[] = {
        {"Corner.Orientation1", "WFXCorner", "Orientation1", Getter(&Corner::GetOrientation1),
         Setter(&Corner::SetOrientation1)},
        {"Corner.Orientation2", "WFXCorner", "Orientation2", Getter(&Corner::GetOrientation2),
         Setter(&Corner::SetOrientation2)},
        {"Corner.TangentOrientation1", "WFXCorner", "TangentOrientation1",
         Getter(&Corner::GetTangentOrientation1), Setter(&Corner::SetTangentOrientation1)},
        {"Corner.TangentOrientation2", "WFXCorner", "TangentOrientation2",
         Getter(&Corner::GetTangentOrientation2), Setter(&Corner::SetTangentOrientation2)},
        {"ReflectLine.OrientationSupport", "WFXReflectLine", "OrientationSupport",
         Getter(&ReflectLine::GetOrientationSupport), Setter(&ReflectLine::SetOrientationSupport)},
        {"ReflectLine.OrientationDirection", "WFXReflectLine", "OrientationDirection",
         Getter(&ReflectLine::GetOrientationDirection), Setter(&ReflectLine::SetOrientationDirection)},
        {"Silhouette.OrientationDirection", "WFXSilhouette", "OrientationDirection",
         Getter(&Silhouette::GetOrientationDirection), Setter(&Silhouette::SetOrientationDirection)},
    };
    // What is given, what the attribute then holds and what is read back. The magnitude is lost on
    // the way: 5 is stored as TRUE and returns as 1, and 0 also returns as 1, so just -1 and 1
    // survive unchanged.
    const struct {
        int given;
        int stored;
        int read;
    } values[] = {{-1, FALSE, -1}, {0, TRUE, 1}, {1, TRUE, 1}, {5, TRUE, 1}};
    for (const auto& row : rows) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(row.what) + " " + std::to_string(v.given));
            NextRow();
            // With a new feature for every value, the first read below meets an unvalued
            // attribute, and no earlier row can make the later write a repeat.
            const Feature f = Make(row.lateType);
            // The 7 is not a possible orientation, so the 1 read next must have been assigned by
            // the getter.
            int read = 7;
            EXPECT_EQ(row.get(f, read), S_OK);
            EXPECT_EQ(read, 1) << "unvalued reads +1";
            EXPECT_EQ(row.set(f, v.given), S_OK);
            // The boolean is read through its integer form, where FALSE is 0 and TRUE is 1. For a
            // given 1 the TRUE is expected in the store, although the unvalued attribute already
            // read as +1.
            EXPECT_EQ(KVRPlatformTest::Integer(f, row.attr), v.stored);
            EXPECT_EQ(row.get(f, read), S_OK);
            EXPECT_EQ(read, v.read);
            KVRPlatformTest::ClearJournal();
            // The equality that saves the write is between booleans: setting 5 again finds TRUE
            // already stored. Clearing the journal first keeps the write of the earlier set out of
            // the count.
            EXPECT_EQ(row.set(f, v.given), S_OK);
            EXPECT_EQ(StoreWrites(), 0) << "the stored boolean is not written again";
        }
    }
}

} // namespace

// The loft's options: spine, coupling mode, relimitation, canonical shapes, boolean operation,
// context, area law, and the two smoothing parameters made on first read from the model's
// resolution.
#include "KVRMathConstants.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylMultiSection.h"
#include "KVRPylUtilitiesOperators.h"
#include "KVRWFXGeoServices.h"
#include "KVRWFXLoftEntries.h"
#include "KVRWFXLoftExt.h"
#include "KVRWFXNames.h"

#include "KVRGeoFactory.h"
#include "KVRKpvGlobalFunctions.h"

using namespace KVRPylAttr;
using namespace KVRWFXLoft;
using Ext = KVRWFXLoftExt;

namespace {
// The spine is held in two attributes, the curve here and its kind in kCalculatedSpine. GetSpine
// and SetSpine need both keys to resolve before they touch either.
const Key kSpine = WFX_KEY(Loft, Spine);
const Key kCalculatedSpine = WFX_KEY(Loft, CalculatedSpine);
const Key kSectionCoupling = WFX_KEY(Loft, SectionCoupling);
const Key kRelimitation = WFX_KEY(Loft, Relimitation);
const Key kCanonical = WFX_KEY(Loft, CanonicalShapeDetection);
const Key kBooleanOperation = WFX_KEY(Loft, BooleanOperation);
const Key kContext = WFX_KEY(Loft, Context);
const Key kAreaLaw = WFX_KEY(Loft, AreaLaw);
const Key kAreaLawTolerance = WFX_KEY(Loft, AreaLawTolerance);

// These are the two kinds GetSpine accepts from the stored attribute. A stored curve makes the
// kind kUserSpine whatever that attribute holds.
constexpr int kUserSpine = 1, kComputedSpine = 2;
constexpr int kRefusedCoupling = 5;
// Written by SetAreaLaw only when a law is set and no tolerance can be read.
constexpr double kDefaultAreaLawTolerance = 0.001;
constexpr const char* kSourceFile = "KVRWFXLoftExt";
constexpr Marks kReadOrFail = DefaultsTo(1) | EFailWithoutAccess() | NullKeyFails();
// Shared by the writes of coupling, relimitation and boolean operation, so a change here alters
// all three. The canonical shape and context setters do not use it.
constexpr Marks kWriteAlways = WritesAlways() | NullKeyFails();

// What tells the two smoothing parameters apart. Results are built at the given lines.
struct Smoothing {
    // Holds the literal itself, while activity holds the flag that switches it. They are separate
    // attributes, and SetSmoothingActivity keeps them in step.
    Key parameter;
    Key activity;
    const char* literalName;
    LiteralKind kind;
    int resolutionKind; // of the geometric factory: 0 length, 1 angle (radians, shown in degrees)
    bool ranged;        // the angle threshold is bounded by its first value and ten times it
    struct Lines {
        int stored, noGeoFactory, noPrivateFactory, noLiteral;
        int valueRead, valueNoView, valueWritten, valueWriteNoView, activityRead;
    } lines;
};
// The last nine numbers fill Lines in declaration order, so inserting or moving a member there
// shifts the meaning of the numbers in both tables.
const Smoothing kAngle{WFX_KEY(Loft, WFXSmoothAngleThreshold),
                       WFX_KEY(Loft, WFXSmoothAngleThresholdActivity),
                       strWFXSmoothAngleThreshold,
                       LiteralKind::Angle,
                       1,
                       true,
                       {2590, 2588, 2585, 2581, 2604, 2600, 2629, 2625, 2496}};
const Smoothing kDeviation{WFX_KEY(Loft, WFXSmoothDeviation),
                           WFX_KEY(Loft, WFXSmoothDeviationActivity),
                           strWFXSmoothDeviation,
                           LiteralKind::Length,
                           0,
                           false,
                           {2443, 2440, 2437, 2434, 2457, 2453, 2482, 2478, 2350}};

// Turns a plain success or failure into the host's result, tagged with the place it stands for, so
// that failures with different causes can be told apart.
HRESULT Return(bool success, int line)
{
    return KVRError::GetReturn(success ? 1 : 0, nullptr, nullptr, kSourceFile, line);
}

// Bounds the new angle threshold between its first value and ten times that value, in steps of
// 0.1, when the factory makes ranges; a parameter without one is still a valid threshold.
void ApplyCreationRange(const KVRIWFXPrivateFactory_var& factory, const KVRIKpvParm_var& literal,
                        double value)
{
    constexpr int kBoundKind = 1;
    constexpr double kUpperFactor = 10.0, kStep = 0.1;
    const KVRIKpvParmFactory_var ranges = Query<KVRIKpvParmFactory>(factory.get());
    const KVRIParmRange_var range = ranges ? ranges->CreateRange() : nullptr;
    if (!range) return;
    // With a first value of 0.5 the range runs from 0.5 to 5.0. It is fixed at creation: a value
    // written later does not move the bounds.
    range->SetBounds(value, kBoundKind, kUpperFactor * value, kBoundKind);
    range->SetIncrement(kStep);
    literal->ApplyRange(range);
}

// Reading can change the model: when the loft has no parameter yet, one is created, given its
// value and range, and stored on the loft. The value and activity functions below go through here,
// so each of them may be the call that creates it. On failure out stays null.
HRESULT GetSmoothing(Ext* ext, const Smoothing& s, KVRIKpvParm_var& out)
{
    out = nullptr;
    // The result of the read is not looked at; a null out is what leads to creation.
    GetParameter(ext, s.parameter, out);
    if (out) return Return(true, s.lines.stored);
    const KVRISpecObject_var loft(Feature(ext));
    const KVRIWFXPrivateFactory_var factory =
        KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(KVRBaseUnknown_var(loft));
    const KVRGeoFactory_var geo = KVRWFXGetCurrentGeoFactory(loft);
    // The geometric factory is tested before the private one, so when both are absent the result
    // is the one for the geometric factory.
    if (!geo) return Return(false, s.lines.noGeoFactory);
    double value = geo->GetModelResolution(s.resolutionKind);
    // The resolution comes in radians but the literal is made in degrees: 0.01 rad becomes about
    // 0.573, which then also sets the range at 0.573 to 5.73. Lengths are used as they come.
    if (s.resolutionKind == 1) value *= KVRRadianToDegree;
    if (!factory) return Return(false, s.lines.noPrivateFactory);
    const KVRIKpvParm_var literal =
        s.kind == LiteralKind::Angle ? factory->CreateAngleLiteral(value, KVRUnicodeString(s.literalName))
                                     : factory->CreateLengthLiteral(value, KVRUnicodeString(s.literalName));
    if (!literal) return Return(false, s.lines.noLiteral);
    if (const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(literal.get()))
        stored->SetStoredValue(value);
    if (s.ranged) ApplyCreationRange(factory, literal, value);
    const HRESULT hr = SetParameter(ext, s.parameter, literal);
    if (FAILED(hr)) {
        // The literal already exists but the loft did not take it, so it is removed here;
        // otherwise each failed read would leave another one behind.
        DeleteLiteralIfUnused(literal);
        return hr;
    }
    out = literal;
    return hr;
}

// An angle is returned in degrees, the unit its literal was created with. On failure out is left
// as the caller had it.
HRESULT GetSmoothingValue(Ext* ext, const Smoothing& s, double& out)
{
    KVRIKpvParm_var parameter;
    const HRESULT hr = GetSmoothing(ext, s, parameter);
    if (FAILED(hr)) return hr;
    const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(parameter.get());
    if (!stored) return Return(false, s.lines.valueNoView);
    out = stored->GetStoredValue();
    return Return(true, s.lines.valueRead);
}

HRESULT SetSmoothingValue(Ext* ext, const Smoothing& s, double value)
{
    KVRIKpvParm_var parameter;
    const HRESULT hr = GetSmoothing(ext, s, parameter);
    if (FAILED(hr)) return hr;
    const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(parameter.get());
    if (!stored) return Return(false, s.lines.valueWriteNoView);
    // On a loft without the parameter, GetSmoothing has just created it from the resolution and
    // this overwrites that first value. An angle keeps the range derived from the resolution, not
    // from the value written here.
    stored->SetStoredValue(value);
    return Return(true, s.lines.valueWritten);
}

HRESULT GetSmoothingActivity(Ext* ext, const Smoothing& s, KVRBoolean& out)
{
    GetBoolean(ext, s.activity, out, Keeps());
    // The outcome of the read is not passed on; the result is built as a success either way.
    return Return(true, s.lines.activityRead);
}

// An activity whose parameter cannot be had is not kept.
HRESULT SetSmoothingActivity(Ext* ext, const Smoothing& s, KVRBoolean flag)
{
    Undo undo;
    // Saved before the write, so that a return without Kept puts the former flag back.
    undo.Save(ext, s.activity, Held::Integer);
    const HRESULT written = SetBoolean(ext, s.activity, flag);
    if (FAILED(written)) return written;
    KVRIKpvParm_var parameter;
    const HRESULT hr = GetSmoothing(ext, s, parameter);
    if (FAILED(hr)) return hr;
    // The parameter carries the opposite sense: an active smoothing is one that is not
    // inapplicable. Switching off also goes through GetSmoothing, so it too can create the
    // parameter.
    if (parameter) parameter->SetInapplicable(flag ? FALSE : TRUE);
    return undo.Kept(hr);
}
} // namespace

HRESULT Ext::GetSmoothDeviationActivity(KVRBoolean& o) { return GetSmoothingActivity(this, kDeviation, o); }
HRESULT Ext::SetSmoothDeviationActivity(KVRBoolean i) { return SetSmoothingActivity(this, kDeviation, i); }
HRESULT Ext::GetSmoothDeviation(KVRIKpvParm_var& o) { return GetSmoothing(this, kDeviation, o); }
HRESULT Ext::GetSmoothDeviationValue(double& o) { return GetSmoothingValue(this, kDeviation, o); }
HRESULT Ext::SetSmoothDeviationValue(double i) { return SetSmoothingValue(this, kDeviation, i); }
// Stores the caller's parameter as it is. Later reads find it and skip creation, so no resolution
// value is applied to it.
HRESULT Ext::SetSmoothDeviation(KVRIKpvParm_var i) { return SetParameter(this, kDeviation.parameter, i); }
HRESULT Ext::GetSmoothAngleThresholdActivity(KVRBoolean& o) { return GetSmoothingActivity(this, kAngle, o); }
HRESULT Ext::SetSmoothAngleThresholdActivity(KVRBoolean i) { return SetSmoothingActivity(this, kAngle, i); }
HRESULT Ext::GetSmoothAngleThreshold(KVRIKpvParm_var& o) { return GetSmoothing(this, kAngle, o); }
HRESULT Ext::GetSmoothAngleValue(double& o) { return GetSmoothingValue(this, kAngle, o); }
HRESULT Ext::SetSmoothAngleValue(double i) { return SetSmoothingValue(this, kAngle, i); }
// A threshold given here does not get the creation range, which is applied only to a literal made
// by GetSmoothing.
HRESULT Ext::SetSmoothAngleThreshold(KVRIKpvParm_var i) { return SetParameter(this, kAngle.parameter, i); }

HRESULT Ext::GetSectionCoupling(int& o) { return GetInteger(this, kSectionCoupling, o, kReadOrFail); }
HRESULT Ext::SetSectionCoupling(int i)
{
    // Refused before the write, so the stored coupling stays as it was.
    if (i == kRefusedCoupling) return E_FAIL;
    return SetInteger(this, kSectionCoupling, i, kWriteAlways);
}
HRESULT Ext::GetRelimitation(int& o) { return GetInteger(this, kRelimitation, o, kReadOrFail); }
HRESULT Ext::SetRelimitation(int i) { return SetInteger(this, kRelimitation, i, kWriteAlways); }
HRESULT Ext::GetCanonicalShapeDetection(int& o) { return GetInteger(this, kCanonical, o); }
HRESULT Ext::SetCanonicalShapeDetection(int i) { return SetInteger(this, kCanonical, i); }

HRESULT Ext::GetBooleanOperation(int& o)
{
    return KVRPylMultiSection::GetBooleanOperation(this, kBooleanOperation, o);
}
HRESULT Ext::SetBooleanOperation(int i) { return SetInteger(this, kBooleanOperation, i, kWriteAlways); }

HRESULT Ext::GetContext(int& o) { return GetInteger(this, kContext, o); }
// The qualification is needed: inside this member the plain name finds Ext::SetContext, which
// hides the namespace function despite the using directive.
HRESULT Ext::SetContext(int i) { return KVRPylAttr::SetContext(this, kContext, i); }

HRESULT Ext::GetAreaLaw(KVRIKpvLaw_var& o) { return GetFeature(this, kAreaLaw, o); }
// A law comes with a tolerance: the default written for it goes again when the law is refused.
HRESULT Ext::SetAreaLaw(KVRIKpvLaw_var i)
{
    Undo undo;
    double tolerance = 0;
    // A null law skips this step, and a tolerance that can already be read is left alone. For
    // example, a law set over a tolerance of 0.01 keeps 0.01, not 0.001.
    if (i && FAILED(GetAreaLawToleranceValue(tolerance))) {
        undo.Save(this, kAreaLawTolerance, Held::Real);
        if (const HRESULT hr = SetAreaLawToleranceValue(kDefaultAreaLawTolerance); FAILED(hr)) return hr;
    }
    return undo.Kept(SetFeature(this, kAreaLaw, i));
}
HRESULT Ext::SetAreaLawToleranceValue(double i) { return SetReal(this, kAreaLawTolerance, i); }
HRESULT Ext::GetAreaLawToleranceValue(double& o)
{
    // SetAreaLaw depends on this failing when no value was read; that failure is its sign to write
    // the default.
    return GetReal(this, kAreaLawTolerance, o, EFailUnlessRead());
}
// Hands out the parameter rather than its number. Unlike the smoothing parameters it is not
// created on demand: without a value the call fails and o is null.
HRESULT Ext::GetAreaLawTolerance(KVRIKpvParm_var& o)
{
    o = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* k = access ? kAreaLawTolerance.Resolve(access.get()) : nullptr;
    if (!access || !access->IsValuated(k)) return E_FAIL;
    o = KVRKpv_GetParm(access.get(), k, 1);
    return S_OK;
}

HRESULT Ext::GetSpine(int& oKind, KVRISpecObject_var& oSpine)
{
    oSpine = nullptr;
    const KVRISpecAttrAccess_var access = Access(this);
    KVRISpecAttrKey* ks = access ? kSpine.Resolve(access.get()) : nullptr;
    KVRISpecAttrKey* kc = access ? kCalculatedSpine.Resolve(access.get()) : nullptr;
    // This succeeds without setting oKind, so the caller should initialise it, as SetSpine does
    // with 0.
    if (!ks || !kc) return S_OK;
    oSpine = KVRISpecObject_var::Adopt(access->GetSpecObject(ks, 0));
    // The curve is looked at before the stored kind and wins over it.
    if (oSpine) {
        oKind = kUserSpine;
        return S_OK;
    }
    // With neither a curve nor a stored kind, the loft counts as having a computed spine.
    if (!access->IsValuated(kc)) {
        oKind = kComputedSpine;
        return S_OK;
    }
    const int stored = access->GetInteger(kc, 0);
    if (stored != kUserSpine && stored != kComputedSpine) return E_FAIL;
    oKind = stored;
    return S_OK;
}

HRESULT Ext::SetSpine(int iKind, KVRISpecObject_var iSpine)
{
    const KVRISpecAttrAccess_var access = Access(this);
    if (!access || !kSpine.Resolve(access.get()) || !kCalculatedSpine.Resolve(access.get())) return E_FAIL;
    // The spine and its kind change together: a refused kind puts the former spine back.
    Undo undo;
    undo.Save(this, kSpine, Held::Feature);
    if (iKind == kUserSpine) {
        if (!iSpine) return E_FAIL;
        // Comes after the null test, so a refused call has not touched any sketch.
        AbsorbSketch(this, iSpine);
        if (FAILED(SetFeature(this, kSpine, iSpine))) return E_FAIL;
    } else {
        int kind = 0;
        KVRISpecObject_var spine;
        GetSpine(kind, spine);
        // The curve has to go, because GetSpine would otherwise still report kUserSpine. For
        // instance, SetSpine(2, null) on a loft with a curve clears it and stores 2, and the next
        // GetSpine gives 2 with a null spine. For kinds other than kUserSpine, iSpine is ignored.
        if (kind == kUserSpine) {
            const KVRISpecAttrSet_var set = AttrSet(this);
            if (!set || FAILED(set->ClearValue(kSpine.Resolve(access.get())))) return E_FAIL;
        }
    }
    return undo.Kept(SetInteger(this, kCalculatedSpine, iKind, WritesAlways()));
}

#include "KVRWFXCurveParExt.h"

#include "KVRIWFXFactory.h"
#include "KVRIWFXSecondaryOutput.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylNotifier.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"

#include <type_traits>

KVRPYL_DEFINE_EXTENSION(KVRWFXCurveParExt, KVRIWFXCurvePar, TypeOfClass_CodeExtension,
                        KVRIWFXCurvePar::MetaObject(), "WFXCurvePar")
KVRPYL_BOA_CREATOR(KVRIWFXCurvePar, KVRWFXCurveParExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCurveParExt;

namespace {
const Key kOffset = WFX_KEY(CurvePar, Offset);
const Key kSupport = WFX_KEY(CurvePar, Support);
const Key kLength1 = WFX_KEY(CurvePar, Length1);
const Key kLength2 = WFX_KEY(CurvePar, Length2);
const Key kOrientation = WFX_KEY(CurvePar, Orientation);
const Key kGeodesic = WFX_KEY(CurvePar, Geodesic);
const Key kType = WFX_KEY(CurvePar, Type);
const Key kInvertLaw = WFX_KEY(CurvePar, InvertLaw);
const Key kNormalPlaneX = WFX_KEY(CurvePar, NormalPlaneX);
const Key kNormalPlaneY = WFX_KEY(CurvePar, NormalPlaneY);
const Key kNormalPlaneZ = WFX_KEY(CurvePar, NormalPlaneZ);
const Key kPitchLawType = WFX_KEY(CurvePar, PitchLawType);
const Key kTMSmoothingType = WFX_KEY(CurvePar, TMSmoothingType);
const Key kTMDeviation = WFX_KEY(CurvePar, TMDeviation);
const Key kTM3DSmoothing = WFX_KEY(CurvePar, TM3DSmoothing);
const Key kPassingPoint = WFX_KEY(CurvePar, PassingPoint);
const Key kBothSides = WFX_KEY(CurvePar, BothSides);
const Key kOtherSide = WFX_KEY(CurvePar, OtherSide);
const Key kIntExtrapolateUpToSupport = WFX_KEY(CurvePar, IntExtrapolateUpToSupport);
const Key kContext = WFX_KEY(CurvePar, Context);

constexpr const char* kLegacyLength = "Length";
// Pitch-law types: with the first the second distance does not apply, with the fourth neither does.
constexpr int kPitchConstant = 1;
constexpr int kPitchNoDistance = 4;

bool IsSecondaryOutput(const Ext* self) { return static_cast<bool>(Query<KVRIWFXSecondaryOutput>(self)); }

// --- the per-feature writers ---
// Each writes one input on a target: this curve's extension or the twin's feature, which the
// accessor kinds reach alike. They do not ask whether the target is a secondary output, so a twin
// follows its owner whatever it is. Each saves in `undo` what it is about to change on the target.
using Target = const KVRBaseUnknown*;
template <class V> using Writer = HRESULT (*)(Ext* self, Target target, const V& value, Undo& undo);

struct Components {
    double x, y, z;
};

template <const Key* K> HRESULT WriteFeature(Ext*, Target target, const KVRISpecObject_var& value, Undo& undo)
{
    undo.Save(target, *K, Held::Feature);
    return SetFeature(target, *K, value);
}
template <const Key* K> HRESULT WriteFlag(Ext*, Target target, const unsigned char& value, Undo& undo)
{
    undo.Save(target, *K, Held::Boolean);
    return SetBoolean(target, *K, value);
}
template <const Key* K> HRESULT WriteInteger(Ext*, Target target, const int& value, Undo& undo)
{
    undo.Save(target, *K, Held::Integer);
    return SetInteger(target, *K, value);
}

// A length value goes into the parameter held, which the twin may share, or into a new literal; a
// literal made for a store that is taken back is deleted, which also takes it out of the attribute.
HRESULT StoreLength(Target target, const Key& key, double value, Undo& undo)
{
    KVRIKpvParm_var held;
    GetParameter(target, key, held);
    undo.SaveParameter(held);
    undo.Save(target, key, Held::Feature);
    const HRESULT hr = StoreValue(target, key, value, StoredMagnitude::Length);
    if (FAILED(hr) || held) return hr;
    KVRIKpvParm_var made;
    GetParameter(target, key, made);
    undo.Made(KVRISpecObject_var(made));
    return hr;
}

// A length value takes the place of a law: the law is cleared first.
template <const Key* K> HRESULT WriteLengthValue(Ext*, Target target, const double& value, Undo& undo)
{
    KVRIKpvLaw_var law;
    GetFeature(target, *K, law);
    if (law) {
        undo.Save(target, *K, Held::Feature);
        if (const HRESULT hr = SetFeature(target, *K, nullptr, ClearsOnNull()); FAILED(hr)) return hr;
    }
    return StoreLength(target, *K, value, undo);
}

HRESULT WriteDeviationValue(Ext*, Target target, const double& value, Undo& undo)
{
    return StoreLength(target, kTMDeviation, value, undo);
}

// The change of main input names this curve, also when the target is the twin. A notification sent
// is not called back when a later write is refused.
HRESULT WriteOffset(Ext* self, Target target, const KVRISpecObject_var& curve, Undo& undo)
{
    undo.Save(target, kOffset, Held::Feature);
    const HRESULT hr = SetFeature(target, kOffset, curve);
    if (FAILED(hr)) return hr;
    KVRISpecObject_var readBack;
    if (const KVRIWFXCurvePar_var targetCurve = Query<KVRIWFXCurvePar>(target))
        targetCurve->GetOffset(readBack);
    if (!readBack) return hr;
    return KVRPylUtilitiesServices::SendIChangeMainInput(
        KVRBaseUnknown_var(Feature(self)), KVRBaseUnknown_var(readBack), KVRBaseUnknown_var(curve));
}

// No smoothing, no deviation: the deviation's activity follows the type when it holds a value.
HRESULT WriteSmoothingType(Ext*, Target target, const int& type, Undo& undo)
{
    undo.Save(target, kTMSmoothingType, Held::Integer);
    const HRESULT hr = SetInteger(target, kTMSmoothingType, type);
    if (FAILED(hr)) return hr;
    undo.SaveActivity(target, kTMDeviation);
    SetActivityIfValued(Frame(target), kTMDeviation, type != 0 ? 1 : 0);
    return S_OK;
}

HRESULT WriteNormalPlane(Ext*, Target target, const Components& c, Undo& undo)
{
    for (const auto& [key, value] :
         {std::pair{kNormalPlaneX, c.x}, {kNormalPlaneY, c.y}, {kNormalPlaneZ, c.z}}) {
        undo.Save(target, key, Held::Real);
        if (const HRESULT hr = SetReal(target, key, value); FAILED(hr)) return hr;
    }
    return S_OK;
}

// The twin's own slot has a writer that always acts on this curve.
HRESULT StoreOtherSide(Ext* self, const KVRISpecObject_var& curve)
{
    if (IsSecondaryOutput(self)) return E_FAIL;
    return SetFeature(self, kOtherSide, curve);
}

// --- both sides ---
// The mirrored setters: this curve first, then the twin with `otherValue`. The two sides change
// together: the twin's failure is the result, and what was written on this curve is put back.
// `between` runs on this curve alone.
template <class V>
HRESULT Mirrored(Ext* self, Writer<V> write, const std::type_identity_t<V>& value,
                 const std::type_identity_t<V>& otherValue, void (*between)(Ext*, const V&, Undo&) = nullptr)
{
    if (IsSecondaryOutput(self)) return E_FAIL;
    Undo undo;
    const HRESULT hr = write(self, self, value, undo);
    if (FAILED(hr)) return hr;
    if (between) between(self, value, undo);
    KVRISpecObject_var other;
    self->GetOtherSide(other);
    return undo.Kept(other ? write(self, other.get(), otherValue, undo) : hr);
}
template <class V> HRESULT Mirrored(Ext* self, Writer<V> write, const std::type_identity_t<V>& value)
{
    return Mirrored<V>(self, write, value, value);
}

// The activity of the two distance parameters under a pitch-law type; a passing point takes the
// first distance's place and leaves the second as it is.
void AdjustDistanceActivity(Ext* self, const int& type, Undo& undo)
{
    KVRIKpvParm_var length1, length2;
    KVRISpecObject_var passingPoint;
    self->GetLength1(length1);
    self->GetLength2(length2);
    self->GetPassingPoint(passingPoint);
    undo.SaveParameter(length1);
    undo.SaveParameter(length2);
    const bool passing = static_cast<bool>(passingPoint);
    if (length1) length1->SetEnabled(type == kPitchNoDistance || passing ? KVRKpv::False : KVRKpv::True);
    if (!length2) return;
    if (type == kPitchConstant || type == kPitchNoDistance)
        length2->SetEnabled(KVRKpv::False);
    else if (!passing)
        length2->SetEnabled(KVRKpv::True);
}

// --- the copy to a new twin, in order ---
// Each step reads this curve through its interface and writes the twin through the writer. A
// required step fails the creation; an optional one is skipped when there is nothing to copy. A
// failed copy removes the twin whole, so what the steps wrote on it is not taken back one by one.
struct CopyStep {
    bool required;
    HRESULT (*copy)(Ext* self, Target twin, Undo& undo);
};
constexpr HRESULT kSkipped = S_FALSE;

HRESULT CopyLength2(Ext* self, Target twin, Undo& undo)
{
    KVRIKpvParm_var length2;
    if (FAILED(self->GetLength2(length2)) || !length2) return kSkipped;
    return WriteFeature<&kLength2>(self, twin, KVRISpecObject_var(length2), undo);
}
HRESULT CopyInvertLaw(Ext* self, Target twin, Undo& undo)
{
    unsigned char invert = FALSE;
    if (FAILED(self->GetInvertLaw(invert))) return kSkipped;
    return WriteFlag<&kInvertLaw>(self, twin, invert, undo);
}
HRESULT CopyNormalPlane(Ext* self, Target twin, Undo& undo)
{
    Components c{};
    if (const HRESULT hr = self->GetNormalPlane(c.x, c.y, c.z); FAILED(hr)) return hr;
    return WriteNormalPlane(self, twin, c, undo);
}
HRESULT CopyDeviation(Ext* self, Target twin, Undo& undo)
{
    KVRIKpvParm_var deviation;
    if (FAILED(self->GetTMDeviation(deviation)) || !deviation) return kSkipped;
    return WriteFeature<&kTMDeviation>(self, twin, KVRISpecObject_var(deviation), undo);
}
HRESULT CopySmoothingType(Ext* self, Target twin, Undo& undo)
{
    int type = 0;
    if (const HRESULT hr = self->GetTMSmoothingType(type); FAILED(hr)) return hr;
    return WriteSmoothingType(self, twin, type, undo);
}
HRESULT Copy3DSmoothing(Ext* self, Target twin, Undo& undo)
{
    unsigned char smoothing = FALSE;
    if (const HRESULT hr = self->GetTM3DSmoothing(smoothing); FAILED(hr)) return hr;
    return WriteFlag<&kTM3DSmoothing>(self, twin, smoothing, undo);
}
// The type only: the twin's distance activity is not adjusted.
HRESULT CopyPitchLawType(Ext* self, Target twin, Undo& undo)
{
    int type = kPitchConstant;
    if (const HRESULT hr = self->GetPitchLawType(type); FAILED(hr)) return hr;
    return WriteInteger<&kPitchLawType>(self, twin, type, undo);
}
HRESULT SwitchTwinToOneSide(Ext*, Target twin, Undo&)
{
    const KVRIWFXCurvePar_var twinCurve = Query<KVRIWFXCurvePar>(twin);
    return twinCurve ? twinCurve->SetBothSides(FALSE) : E_FAIL;
}
HRESULT CopyLaw(Ext* self, Target twin, Undo& undo)
{
    KVRIKpvLaw_var law;
    if (FAILED(self->GetLength1Law(law)) || !law) return kSkipped;
    return WriteFeature<&kLength1>(self, twin, KVRISpecObject_var(law), undo);
}

constexpr CopyStep kCopySteps[] = {
    {false, CopyLength2},     {false, CopyInvertLaw},      {true, CopyNormalPlane},
    {false, CopyDeviation},   {true, CopySmoothingType},   {true, Copy3DSmoothing},
    {true, CopyPitchLawType}, {true, SwitchTwinToOneSide}, {false, CopyLaw},
};

// Makes the twin from this curve's inputs (the opposite side), records it and copies the rest. A
// factory that makes nothing is no failure; a twin that cannot be recorded or completed is removed
// again, so no half-made twin stays behind and a retry starts afresh.
HRESULT MakeOtherSide(Ext* self)
{
    const KVRIWFXFactory_var factory = KVRWFXGetCurrentFactory(KVRBaseUnknown_var(Feature(self)));
    if (!factory) return E_FAIL;
    KVRISpecObject_var reference, support;
    KVRIKpvParm_var length1;
    unsigned char orientation = FALSE, geodesic = FALSE;
    int type = 0;
    self->GetOffset(reference);
    self->GetLength1(length1);
    self->GetSupport(support);
    self->GetOrientation(orientation);
    self->GetGeodesic(geodesic);
    self->GetType(type);
    const KVRISpecObject_var twin =
        factory->CreateCurvePar(reference, support, length1, orientation ? FALSE : TRUE, type, geodesic, 0);
    if (!twin) return S_OK;
    if (FAILED(StoreOtherSide(self, twin))) {
        KVRPylUtilitiesServices::Remove(twin);
        return E_FAIL;
    }
    KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(KVRBaseUnknown_var(twin));
    KVRPylNotifier::Create(self, KVRBaseUnknown_var(twin));
    Undo copied;
    for (const CopyStep& step : kCopySteps) {
        const HRESULT hr = step.copy(self, twin.get(), copied);
        if (step.required && FAILED(hr)) {
            copied.Keep();
            KVRPylUtilitiesServices::Remove(twin); // OtherSide reads empty again
            return E_FAIL;
        }
    }
    copied.Keep();
    return S_OK;
}

// --- the first distance ---
enum class Order { Length1First, LegacyFirst };
struct FirstDistance {
    KVRISpecObject_var object; // null: nothing found
    bool fromLegacy = false;
    bool legacyValued = false;
};

FirstDistance FindFirstDistance(const Ext* self, Order order)
{
    FirstDistance found;
    const KVRISpecAttrAccess_var access = Access(self);
    if (!access) return found;
    const KVRISpecAttrKey_var legacy = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kLegacyLength));
    found.legacyValued = legacy && access->IsValuated(legacy.get());
    const auto read = [&access](KVRISpecAttrKey* k) {
        return access->IsValuated(k) ? KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0))
                                     : KVRISpecObject_var();
    };
    const auto readLegacy = [&] { return found.legacyValued ? read(legacy.get()) : KVRISpecObject_var(); };
    KVRISpecAttrKey* current = kLength1.Resolve(access.get());
    if (order == Order::LegacyFirst) {
        found.object = readLegacy();
        found.fromLegacy = static_cast<bool>(found.object);
        if (!found.object) found.object = read(current);
    } else {
        found.object = read(current);
        if (!found.object) {
            found.object = readLegacy();
            found.fromLegacy = static_cast<bool>(found.object);
        }
    }
    return found;
}

HRESULT GetFirstParameter(const Ext* self, Order order, KVRIKpvParm_var& out)
{
    out = KVRIKpvParm_var(FindFirstDistance(self, order).object);
    return out ? S_OK : E_FAIL;
}

// A legacy parameter is read as stored; one in Length1 through the attribute set. The legacy-first
// reading takes the stored road whenever the legacy attribute holds a value at all.
HRESULT GetFirstValue(const Ext* self, Order order, double& out)
{
    out = 0.0;
    const FirstDistance found = FindFirstDistance(self, order);
    const KVRIKpvParm_var parameter(found.object);
    if (!parameter) return E_FAIL;
    if (found.fromLegacy || (order == Order::LegacyFirst && found.legacyValued)) {
        const KVRIParmAsStored_var stored(parameter);
        if (!stored) return E_FAIL;
        out = stored->GetStoredValue();
        return S_OK;
    }
    return GetValue(self, kLength1, out);
}

} // namespace

HRESULT Ext::GetOffset(KVRISpecObject_var& o) { return GetFeature(this, kOffset, o); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::GetLengthValue(double& o) { return GetFirstValue(this, Order::LegacyFirst, o); }
HRESULT Ext::GetLength(KVRIKpvParm_var& o) { return GetFirstParameter(this, Order::LegacyFirst, o); }

HRESULT Ext::GetLength2Value(double& o)
{
    o = 0.0;
    KVRIKpvLaw_var law;
    GetFeature(this, kLength2, law);
    if (law) return E_FAIL;
    return GetValue(this, kLength2, o);
}

HRESULT Ext::GetLength2(KVRIKpvParm_var& o) { return GetParameter(this, kLength2, o, EFailUnlessRead()); }
HRESULT Ext::GetLength1Value(double& o) { return GetFirstValue(this, Order::Length1First, o); }
HRESULT Ext::GetLength1(KVRIKpvParm_var& o) { return GetFirstParameter(this, Order::Length1First, o); }

HRESULT Ext::GetLength1Law(KVRIKpvLaw_var& o)
{
    o = KVRIKpvLaw_var(FindFirstDistance(this, Order::LegacyFirst).object);
    return o ? S_OK : E_FAIL;
}

HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o); }
HRESULT Ext::GetGeodesic(unsigned char& o) { return GetBoolean(this, kGeodesic, o); }
HRESULT Ext::GetType(int& o) { return GetInteger(this, kType, o); }
HRESULT Ext::GetInvertLaw(unsigned char& o) { return GetBoolean(this, kInvertLaw, o); }

HRESULT Ext::GetNormalPlane(double& oX, double& oY, double& oZ)
{
    GetReal(this, kNormalPlaneX, oX, DefaultsTo(0.0));
    GetReal(this, kNormalPlaneY, oY, DefaultsTo(0.0));
    GetReal(this, kNormalPlaneZ, oZ, DefaultsTo(0.0));
    return S_OK;
}

HRESULT Ext::SetNormalPlane(double iX, double iY, double iZ)
{
    return Mirrored<Components>(this, WriteNormalPlane, {iX, iY, iZ});
}
HRESULT Ext::SetOffset(KVRISpecObject_var i) { return Mirrored<KVRISpecObject_var>(this, WriteOffset, i); }
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    return Mirrored<KVRISpecObject_var>(this, WriteFeature<&kSupport>, i);
}
HRESULT Ext::SetLength(KVRIKpvParm_var i) { return SetLength1(i); }
HRESULT Ext::SetLengthValue(double i) { return SetLength1Value(i); }
HRESULT Ext::SetLength2(KVRIKpvParm_var i)
{
    return Mirrored<KVRISpecObject_var>(this, WriteFeature<&kLength2>, KVRISpecObject_var(i));
}
HRESULT Ext::SetLength2Value(double i) { return Mirrored<double>(this, WriteLengthValue<&kLength2>, i); }
HRESULT Ext::SetLength1(KVRIKpvParm_var i)
{
    return Mirrored<KVRISpecObject_var>(this, WriteFeature<&kLength1>, KVRISpecObject_var(i));
}
HRESULT Ext::SetLength1Value(double i) { return Mirrored<double>(this, WriteLengthValue<&kLength1>, i); }
HRESULT Ext::SetLength1Law(KVRIKpvLaw_var i)
{
    return Mirrored<KVRISpecObject_var>(this, WriteFeature<&kLength1>, KVRISpecObject_var(i));
}
HRESULT Ext::SetOrientation(unsigned char i)
{
    return Mirrored<unsigned char>(this, WriteFlag<&kOrientation>, i, i ? FALSE : TRUE);
}
HRESULT Ext::SetGeodesic(unsigned char i) { return Mirrored<unsigned char>(this, WriteFlag<&kGeodesic>, i); }
HRESULT Ext::SetInvertLaw(unsigned char i)
{
    return Mirrored<unsigned char>(this, WriteFlag<&kInvertLaw>, i);
}

HRESULT Ext::IsLength1ALaw(unsigned char& o)
{
    o = FALSE;
    const KVRISpecObject_var found = FindFirstDistance(this, Order::LegacyFirst).object;
    if (!found) return E_FAIL;
    if (KVRIKpvLaw_var(found)) o = TRUE;
    return S_OK;
}

HRESULT Ext::SetType(int i) { return Mirrored<int>(this, WriteInteger<&kType>, i); }

HRESULT Ext::GetPitchLawType(int& o)
{
    GetInteger(this, kPitchLawType, o, DefaultsTo(kPitchConstant));
    if (o == 0) o = kPitchConstant;
    return S_OK;
}

HRESULT Ext::SetPitchLawType(int i)
{
    return Mirrored<int>(this, WriteInteger<&kPitchLawType>, i, i, AdjustDistanceActivity);
}
HRESULT Ext::SetTMSmoothingType(int i) { return Mirrored<int>(this, WriteSmoothingType, i); }
HRESULT Ext::GetTMSmoothingType(int& o) { return GetInteger(this, kTMSmoothingType, o); }
HRESULT Ext::SetTMDeviationValue(double i) { return Mirrored<double>(this, WriteDeviationValue, i); }
HRESULT Ext::SetTMDeviation(KVRIKpvParm_var i)
{
    return Mirrored<KVRISpecObject_var>(this, WriteFeature<&kTMDeviation>, KVRISpecObject_var(i));
}
HRESULT Ext::GetTMDeviationValue(double& o) { return GetValue(this, kTMDeviation, o); }
HRESULT Ext::GetTMDeviation(KVRIKpvParm_var& o) { return GetParameter(this, kTMDeviation, o); }
HRESULT Ext::GetPassingPoint(KVRISpecObject_var& o) { return GetFeature(this, kPassingPoint, o); }

// The twin is taken away with both sides: a passing point belongs to one side only. A twin that
// cannot be taken away puts the former point back.
HRESULT Ext::SetPassingPoint(KVRISpecObject_var i)
{
    if (IsSecondaryOutput(this)) return E_FAIL;
    Undo undo;
    undo.Save(this, kPassingPoint, Held::Feature);
    const HRESULT hr = SetFeature(this, kPassingPoint, i);
    return FAILED(hr) ? hr : undo.Kept(SetBothSides(FALSE));
}

// The twin goes only once the flag stood: deleted, it could not be put back. A twin made for the call
// goes again when the flag is refused.
HRESULT Ext::SetBothSides(unsigned char requested)
{
    if (IsSecondaryOutput(this)) return requested ? E_FAIL : SetBoolean(this, kBothSides, FALSE);
    KVRISpecObject_var other;
    GetOtherSide(other);
    Undo undo;
    if (!requested) {
        undo.Save(this, kOtherSide, Held::Feature);
        if (FAILED(StoreOtherSide(this, nullptr))) return E_FAIL;
    } else if (!other) {
        if (FAILED(MakeOtherSide(this))) return E_FAIL;
        KVRISpecObject_var made;
        GetOtherSide(made);
        undo.Made(made);
    }
    if (const HRESULT hr = SetBoolean(this, kBothSides, requested); FAILED(hr)) return hr;
    undo.Keep();
    if (!requested && other) KVRPylUtilitiesServices::Remove(other);
    return S_OK;
}

HRESULT Ext::GetBothSides(unsigned char& o) { return GetBoolean(this, kBothSides, o); }
HRESULT Ext::GetOtherSide(KVRISpecObject_var& o) { return GetFeature(this, kOtherSide, o); }
HRESULT Ext::SetTM3DSmoothing(unsigned char i)
{
    return Mirrored<unsigned char>(this, WriteFlag<&kTM3DSmoothing>, i);
}
HRESULT Ext::GetTM3DSmoothing(unsigned char& o) { return GetBoolean(this, kTM3DSmoothing, o); }
HRESULT Ext::SetIntExtrapolateUpToSupport(int i) { return SetInteger(this, kIntExtrapolateUpToSupport, i); }
HRESULT Ext::GetIntExtrapolateUpToSupport(int& o) { return GetInteger(this, kIntExtrapolateUpToSupport, o); }
HRESULT Ext::SetContext(int i) { return SetInteger(this, kContext, i); }
HRESULT Ext::GetContext(int& o) { return GetInteger(this, kContext, o); }

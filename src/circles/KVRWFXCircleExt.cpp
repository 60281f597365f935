#include "KVRWFXCircleExt.h"

#include "KVRPylDirectionReads.h"
#include "KVRWFXNames.h"

#include "KVRIPylInputManager.h"
#include "KVRIReplace.h"
#include "KVRIWFXFactory.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylDatumServices.h"
#include "KVRPylFactoryUtilities.h"
#include "KVRPylKindSwitch.h"
#include "KVRPylUtilitiesServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

KVRPYL_DEFINE_EXTENSION(KVRWFXCircleExt, KVRIWFXCircle, TypeOfClass_CodeExtension,
                        KVRIWFXCircle::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircle, KVRWFXCircleExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCircleExt;

namespace {
const Key kType = WFX_KEY(Circle, Type);
const Key kTypeObject = WFX_KEY(Circle, TypeObject);
const Key kCenterMath = WFX_KEY(Circle, CenterMath);
const Key kLimits = WFX_KEY(Circle, Limits);
const Key kAngle = WFX_KEY(Circle, Angle);
const Key kAxisComputation = WFX_KEY(Circle, AxisComputation);
const Key kCenterComputation = WFX_KEY(Circle, CenterComputation);
const Key kDirection = WFX_KEY(Circle, Direction);
const Key kAxes = WFX_KEY(Circle, Axes);
const Key kComputedCenter = WFX_KEY(Circle, ComputedCenter);

constexpr int kExplicit = 30;

// The attribute set with the key resolved through the access: both there, or the pair is unusable.
struct Writable {
    KVRISpecAttrSet_var set;
    KVRISpecAttrKey* key = nullptr;
    explicit operator bool() const { return set && key; }
};

Writable WritableOf(const KVRBaseUnknown* ext, const Key& key)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return {};
    return {AttrSet(ext), key.Resolve(access.get())};
}

HRESULT StoreAt(const KVRBaseUnknown* ext, const Key& key, const KVRISpecObject_var& value, int index)
{
    const Writable target = WritableOf(ext, key);
    return target ? target.set->SetSpecObject(target.key, value, index) : E_FAIL;
}

// Values 1 to `count` of CenterMath, only when the list holds that many.
bool ReadCenterMath(const KVRBaseUnknown* ext, int count, double* values)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return false;
    KVRISpecAttrKey* key = kCenterMath.Resolve(access.get());
    if (access->GetValueCount(key) < count) return false;
    for (int i = 1; i <= count; ++i)
        values[i - 1] = access->GetReal(key, i);
    return true;
}

// The owned features an edit takes out go to the bin only once the edit stood, since a deleted
// feature cannot be put back; those it made go again, with their places, when it does not stand.
HRESULT Stood(HRESULT hr, Undo& undo, const std::vector<KVRISpecObject_var>& taken)
{
    if (FAILED(hr)) return hr;
    undo.Keep();
    for (const KVRISpecObject_var& owned : taken)
        KVRPylUtilitiesServices::Remove(owned);
    return hr;
}

// --- the kind switch ---

// The type object is in force for every kind but the explicit one. The kind's own flag is switched
// off whenever the type object's flag changes, also when it is switched on.
void SetKindActivity(KVRISpecAttrAccess* access, int kind)
{
    KVRISpecAttrKey* const typeObjectKey = kTypeObject.Resolve(access);
    const int wanted = kind == kExplicit ? 0 : 1;
    if (access->GetAttrActivity(typeObjectKey) == wanted) return;
    access->SetAttrActivity(typeObjectKey, wanted);
    access->SetAttrActivity(kType.Resolve(access), 0);
}

bool AcceptsAt(const KVRIReplace_var& replace, const KVRISpecObject_var& typeObject, int position,
               const KVRISpecObject_var& input)
{
    if (!replace) return false;
    const KVRUnicodeString name =
        KVRPylFactoryUtilities::GetIemeAttributeName(KVRBaseUnknown_var(typeObject), position);
    KVRUnicodeString message;
    int verdict = 0;
    replace->IsReplacementValid(name, input, message, verdict, nullptr);
    return verdict == 1;
}

// An input the old type object aggregated is aggregated by the new one, in the list of the same name;
// a switch that does not stand moves it back to its place among the old one's children.
void MoveAggregation(const KVRISpecObject_var& oldObject, const KVRISpecObject_var& input,
                     const KVRISpecObject_var& newObject, Undo& undo)
{
    if (!oldObject) return;
    const KVRISpecAttrAccess_var access = Access(oldObject.get());
    if (!access) return;
    for (const char* list : {strWFXCompo, "_FtrList"}) {
        const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(list));
        if (!key || access->LocateSpecObject(key.get(), input.get()) <= 0) continue;
        const KVRIDescendants_var children = Query<KVRIDescendants>(oldObject.get());
        const int place = children ? children->GetChildPosition(input.get()) : 0;
        input->AddComponent(list, newObject.get(), list);
        undo.Then([input, oldObject, children, list, place] {
            input->AddComponent(list, oldObject.get(), list);
            if (children && place > 0) children->PlaceChildAt(input.get(), place);
        });
    }
}

// Entry j - 1 of `positions` receives the index of the input that belongs at attribute position j
// of the new type object. Only as many positions as there are inputs are tried, first come first
// served; the caller stores the inputs.
void PlaceInputs(const KVRListValKVRISpecObject_var& inputs, int* positions,
                 const KVRISpecObject_var& oldObject, const KVRISpecObject_var& newObject, Undo& undo)
{
    const int n = inputs.Size();
    const KVRIReplace_var replace = Query<KVRIReplace>(newObject.get());
    for (int i = 1; i <= n; ++i) {
        const KVRISpecObject_var& input = inputs[i];
        if (!input) continue;
        for (int j = 1; j <= n; ++j) {
            const bool accepted = AcceptsAt(replace, newObject, j, input);
            if (!accepted || positions[j - 1] != 0) continue;
            MoveAggregation(oldObject, input, newObject, undo);
            positions[j - 1] = i;
            break;
        }
    }
}

// An explicit circle keeps no angles in force, no axis lines and no reference direction. Asked
// through the circle's interface so that the setters' own rules on the owned lines apply.
void ResetExplicitValues(const KVRBaseUnknown_var& feature)
{
    const KVRIWFXCircle_var circle = Query<KVRIWFXCircle>(feature.get());
    if (!circle) return;
    KVRIKpvParm_var start, end;
    circle->GetAngles(start, end);
    for (const KVRIKpvParm_var* angle : {&start, &end})
        if (*angle) (*angle)->SetEnabled(KVRKpv::False);
    circle->SetAxisComputation(FALSE);
    circle->SetDirection(nullptr);
}

const KVRPylKindSwitch::Kind kCircleKind{kType, kTypeObject, &KVRIWFXPrivateFactory::CreateCircleTypeObject};

// Every real change makes a new type object, also when switching back to an earlier kind; the old one
// goes to the feature's input manager, not to the bin. A refused store of either the type object or
// the kind takes back the flags, the moved inputs and the placement, and the new type object goes:
// the circle keeps its old kind whole. `stood` is false when the switch did not stand.
HRESULT ChangeKind(const KVRBaseUnknown* ext, int kind, const KVRListValKVRISpecObject_var* inputs,
                   int* positions, bool& stood)
{
    const int n = inputs ? inputs->Size() : 0;
    KVRPylKindSwitch::Outcome outcome;
    const HRESULT hr =
        KVRPylKindSwitch::Switch(ext, kCircleKind, kind, outcome,
                                 [&](KVRISpecAttrAccess* access, const KVRISpecObject_var& oldObject,
                                     const KVRISpecObject_var& newObject, Undo& undo) {
                                     undo.Then([positions, n] {
                                         if (n > 0) std::fill_n(positions, n, 0);
                                     });
                                     SetKindActivity(access, kind);
                                     if (n > 0) PlaceInputs(*inputs, positions, oldObject, newObject, undo);
                                 });
    stood = outcome != KVRPylKindSwitch::Outcome::Refused;
    if (!stood) return hr;
    if (kind == kExplicit) ResetExplicitValues(KVRBaseUnknown_var(Feature(ext)));
    return hr;
}

} // namespace

HRESULT Ext::GetType(int& oType) { return GetInteger(this, kType, oType, Keeps()); }

HRESULT Ext::SetType(int iType, KVRListValKVRISpecObject_var* iInputs, int* ioPositions)
{
    const int n = iInputs ? iInputs->Size() : 0;
    // Without an array the placement would have nowhere to go.
    if (n > 0 && !ioPositions) return E_INVALIDARG;
    if (n > 0) std::fill_n(ioPositions, n, 0);

    // Without access nothing can be switched, the datum state included.
    bool stood = true;
    const HRESULT hr = ChangeKind(this, iType, iInputs, ioPositions, stood);
    if (!stood) return hr;
    // The datum state is set on every call, also when nothing else changed.
    KVRPylDatumServices::SetDatum(KVRBaseUnknown_var(Feature(this)), iType == kExplicit ? TRUE : FALSE);
    return hr;
}

HRESULT Ext::GetCenterMath(double& oX, double& oY, double& oZ)
{
    double v[3];
    if (!ReadCenterMath(this, 3, v)) return E_FAIL;
    oX = v[0];
    oY = v[1];
    oZ = v[2];
    return S_OK;
}

HRESULT Ext::GetCenterMathRadius(double& oRadius)
{
    double v[4];
    if (!ReadCenterMath(this, 4, v)) return E_FAIL;
    oRadius = v[3];
    return S_OK;
}

// Values 5 to 7 made a unit vector; a zero normal reads as the x direction.
HRESULT Ext::GetCenterMathNormal(double& oX, double& oY, double& oZ)
{
    double v[7];
    if (!ReadCenterMath(this, 7, v)) return E_FAIL;
    double x = v[4], y = v[5], z = v[6];
    const double s = x * x + y * y + z * z;
    if (s == 0.0) {
        x = 1.0;
    } else if (s != 1.0) {
        const double inverse = 1.0 / std::sqrt(s);
        x *= inverse;
        y *= inverse;
        z *= inverse;
    }
    oX = x;
    oY = y;
    oZ = z;
    return S_OK;
}

// An explicit circle answers no limits mode; an unknown stored mode reads as 2.
HRESULT Ext::GetLimits(int& oLimits)
{
    oLimits = 2;
    int kind = -1;
    GetType(kind);
    if (kind == kExplicit) return E_FAIL;
    int stored = 0;
    GetInteger(this, kLimits, stored);
    if (stored >= 0 && stored <= 3) oLimits = stored;
    return S_OK;
}

HRESULT Ext::SetLimits(int iLimits)
{
    return SetInteger(this, kLimits, iLimits >= 1 && iLimits <= 3 ? iLimits : 0);
}

HRESULT Ext::GetAngles(KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd)
{
    oStart = nullptr;
    oEnd = nullptr;
    int count = 0;
    GetCount(this, kAngle, count);
    if (count < 2) return S_OK;
    KVRISpecObject_var start, end;
    GetAt(this, kAngle, 1, start);
    GetAt(this, kAngle, 2, end);
    oStart = KVRIKpvParm_var(start);
    oEnd = KVRIKpvParm_var(end);
    return S_OK;
}

// The two angles go together: both given, or both cleared with nulls. A refused end angle puts the
// start one back, so a pair is never half replaced.
HRESULT Ext::SetAngles(KVRIKpvParm_var iStart, KVRIKpvParm_var iEnd)
{
    if (!iStart != !iEnd) return E_FAIL;
    Undo undo;
    undo.Save(this, kAngle, Held::Features);
    if (const HRESULT hr = StoreAt(this, kAngle, KVRISpecObject_var(iStart), 1); FAILED(hr)) return hr;
    return undo.Kept(StoreAt(this, kAngle, KVRISpecObject_var(iEnd), 2));
}

// Axis 3 follows the flag alone; axes 1 and 2 also need a defined direction. Lines are removed from
// the last position down, so that no removal shifts a position still to go. The lines and the flag
// change together: a flag the store refuses leaves the lines as they were.
HRESULT Ext::SetAxisComputation(unsigned char iAxisComputation)
{
    KVRISpecObject_var axis1, axis2, axis3;
    GetAxis(1, axis1);
    GetAxis(2, axis2);
    GetAxis(3, axis3);
    Undo undo;
    undo.Save(this, kAxes, Held::Features);
    std::vector<KVRISpecObject_var> taken;
    HRESULT hr = S_OK;
    if (!iAxisComputation) {
        if (axis1 && FAILED(hr = RemoveAxis(3, axis1, taken))) return hr;
        if (axis2 && FAILED(hr = RemoveAxis(2, axis2, taken))) return hr;
        if (axis3 && FAILED(hr = RemoveAxis(1, axis3, taken))) return hr;
    } else {
        if (!axis3 && FAILED(hr = CreateAxis(1, nullptr, undo))) return hr;
        KVRIWFXDirection_var direction;
        GetDirection(direction);
        if (KVRPylIsDefined(direction)) {
            if (!axis2 && FAILED(hr = CreateAxis(2, nullptr, undo))) return hr;
            if (!axis1 && FAILED(hr = CreateAxis(3, nullptr, undo))) return hr;
        }
    }
    return Stood(SetBoolean(this, kAxisComputation, iAxisComputation), undo, taken);
}

HRESULT Ext::GetAxisComputation(unsigned char& o) { return GetBoolean(this, kAxisComputation, o); }

HRESULT Ext::SetCenterComputation(unsigned char iCenterComputation)
{
    KVRISpecObject_var center;
    GetComputedCenter(center);
    Undo undo;
    undo.Save(this, kComputedCenter, Held::Feature);
    std::vector<KVRISpecObject_var> taken;
    HRESULT hr = S_OK;
    if (!iCenterComputation && center && FAILED(hr = RemoveComputedCenter(center, taken))) return hr;
    if (iCenterComputation && !center && FAILED(hr = CreateComputedCenter(undo))) return hr;
    return Stood(SetBoolean(this, kCenterComputation, iCenterComputation), undo, taken);
}

HRESULT Ext::GetCenterComputation(unsigned char& o) { return GetBoolean(this, kCenterComputation, o); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeatureInFrame(this, kDirection, o); }

// The direction orients axes 1 and 2: they are made with it while axis computation is on, and go
// whenever the direction does not define one. Axis 3 is not the direction's business. A direction
// the store refuses leaves the lines as they were.
HRESULT Ext::SetDirection(KVRIWFXDirection_var iDirection)
{
    KVRISpecObject_var axis1, axis2;
    GetAxis(1, axis1);
    GetAxis(2, axis2);
    unsigned char computed = FALSE;
    if (KVRPylIsDefined(iDirection)) GetAxisComputation(computed);
    Undo undo;
    undo.Save(this, kAxes, Held::Features);
    std::vector<KVRISpecObject_var> taken;
    HRESULT hr = S_OK;
    if (computed) {
        if (!axis2 && FAILED(hr = CreateAxis(2, iDirection, undo))) return hr;
        if (!axis1 && FAILED(hr = CreateAxis(3, iDirection, undo))) return hr;
    } else {
        if (axis1 && FAILED(hr = RemoveAxis(3, axis1, taken))) return hr;
        if (axis2 && FAILED(hr = RemoveAxis(2, axis2, taken))) return hr;
    }
    return Stood(SetFeature(this, kDirection, iDirection), undo, taken);
}

HRESULT Ext::GetAxis(int iIndex, KVRISpecObject_var& oAxis)
{
    if (iIndex < 1 || iIndex > 3) return E_FAIL;
    oAxis = nullptr;
    const Writable axes = WritableOf(this, kAxes);
    if (!axes) return E_FAIL;
    oAxis = axes.set->GetSpecObject(axes.key, 4 - iIndex);
    return S_OK;
}

HRESULT Ext::GetComputedCenter(KVRISpecObject_var& oCenter)
{
    oCenter = nullptr;
    if (!Query<KVRIWFXCircle>(Feature(this))) return E_FAIL;
    return GetFeature(this, kComputedCenter, oCenter, EFailWithoutAccess());
}

// --- the owned features ---

// A made feature is announced once its place holds it; `undo` deletes it again.
HRESULT Ext::CreateAxis(int position, const KVRIWFXDirection_var& direction, Undo& undo)
{
    const KVRISpecObject_var circle(Feature(this));
    const KVRIWFXFactory_var factory = circle ? KVRWFXGetCurrentFactory(KVRBaseUnknown_var(circle)) : nullptr;
    if (!factory) return E_FAIL;
    const int kind = position == 2 ? 2 : position == 3 ? 1 : 3;
    const KVRISpecObject_var line = factory->CreateAxisLine(circle, kind, direction);
    if (!line) return E_FAIL;
    undo.Made(line);
    if (FAILED(StoreAt(this, kAxes, line, position))) return E_FAIL;
    KVRPylUtilitiesServices::SendIAppend(KVRBaseUnknown_var(circle), KVRBaseUnknown_var(line));
    return SUCCEEDED(SetActivity(line.get(), WFX_KEY(AxisLine, Element), 0)) ? S_OK : E_FAIL;
}

HRESULT Ext::CreateComputedCenter(Undo& undo)
{
    const KVRISpecObject_var circle(Feature(this));
    const KVRIWFXFactory_var factory = circle ? KVRWFXGetCurrentFactory(KVRBaseUnknown_var(circle)) : nullptr;
    if (!factory) return E_FAIL;
    const KVRISpecObject_var point = factory->CreatePointCenter(circle);
    if (!point) return E_FAIL;
    undo.Made(point);
    if (FAILED(StoreAt(this, kComputedCenter, point, 0))) return E_FAIL;
    KVRISpecObject_var typeObject;
    GetFeature(point.get(), WFX_KEY(Point, TypeObject), typeObject);
    if (!typeObject) return E_FAIL;
    KVRPylUtilitiesServices::SendIAppend(KVRBaseUnknown_var(circle), KVRBaseUnknown_var(point));
    return SUCCEEDED(SetActivity(typeObject.get(), WFX_KEY(PointCenter, Curve), 0)) ? S_OK : E_FAIL;
}

HRESULT Ext::RemoveAxis(int position, const KVRISpecObject_var& axis, std::vector<KVRISpecObject_var>& taken)
{
    const HRESULT removed = position == 0 ? RemoveAll(this, kAxes) : RemoveAt(this, kAxes, position);
    if (SUCCEEDED(removed) && axis) taken.push_back(axis);
    return removed;
}

HRESULT Ext::RemoveComputedCenter(const KVRISpecObject_var& center, std::vector<KVRISpecObject_var>& taken)
{
    const HRESULT removed = RemoveAll(this, kComputedCenter);
    if (SUCCEEDED(removed) && center) taken.push_back(center);
    return removed;
}

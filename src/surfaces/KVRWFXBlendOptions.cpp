// The blend's options: the coupling mode with the spine and the couplings it switches, the boolean
// operation, and the two smoothing parameters made on the first value set.
#include "KVRIWFXCoupling.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylMultiSection.h"
#include "KVRWFXBlendExt.h"

using namespace KVRPylAttr;
using Ext = KVRWFXBlendExt;

namespace {
const Key kCoupling = WFX_KEY(Blend, Coupling);
const Key kSpine = WFX_KEY(Blend, Spine);
const Key kCouplings = WFX_KEY(Blend, LimitCouplingPoints);
const Key kBooleanOperation = WFX_KEY(Blend, BooleanOperation);
const Key kAngle = WFX_KEY(Blend, WFXSmoothAngleThreshold);
const Key kAngleActivity = WFX_KEY(Blend, WFXSmoothAngleThresholdActivity);
const Key kDeviation = WFX_KEY(Blend, WFXSmoothDeviation);
const Key kDeviationActivity = WFX_KEY(Blend, WFXSmoothDeviationActivity);

// Mode 5 follows the spine and drops the couplings; mode 6 drops both.
constexpr int kSpineMode = 5, kNoCouplingMode = 6;
// Both smoothing literals carry this name, whatever attribute holds them.
constexpr const char* kSmoothingLiteralName = "Distance";

// Every coupling, through the blend's own coupling interface, last position first; the list is
// saved in `undo` first, and the first refusal returned.
HRESULT RemoveCouplings(const Ext* ext, Undo& undo)
{
    const KVRIWFXCoupling_var couplings = Query<KVRIWFXCoupling>(ext);
    if (!couplings) return S_OK;
    int count = 0;
    couplings->GetCouplingCount(count);
    undo.Save(ext, kCouplings, Held::Features);
    for (int c = count; c >= 1; --c)
        if (const HRESULT hr = couplings->RemoveCoupling(c); FAILED(hr)) return hr;
    return S_OK;
}

// 0.0 first; then the value in its stored unit of the parameter the class's own getter gives.
HRESULT StoredValue(Ext* ext, HRESULT (Ext::*getParameter)(KVRIKpvParm_var&), double& out)
{
    out = 0.0;
    KVRIKpvParm_var parameter;
    if (FAILED((ext->*getParameter)(parameter))) return E_FAIL;
    if (const KVRIParmAsStored_var stored = Query<KVRIParmAsStored>(parameter.get()))
        out = stored->GetStoredValue();
    return S_OK;
}
} // namespace

// The mode, the spine it drops and the couplings it drops change together or not at all.
HRESULT Ext::SetCouplingMode(int iMode)
{
    const Frame frame(this);
    if (!frame.access || !kCoupling.Resolve(frame.access.get())) return E_FAIL;
    Undo undo;
    undo.Save(this, kCoupling, Held::Integer);
    const HRESULT written = SetInteger(frame, kCoupling, iMode, WritesAlways());
    if (FAILED(written)) return written;
    HRESULT hr = S_OK;
    if (iMode != kSpineMode) {
        undo.Save(this, kSpine, Held::Feature);
        if (hr = SetFeature(this, kSpine, KVRISpecObject_var()); FAILED(hr)) return hr;
    }
    if (iMode == kSpineMode || iMode == kNoCouplingMode)
        if (const HRESULT removed = RemoveCouplings(this, undo); FAILED(removed)) return removed;
    return undo.Kept(hr);
}
HRESULT Ext::GetCouplingMode(int& o)
{
    return GetInteger(this, kCoupling, o, DefaultsTo(1) | EFailWithoutAccess() | NullKeyFails());
}

HRESULT Ext::SetSpine(const KVRISpecObject_var& iSpine)
{
    if (!iSpine) return E_FAIL;
    Undo undo;
    undo.Save(this, kSpine, Held::Feature);
    const HRESULT hr = SetFeature(this, kSpine, iSpine);
    if (FAILED(hr)) return hr;
    // A spine whose mode cannot follow is not kept.
    return undo.Kept(SetCouplingMode(kSpineMode));
}
HRESULT Ext::GetSpine(KVRISpecObject_var& o) { return GetFeature(this, kSpine, o); }

HRESULT Ext::SetBooleanOperation(int i)
{
    if (i != 2 && i != 3) return E_FAIL;
    return SetInteger(this, kBooleanOperation, i, WritesAlways() | NullKeyFails());
}
HRESULT Ext::GetBooleanOperation(int& o)
{
    return KVRPylMultiSection::GetBooleanOperation(this, kBooleanOperation, o);
}

HRESULT Ext::GetSmoothDeviationActivity(KVRBoolean& o) { return GetBoolean(this, kDeviationActivity, o); }
HRESULT Ext::SetSmoothDeviationActivity(KVRBoolean i) { return SetBoolean(this, kDeviationActivity, i); }
HRESULT Ext::GetSmoothDeviation(KVRIKpvParm_var& o) { return GetFeatureInFrame(this, kDeviation, o); }
HRESULT Ext::GetSmoothDeviationValue(double& o) { return StoredValue(this, &Ext::GetSmoothDeviation, o); }
HRESULT Ext::SetSmoothDeviationValue(double i)
{
    return SetValue(this, &Ext::GetSmoothDeviation, &Ext::SetSmoothDeviation, i, ValueWrite::StoredUnits,
                    LiteralKind::Length, kSmoothingLiteralName);
}
HRESULT Ext::SetSmoothDeviation(KVRIKpvParm_var i) { return SetParameter(this, kDeviation, i); }

HRESULT Ext::GetSmoothAngleThresholdActivity(KVRBoolean& o) { return GetBoolean(this, kAngleActivity, o); }
HRESULT Ext::SetSmoothAngleThresholdActivity(KVRBoolean i) { return SetBoolean(this, kAngleActivity, i); }
HRESULT Ext::GetSmoothAngleThreshold(KVRIKpvParm_var& o) { return GetFeatureInFrame(this, kAngle, o); }
HRESULT Ext::GetSmoothAngleValue(double& o) { return StoredValue(this, &Ext::GetSmoothAngleThreshold, o); }
HRESULT Ext::SetSmoothAngleValue(double i)
{
    return SetValue(this, &Ext::GetSmoothAngleThreshold, &Ext::SetSmoothAngleThreshold, i,
                    ValueWrite::StoredUnits, LiteralKind::Angle, kSmoothingLiteralName);
}
HRESULT Ext::SetSmoothAngleThreshold(KVRIKpvParm_var i) { return SetParameter(this, kAngle, i); }

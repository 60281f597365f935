/*
 * Keeps a projection's inputs and options as attributes and enforces the few rules that link them.
 * The normal flag and the smoothing type mark another attribute active after their own write has
 * succeeded. The solution type and the extrapolation mode guard each other: SetSolutionType goes
 * through SetExtrapolateMode, which in turn reads the solution type still stored. The remaining
 * methods each serve a single key.
 */
#include "KVRWFXProjectExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXProjectExt, KVRIWFXProject, TypeOfClass_CodeExtension,
                        KVRIWFXProject::MetaObject(), "WFXProject")
KVRPYL_BOA_CREATOR(KVRIWFXProject, KVRWFXProjectExt)

using namespace KVRPylAttr;
using Ext = KVRWFXProjectExt;

namespace {
const Key kToProject = WFX_KEY(Project, ToProject);
const Key kSupport = WFX_KEY(Project, Support);
const Key kDirection = WFX_KEY(Project, Direction);
const Key kNormal = WFX_KEY(Project, Normal);
const Key kSolutionType = WFX_KEY(Project, SolutionType);
const Key kExtrapolateMode = WFX_KEY(Project, ExtrapolateMode);
const Key kTMSmoothingType = WFX_KEY(Project, TMSmoothingType);
const Key kTMDeviation = WFX_KEY(Project, TMDeviation);
const Key kTM3DSmoothing = WFX_KEY(Project, TM3DSmoothing);

// The solution type that takes no extrapolation.
constexpr int kResetsExtrapolation = 1;
} // namespace

HRESULT Ext::GetToProject(KVRISpecObject_var& o) { return GetFeature(this, kToProject, o); }
HRESULT Ext::SetToProject(KVRISpecObject_var i) { return SetFeature(this, kToProject, i); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection, o); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::GetNormal(unsigned char& o) { return GetBoolean(this, kNormal, o, Keeps()); }

// Written every time; along a direction again, the stored direction counts as active.
HRESULT Ext::SetNormal(unsigned char i)
{
    // A refused flag returns here, before the direction's activity is touched.
    if (const HRESULT hr = SetBoolean(this, kNormal, i, WritesAlways()); FAILED(hr)) return hr;
    if (!i) {
        const Frame frame(this);
        // Without an access the key stays null and the marking is skipped, as it is for a
        // direction without a value; the setter still answers S_OK.
        KVRISpecAttrKey* k = frame.access ? kDirection.Resolve(frame.access.get()) : nullptr;
        if (k && frame.access->IsValuated(k)) frame.access->SetAttrActivity(k, 1);
    }
    return S_OK;
}

HRESULT Ext::GetSolutionType(int& o) { return GetInteger(this, kSolutionType, o); }
// The solution type that takes no extrapolation resets it first: a reset the store refuses keeps the
// type, and a type it refuses puts the extrapolation mode back.
HRESULT Ext::SetSolutionType(int i)
{
    Undo undo;
    if (i == kResetsExtrapolation) {
        // Saved before the reset, so that the old mode is there to go back to if the type is
        // refused.
        undo.Save(this, kExtrapolateMode, Held::Integer);
        // SetExtrapolateMode takes a non-const reference, so the zero needs a variable of its own.
        int none = 0;
        // Zero passes the guard in SetExtrapolateMode whatever solution type is stored, so the
        // reset also works when moving from type 2 to type 1.
        if (const HRESULT hr = SetExtrapolateMode(none); FAILED(hr)) return hr;
    }
    return undo.Kept(SetInteger(this, kSolutionType, i));
}

// The deviation comes into force with a smoothing type that stood.
HRESULT Ext::SetTMSmoothingType(int i)
{
    const HRESULT hr = SetInteger(this, kTMSmoothingType, i);
    if (FAILED(hr)) return hr;
    // Type 0 leaves the deviation's activity as it is. The result returned is that of the type's
    // write, not of the activation.
    if (i != 0) ActivateValued(this, {kTMDeviation});
    return hr;
}
HRESULT Ext::GetTMSmoothingType(int& o) { return GetInteger(this, kTMSmoothingType, o); }
HRESULT Ext::SetTMDeviationValue(double i)
{
    return StoreValue(this, kTMDeviation, i, StoredMagnitude::Length);
}
HRESULT Ext::SetTMDeviation(KVRIKpvParm_var& i) { return SetParameter(this, kTMDeviation, i); }
HRESULT Ext::GetTMDeviationValue(double& o) { return GetValue(this, kTMDeviation, o); }
HRESULT Ext::GetTMDeviation(KVRIKpvParm_var& o) { return GetParameter(this, kTMDeviation, o); }
HRESULT Ext::SetTM3DSmoothing(unsigned char i) { return SetBoolean(this, kTM3DSmoothing, i); }
HRESULT Ext::GetTM3DSmoothing(unsigned char& o) { return GetBoolean(this, kTM3DSmoothing, o); }
HRESULT Ext::GetExtrapolateMode(int& o) { return GetInteger(this, kExtrapolateMode, o, EFailUnlessRead()); }
HRESULT Ext::SetExtrapolateMode(int& i)
{
    int solution = 0;
    GetSolutionType(solution);
    // With solution type 2 stored, mode 1 gives E_FAIL and mode 0 is written; with type 0 both are
    // written.
    if (i != 0 && solution != 0) return E_FAIL;
    return SetInteger(this, kExtrapolateMode, i);
}

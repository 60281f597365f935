#include "KVRWFXCurveCstExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCurveCstExt, KVRIWFXCurveCst, TypeOfClass_CodeExtension,
                        KVRIWFXCurveCst::MetaObject(), "WFXCurvePt")
KVRPYL_BOA_CREATOR(KVRIWFXCurveCst, KVRWFXCurveCstExt)

using namespace KVRPylAttr;
using Ext = KVRWFXCurveCstExt;

namespace {
const Key kPt = WFX_KEY(CurvePt, Pt);
const Key kTgtDir = WFX_KEY(CurvePt, TgtDir);
const Key kInvertDirection = WFX_KEY(CurvePt, InvertDirection);
const Key kTgtNorme = WFX_KEY(CurvePt, TgtNorme);
const Key kRadiusDir = WFX_KEY(CurvePt, RadiusDir);
const Key kRadiusVal = WFX_KEY(CurvePt, RadiusVal);

constexpr int kInverted = -1;
constexpr int kAsGiven = 1;
} // namespace

HRESULT Ext::GetPt(KVRISpecObject_var& o) { return GetFeature(this, kPt, o, Keeps()); }
HRESULT Ext::SetPt(KVRISpecObject_var i) { return SetFeature(this, kPt, i); }
HRESULT Ext::GetTgtDir(KVRIWFXDirection_var& o) { return GetFeature(this, kTgtDir, o); }

// A new tangent is never inverted, whatever the flag said before: a flag that cannot be reset
// keeps the old tangent, and a tangent the store refuses puts the flag back.
HRESULT Ext::SetTgtDir(KVRIWFXDirection_var i)
{
    Undo undo;
    undo.Save(this, kInvertDirection, Held::Integer);
    if (const HRESULT hr = SetInteger(this, kInvertDirection, kAsGiven); FAILED(hr)) return hr;
    return undo.Kept(SetFeature(this, kTgtDir, i));
}

// The caller's components stay as they are when there is no tangent direction to read.
HRESULT Ext::GetTangentComponents(double& oX, double& oY, double& oZ)
{
    // A direction whose query or own reads raise gives no components; its error stays here.
    KVRIWFXDirection_var direction;
    GetFeatureInFrame(this, kTgtDir, direction);
    if (!direction) return S_OK;
    if (!KVRRunInFrame([&] { direction->GetComponents(oX, oY, oZ); })) return E_FAIL;
    int invert = kAsGiven;
    GetInteger(this, kInvertDirection, invert, Keeps());
    if (invert == kInverted) {
        oX = -oX;
        oY = -oY;
        oZ = -oZ;
    }
    return S_OK;
}

HRESULT Ext::GetTgtNorme(KVRIKpvParm_var& o) { return GetParameter(this, kTgtNorme, o, Keeps()); }
HRESULT Ext::SetTgtNorme(KVRIKpvParm_var i) { return SetParameter(this, kTgtNorme, i); }
HRESULT Ext::GetInvertDirection(int& o) { return GetInteger(this, kInvertDirection, o, Keeps()); }
HRESULT Ext::SetInvertDirection(int i) { return SetInteger(this, kInvertDirection, i); }

// Whatever is stored is negated; a flag never written counts as 1 and so becomes -1.
HRESULT Ext::InvertDirection()
{
    int invert = kAsGiven;
    GetInvertDirection(invert);
    // Negated in unsigned arithmetic, so the one int without an opposite stays as it is.
    return SetInteger(this, kInvertDirection, static_cast<int>(0u - static_cast<unsigned>(invert)));
}

HRESULT Ext::GetRadiusDir(KVRIWFXDirection_var& o) { return GetFeature(this, kRadiusDir, o); }
HRESULT Ext::SetRadiusDir(KVRIWFXDirection_var i) { return SetFeature(this, kRadiusDir, i); }
HRESULT Ext::GetRadiusVal(KVRIKpvParm_var& o) { return GetParameter(this, kRadiusVal, o, Keeps()); }
HRESULT Ext::SetRadiusVal(KVRIKpvParm_var i) { return SetParameter(this, kRadiusVal, i); }

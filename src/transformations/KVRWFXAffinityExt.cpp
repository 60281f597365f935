#include "KVRWFXAffinityExt.h"

#include "KVRMathConstants.h"
#include "KVRPlane.h"
#include "KVRPoint.h"
#include "KVRPylAttr.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylTransfoBodies.h"
#include "KVRPylNormalised.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRWFXGeoServices.h"

#include <cmath>

KVRPYL_DEFINE_EXTENSION(KVRWFXAffinityExt, KVRIWFXAffinity, TypeOfClass_CodeExtension,
                        KVRIWFXAffinity::MetaObject(), "WFXAffinity")
KVRPYL_BOA_CREATOR(KVRIWFXAffinity, KVRWFXAffinityExt)

using namespace KVRPylAttr;
using Ext = KVRWFXAffinityExt;

namespace {
const Key kRatio = WFX_KEY(Affinity, Ratio);

// The plane geometry of a plane input, or null.
KVRPlane_var GeometricPlane(const KVRISpecObject_var& input)
{
    if (!input) return {};
    const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(input);
    return body ? KVRPlane_var(KVRWFXGetGeoFromBody(body, 2)) : KVRPlane_var();
}
} // namespace

HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }

// The three ratio parameters sit at list positions 1 to 3; each is read through a fresh access.
HRESULT Ext::GetRatios(KVRIKpvParm_var& oX, KVRIKpvParm_var& oY, KVRIKpvParm_var& oZ)
{
    KVRIKpvParm_var* out[] = {&oX, &oY, &oZ};
    for (int i = 1; i <= 3; ++i) {
        KVRISpecAttrKey* key = nullptr;
        {
            const KVRISpecAttrAccess_var access = Access(this);
            if (!access) return E_FAIL;
            key = kRatio.Resolve(access.get());
        }
        const KVRISpecAttrSet_var set = AttrSet(this);
        if (!set) return E_FAIL;
        *out[i - 1] = KVRIKpvParm_var(set->GetSpecObject(key, i));
    }
    return S_OK;
}

HRESULT Ext::GetRatioValues(double& oX, double& oY, double& oZ)
{
    KVRIKpvParm_var parms[3];
    GetRatios(parms[0], parms[1], parms[2]);
    double* out[] = {&oX, &oY, &oZ};
    if (!parms[0] || !parms[1] || !parms[2]) {
        oX = oY = oZ = 1.0;
        return S_OK;
    }
    for (int i = 0; i < 3; ++i)
        if (const KVRIParmValue_var value = parms[i]->GetValueObject()) *out[i] = value->ToReal();
    return S_OK;
}

namespace {
// The three ratios replace the list whole: emptied, then written at positions 1 to 3. A write the
// store refuses puts the former ratios back and takes away the parameters made for the new ones.
template <class Write> HRESULT WriteRatios(const Ext* ext, Write write)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = kRatio.Resolve(access.get());
    const KVRISpecAttrSet_var set = AttrSet(ext);
    if (!key || !set) return E_FAIL;
    Undo undo;
    undo.Save(ext, kRatio, Held::Features);
    if (const HRESULT hr = set->ClearValue(key); FAILED(hr)) return hr;
    for (int i = 1; i <= 3; ++i)
        if (const HRESULT hr = write(set.get(), key, i, undo); FAILED(hr)) return hr;
    undo.Keep();
    return S_OK;
}
} // namespace

HRESULT Ext::SetRatioValues(double iX, double iY, double iZ)
{
    const double values[] = {iX, iY, iZ};
    return WriteRatios(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int i, Undo& undo) {
        const HRESULT hr = set->SetRealValue(key, values[i - 1], i, "");
        // Each ratio is a new parameter, the list having been emptied.
        if (SUCCEEDED(hr)) undo.Made(set->GetSpecObject(key, i));
        return hr;
    });
}

HRESULT Ext::SetRatios(KVRIKpvParm_var iX, KVRIKpvParm_var iY, KVRIKpvParm_var iZ)
{
    const KVRIKpvParm_var* ratios[] = {&iX, &iY, &iZ};
    return WriteRatios(this, [&](KVRISpecAttrSet* set, KVRISpecAttrKey* key, int i, Undo&) {
        return set->SetSpecObject(key, KVRISpecObject_var(*ratios[i - 1]), 0);
    });
}

HRESULT Ext::GetAxisOrigin(KVRISpecObject_var& o)
{
    return GetFeature(this, WFX_KEY(Affinity, AxisOrigin), o, Keeps());
}
HRESULT Ext::GetAxisPlane(KVRISpecObject_var& o)
{
    return GetFeature(this, WFX_KEY(Affinity, AxisPlane), o, Keeps());
}
HRESULT Ext::GetAxisFirstDirection(KVRISpecObject_var& o)
{
    return GetFeature(this, WFX_KEY(Affinity, AxisFirstDirection), o, Keeps());
}

// Right-handed, its third direction along the plane's normal, its first along the given direction
// projected into the plane, its origin at the given point; each missing input falls back to the
// absolute axis system's value.
HRESULT Ext::GetAffinityAxis(KVRMathAxis& oAxis)
{
    oAxis = KVRMathOIJK;
    KVRISpecObject_var origin, plane, direction;
    GetAxisOrigin(origin);
    GetAxisPlane(plane);
    GetAxisFirstDirection(direction);

    if (origin) {
        const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(origin);
        const KVRCell_var cell = body ? KVRPylUtilitiesBody::GetFirstCellFromBody(body, 0) : KVRCell_var();
        if (const KVRPoint_var point{cell ? KVRWFXGetGeoFromCellule(cell) : KVRGeometry_var()})
            oAxis.SetOrigin(point->ToMathPoint());
    }

    const KVRPlane_var geometricPlane = GeometricPlane(plane);
    KVRMathVector n(0.0, 0.0, 1.0);
    if (geometricPlane) n = geometricPlane->GetNormal();

    KVRMathVector d(1.0, 0.0, 0.0);
    if (direction) {
        KVRMathDirection given;
        const KVRBody_var body = KVRPylUtilitiesBody::GetFirstBody(direction);
        if (body && SUCCEEDED(KVRWFXGetMathDirectionFromBody(body, given))) d = given;
    }

    const KVRMathVector u = d - (n * d) * n;
    KVRMathVector first = KVRPylNormalised(u);
    KVRMathVector second = KVRPylNormalised(n ^ u);
    if (std::sqrt(u * u) == 0.0 && geometricPlane) {
        // The first direction lies along the normal: the plane's own directions take over.
        const KVRMathPlane mathPlane = geometricPlane->ToMathPlane();
        first = mathPlane.GetFirstDirection();
        second = mathPlane.GetSecondDirection();
    }
    oAxis.SetDirections(first, second, n);
    return S_OK;
}

HRESULT Ext::SetAxisOrigin(KVRISpecObject_var i)
{
    return SetFeature(this, WFX_KEY(Affinity, AxisOrigin), i);
}
HRESULT Ext::SetAxisPlane(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Affinity, AxisPlane), i); }
HRESULT Ext::SetAxisFirstDirection(KVRISpecObject_var i)
{
    return SetFeature(this, WFX_KEY(Affinity, AxisFirstDirection), i);
}
HRESULT Ext::GetCreationMode(unsigned char& o) { return KVRPylTransfo::GetCreationMode(this, o); }
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }

/*
 * Keeps a sphere's center, axis, radius, four angles and limitation mode as attributes, each
 * reached through its own key. The four angles share one macro, so a change to it changes them
 * all. The limitation mode is guarded on both sides: SetLimits refuses values outside the two
 * modes, and GetLimits still narrows what it finds, which covers a value stored by other means.
 */
#include "KVRWFXSphereExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSphereExt, KVRIWFXSphere, TypeOfClass_CodeExtension,
                        KVRIWFXSphere::MetaObject(), "WFXSphere")
KVRPYL_BOA_CREATOR(KVRIWFXSphere, KVRWFXSphereExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSphereExt;

namespace {
const Key kCenter = WFX_KEY(Sphere, Center);
const Key kAxis = WFX_KEY(Sphere, Axis);
const Key kRadius = WFX_KEY(Sphere, Radius);
const Key kAngle1 = WFX_KEY(Sphere, Angle1);
const Key kAngle2 = WFX_KEY(Sphere, Angle2);
const Key kAngle3 = WFX_KEY(Sphere, Angle3);
const Key kAngle4 = WFX_KEY(Sphere, Angle4);
const Key kLimits = WFX_KEY(Sphere, Limits);

constexpr int kLimited = 1;
} // namespace

HRESULT Ext::GetCenter(KVRISpecObject_var& o) { return GetFeature(this, kCenter, o); }
HRESULT Ext::GetAxis(KVRISpecObject_var& o) { return GetFeature(this, kAxis, o); }
HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return GetParameter(this, kRadius, o); }

// The angles' values go through the length store, as the lengths of the other limit surfaces.
#define KVRWFX_SPHERE_ANGLE(N)                                                                               \
    HRESULT Ext::GetAngle##N(KVRIKpvParm_var& o) { return GetParameter(this, kAngle##N, o); }                \
    HRESULT Ext::GetAngle##N##Value(double& o) { return GetValue(this, kAngle##N, o); }                      \
    HRESULT Ext::SetAngle##N(KVRIKpvParm_var i) { return SetParameter(this, kAngle##N, i); }                 \
    HRESULT Ext::SetAngle##N##Value(double i)                                                                \
    {                                                                                                        \
        return StoreValue(this, kAngle##N, i, StoredMagnitude::Length);                                      \
    }
// The number is pasted into the method names and the key name alike, so 1 defines GetAngle1,
// GetAngle1Value, SetAngle1 and SetAngle1Value over kAngle1.
KVRWFX_SPHERE_ANGLE(1)
KVRWFX_SPHERE_ANGLE(2)
KVRWFX_SPHERE_ANGLE(3)
KVRWFX_SPHERE_ANGLE(4)
#undef KVRWFX_SPHERE_ANGLE

HRESULT Ext::SetCenter(KVRISpecObject_var i) { return SetFeature(this, kCenter, i); }
HRESULT Ext::SetAxis(KVRISpecObject_var i) { return SetFeature(this, kAxis, i); }
HRESULT Ext::SetRadius(KVRIKpvParm_var i) { return SetParameter(this, kRadius, i); }

// Any stored value but 1 reads as 0.
HRESULT Ext::GetLimits(int& o)
{
    // The result of the read is not looked at: if nothing fills the variable it stays 0, and the
    // caller gets 0 with S_OK. A stored 1 gives 1, a stored 3 gives 0.
    int stored = 0;
    GetInteger(this, kLimits, stored);
    o = stored == kLimited ? kLimited : 0;
    return S_OK;
}
// Only the two modes are stored, so the attribute never holds a value GetLimits would misread.
HRESULT Ext::SetLimits(int i)
{
    // Tested before the write, so a refused mode such as 2 or -1 leaves the stored one as it was.
    if (i != 0 && i != kLimited) return E_FAIL;
    return SetInteger(this, kLimits, i);
}

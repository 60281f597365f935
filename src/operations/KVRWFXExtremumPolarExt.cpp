/*
 * Reads and writes the attributes of a polar extremum through the shared attribute helpers, and
 * keeps no state of its own. Each accessor passes this object and one of the keys below to a
 * helper, whose result it returns unchanged. Radius and angle have no setter here, and their value
 * getters build on their parameter getters.
 */
#include "KVRWFXExtremumPolarExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrDirection.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXExtremumPolarExt, KVRIWFXExtremumPolar, TypeOfClass_CodeExtension,
                        KVRIWFXExtremumPolar::MetaObject(), "WFXExtremumPolar")
KVRPYL_BOA_CREATOR(KVRIWFXExtremumPolar, KVRWFXExtremumPolarExt)

using namespace KVRPylAttr;
using Ext = KVRWFXExtremumPolarExt;

namespace {
// A getter and its setter share one key, so both address the same attribute.
const Key kProfile = WFX_KEY(ExtremumPolar, Profile);
const Key kSupport = WFX_KEY(ExtremumPolar, Support);
const Key kDirection = WFX_KEY(ExtremumPolar, Direction);
const Key kAxisOrigin = WFX_KEY(ExtremumPolar, AxisOrigin);
const Key kType = WFX_KEY(ExtremumPolar, ExtremumType);
const Key kRadius = WFX_KEY(ExtremumPolar, Radius);
const Key kAngle = WFX_KEY(ExtremumPolar, Angle);
} // namespace

HRESULT Ext::GetProfile(KVRISpecObject_var& o) { return GetFeature(this, kProfile, o); }
HRESULT Ext::SetProfile(KVRISpecObject_var i) { return SetFeature(this, kProfile, i); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
// The qualification is needed: inside the member, the plain name would find this one-argument
// method and hide the helper.
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return KVRPylAttr::GetDirection(this, kDirection, o); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return KVRPylAttr::SetDirection(this, kDirection, i); }
HRESULT Ext::GetAxisOrigin(KVRISpecObject_var& o) { return GetFeature(this, kAxisOrigin, o); }
HRESULT Ext::SetAxisOrigin(KVRISpecObject_var i) { return SetFeature(this, kAxisOrigin, i); }

// A stored 65537 (0x10001) would read 1; values from 0 to 65535 come back unchanged.
HRESULT Ext::GetExtremumType(unsigned short& o) { return GetLow16(this, kType, o); }
// Compared with what is stored as an integer, the value widened without sign.
HRESULT Ext::SetExtremumType(unsigned short i) { return SetInteger(this, kType, static_cast<int>(i)); }

HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return GetFeatureInFrame(this, kRadius, o, EFailUnlessRead()); }
// The parameter is fetched through the getter passed here, so a change to GetRadius also affects
// this value.
HRESULT Ext::GetRadiusValue(double& o) { return GetStoredValue(this, &Ext::GetRadius, o); }
HRESULT Ext::GetAngle(KVRIKpvParm_var& o) { return GetFeatureInFrame(this, kAngle, o, EFailUnlessRead()); }
HRESULT Ext::GetAngleValue(double& o) { return GetStoredValue(this, &Ext::GetAngle, o); }

/*
 * Reads and writes the attributes of a spiral feature one at a time. Each method makes a single
 * accessor call with the extension itself and one key, and returns that call's result, so no state
 * is held here and no order of calls is imposed. A dimension has two views under one key: the
 * parameter handle and its number as a double. The getters differ mainly in the mark they pass,
 * which settles what the caller sees when nothing can be read.
 */
#include "KVRWFXSpiralExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSpiralExt, KVRIWFXSpiral, TypeOfClass_CodeExtension,
                        KVRIWFXSpiral::MetaObject(), "WFXSpiral")
KVRPYL_BOA_CREATOR(KVRIWFXSpiral, KVRWFXSpiralExt)

using namespace KVRPylAttr;
using Ext = KVRWFXSpiralExt;

namespace {
const Key kType = WFX_KEY(Spiral, Type);
const Key kSupport = WFX_KEY(Spiral, Support);
const Key kCenter = WFX_KEY(Spiral, Center);
const Key kDirection = WFX_KEY(Spiral, Direction);
const Key kInvertDirection = WFX_KEY(Spiral, InvertDirection);
const Key kOrientation = WFX_KEY(Spiral, Orientation);
const Key kRadius = WFX_KEY(Spiral, Radius);
const Key kEndingRadius = WFX_KEY(Spiral, EndingRadius);
const Key kAngle = WFX_KEY(Spiral, Angle);
const Key kPitch = WFX_KEY(Spiral, Pitch);
const Key kRevolutions = WFX_KEY(Spiral, Revolutions);

// Passed by the parameter getters, so a missing parameter comes back as a failure and not as a
// success with an unusable handle.
constexpr Marks kMustRead = EFailUnlessRead();
// The values of the radii, the angle and the pitch read 0.0 when nothing can be read; that of the
// revolutions keeps the caller's.
constexpr Marks kZeroFirst = DefaultsTo(0.0);
} // namespace

HRESULT Ext::GetType(int& o) { return GetInteger(this, kType, o); }
HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::GetCenter(KVRISpecObject_var& o) { return GetFeature(this, kCenter, o); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection, o); }
// With Keeps() in place of a default, the caller should initialise the byte before the call.
HRESULT Ext::GetInvertDirection(unsigned char& o) { return GetBoolean(this, kInvertDirection, o, Keeps()); }
HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return GetParameter(this, kRadius, o, kMustRead); }
// A result of 0.0 can mean a stored zero or nothing read, so the number alone does not show that a
// radius exists.
HRESULT Ext::GetRadiusValue(double& o) { return GetValue(this, kRadius, o, kZeroFirst); }
HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o, Keeps()); }
HRESULT Ext::GetAngle(KVRIKpvParm_var& o) { return GetParameter(this, kAngle, o, kMustRead); }
HRESULT Ext::GetAngleValue(double& o) { return GetValue(this, kAngle, o, kZeroFirst); }
HRESULT Ext::GetEndingRadius(KVRIKpvParm_var& o) { return GetParameter(this, kEndingRadius, o, kMustRead); }
HRESULT Ext::GetEndingRadiusValue(double& o) { return GetValue(this, kEndingRadius, o, kZeroFirst); }
HRESULT Ext::GetRevolutions(KVRIKpvParm_var& o) { return GetParameter(this, kRevolutions, o, kMustRead); }
HRESULT Ext::GetRevolutionsValue(double& o) { return GetValue(this, kRevolutions, o); }
HRESULT Ext::GetPitch(KVRIKpvParm_var& o) { return GetParameter(this, kPitch, o, kMustRead); }
HRESULT Ext::GetPitchValue(double& o) { return GetValue(this, kPitch, o, kZeroFirst); }

// Stores the type alone: radii, pitch, angle and revolutions stay as they are, and fitting them to
// the new type is left to the caller.
HRESULT Ext::SetType(int i) { return SetInteger(this, kType, i); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
// No ClearsOnNull() is passed, unlike the start point of the spine, so a null handle gets the
// accessor's unmarked treatment.
HRESULT Ext::SetCenter(KVRISpecObject_var i) { return SetFeature(this, kCenter, i); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::SetInvertDirection(unsigned char i) { return SetBoolean(this, kInvertDirection, i); }
HRESULT Ext::SetRadius(KVRIKpvParm_var i) { return SetParameter(this, kRadius, i); }
HRESULT Ext::SetRadiusValue(double i) { return StoreValue(this, kRadius, i, StoredMagnitude::Length); }
HRESULT Ext::SetRevolutions(KVRIKpvParm_var i) { return SetParameter(this, kRevolutions, i); }
HRESULT Ext::SetRevolutionsValue(double i)
{
    return StoreValue(this, kRevolutions, i, StoredMagnitude::Length);
}
HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }
HRESULT Ext::SetAngle(KVRIKpvParm_var i) { return SetParameter(this, kAngle, i); }
// The one value setter that passes StoredMagnitude::Angle; the others pass Length.
HRESULT Ext::SetAngleValue(double i) { return StoreValue(this, kAngle, i, StoredMagnitude::Angle); }
HRESULT Ext::SetEndingRadius(KVRIKpvParm_var i) { return SetParameter(this, kEndingRadius, i); }
HRESULT Ext::SetEndingRadiusValue(double i)
{
    return StoreValue(this, kEndingRadius, i, StoredMagnitude::Length);
}
HRESULT Ext::SetPitch(KVRIKpvParm_var i) { return SetParameter(this, kPitch, i); }
// Nothing is derived between dimensions here: SetPitchValue(2.0) writes under the pitch key and
// does not recompute the revolutions or the ending radius.
HRESULT Ext::SetPitchValue(double i) { return StoreValue(this, kPitch, i, StoredMagnitude::Length); }

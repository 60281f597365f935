/*
 * Keeps the inputs, angle, orientations and types of a reflect line as attributes, one key per
 * value. Both orientations share one encoding between the +1 and -1 seen by callers and the stored
 * boolean. Inverting goes through the interface's own getter and setter, so it never deals with
 * the stored form itself. No setter here writes a second attribute, so calls can come in any
 * order.
 */
#include "KVRWFXReflectLineExt.h"

#include "KVRPylAttr.h"
#include "KVRPylAttrInvert.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXReflectLineExt, KVRIWFXReflectLine, TypeOfClass_CodeExtension,
                        KVRIWFXReflectLine::MetaObject(), "WFXReflectLine")
KVRPYL_BOA_CREATOR(KVRIWFXReflectLine, KVRWFXReflectLineExt)

using namespace KVRPylAttr;
using Ext = KVRWFXReflectLineExt;

namespace {
const Key kSupport = WFX_KEY(ReflectLine, Support);
const Key kOrigin = WFX_KEY(ReflectLine, Origin);
const Key kDirection = WFX_KEY(ReflectLine, Direction);
const Key kAngle = WFX_KEY(ReflectLine, Angle);
const Key kOrientationSupport = WFX_KEY(ReflectLine, OrientationSupport);
const Key kOrientationDirection = WFX_KEY(ReflectLine, OrientationDirection);
const Key kSolutionType = WFX_KEY(ReflectLine, SolutionType);
const Key kReflectLineType = WFX_KEY(ReflectLine, ReflectLineType);

// TRUE is +1 and an unvalued orientation reads +1; only -1 stores FALSE.
constexpr OrientationEncoding kOrientation{TRUE, 1, -1};
} // namespace

HRESULT Ext::GetSupport(KVRISpecObject_var& o) { return GetFeature(this, kSupport, o); }
HRESULT Ext::SetSupport(KVRISpecObject_var i) { return SetFeature(this, kSupport, i); }
HRESULT Ext::GetOrigin(KVRISpecObject_var& o) { return GetFeature(this, kOrigin, o); }
HRESULT Ext::SetOrigin(KVRISpecObject_var i) { return SetFeature(this, kOrigin, i); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o) { return GetFeature(this, kDirection, o); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
// Reads the attribute that SetAngleValue fills through the length store, so a change to how one
// treats the number has to be matched in the other.
HRESULT Ext::GetAngleValue(double& o) { return GetValue(this, kAngle, o); }
HRESULT Ext::GetAngle(KVRIKpvParm_var& o) { return GetParameter(this, kAngle, o); }
// Stored reflect lines hold a length literal for their angle; the length store keeps it so.
HRESULT Ext::SetAngleValue(double i) { return StoreValue(this, kAngle, i, StoredMagnitude::Length); }
HRESULT Ext::SetAngle(KVRIKpvParm_var i) { return SetParameter(this, kAngle, i); }

HRESULT Ext::GetOrientationSupport(int& o)
{
    // An orientation that was never set reads +1 here, so a caller cannot tell it from a stored
    // TRUE.
    return GetOrientation(this, kOrientationSupport, kOrientation, o);
}
HRESULT Ext::SetOrientationSupport(int i)
{
    // Values other than +1 and -1 are not kept: 0 is stored as TRUE and reads back as +1.
    return SetOrientation(this, kOrientationSupport, kOrientation, i);
}
HRESULT Ext::GetOrientationDirection(int& o)
{
    return GetOrientation(this, kOrientationDirection, kOrientation, o);
}
HRESULT Ext::SetOrientationDirection(int i)
{
    return SetOrientation(this, kOrientationDirection, kOrientation, i);
}
HRESULT Ext::InvertOrientationSupport()
{
    // Handed the accessors instead of the key, so the encoding stays in the getter and setter. A
    // stored TRUE reads +1, is set as -1 and ends as FALSE; an orientation without a value also
    // reads +1 and so ends as FALSE.
    return InvertOrientation<KVRIWFXReflectLine>(this, &KVRIWFXReflectLine::GetOrientationSupport,
                                                 &KVRIWFXReflectLine::SetOrientationSupport);
}
HRESULT Ext::InvertOrientationDirection()
{
    return InvertOrientation<KVRIWFXReflectLine>(this, &KVRIWFXReflectLine::GetOrientationDirection,
                                                 &KVRIWFXReflectLine::SetOrientationDirection);
}

HRESULT Ext::GetSolutionType(int& o) { return GetInteger(this, kSolutionType, o); }
// Stored as given: this method checks no range and clears no input that the type may not use.
HRESULT Ext::SetSolutionType(int i) { return SetInteger(this, kSolutionType, i); }
HRESULT Ext::GetReflectLineType(int& o) { return GetInteger(this, kReflectLineType, o); }
HRESULT Ext::SetReflectLineType(int i) { return SetInteger(this, kReflectLineType, i); }

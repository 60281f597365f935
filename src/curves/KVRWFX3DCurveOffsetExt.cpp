/*
 * Backs the curve, direction, offset, corner radius, corner tension and orientation of a 3D curve
 * offset with one attribute key apiece. A getter or setter hands this object, the key and the
 * caller's argument to a shared KVRPylAttr helper and returns that helper's HRESULT unchanged. The
 * class keeps no value of its own between calls, and no setter here names another property's key,
 * so this code asks for no order among the setters.
 */
#include "KVRWFX3DCurveOffsetExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFX3DCurveOffsetExt, KVRIWFX3DCurveOffset, TypeOfClass_CodeExtension,
                        KVRIWFX3DCurveOffset::MetaObject(), "WFX3DCurveOffset")
KVRPYL_BOA_CREATOR(KVRIWFX3DCurveOffset, KVRWFX3DCurveOffsetExt)

using namespace KVRPylAttr;
using Ext = KVRWFX3DCurveOffsetExt;

namespace {
const Key kCurve = WFX_KEY(3DCurveOffset, Curve);
const Key kDirection = WFX_KEY(3DCurveOffset, Direction);
const Key kOffset = WFX_KEY(3DCurveOffset, Offset);
const Key kCornerRadius = WFX_KEY(3DCurveOffset, CornerRadius);
const Key kCornerTension = WFX_KEY(3DCurveOffset, CornerTension);
const Key kOrientation = WFX_KEY(3DCurveOffset, Orientation);
} // namespace

// Passes no read option, so the curve is not under the must-be-there rule that EFailUnlessRead
// sets for the direction and the parameters.
HRESULT Ext::GetCurve(KVRISpecObject_var& o) { return GetFeature(this, kCurve, o); }
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o)
{
    return GetFeature(this, kDirection, o, EFailUnlessRead());
}
HRESULT Ext::GetOffset(KVRIKpvParm_var& o) { return GetParameter(this, kOffset, o, EFailUnlessRead()); }
HRESULT Ext::GetCornerRadius(KVRIKpvParm_var& o)
{
    return GetParameter(this, kCornerRadius, o, EFailUnlessRead());
}
HRESULT Ext::GetCornerTension(KVRIKpvParm_var& o)
{
    return GetParameter(this, kCornerTension, o, EFailUnlessRead());
}
HRESULT Ext::GetOrientation(unsigned char& o) { return GetBoolean(this, kOrientation, o); }
HRESULT Ext::SetCurve(KVRISpecObject_var i) { return SetFeature(this, kCurve, i); }
HRESULT Ext::SetDirection(KVRIWFXDirection_var i) { return SetFeature(this, kDirection, i); }
HRESULT Ext::SetOffset(KVRIKpvParm_var i) { return SetParameter(this, kOffset, i); }
HRESULT Ext::SetCornerRadius(KVRIKpvParm_var i) { return SetParameter(this, kCornerRadius, i); }
HRESULT Ext::SetCornerTension(KVRIKpvParm_var i) { return SetParameter(this, kCornerTension, i); }
HRESULT Ext::SetOrientation(unsigned char i) { return SetBoolean(this, kOrientation, i); }

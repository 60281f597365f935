/*
 * Gives access to the two ends of a connect curve, with a curve, point, orientation, continuity
 * and tension for each, and to the trim flag, base curve and connect type they share. Calls go
 * straight to the attribute helpers with one key each, and the helper's HRESULT is the answer.
 * Only the orientations are translated on the way, through one encoding used for both ends and
 * both directions of travel.
 */
#include "KVRWFXConnectExt.h"

#include "KVRPylAttr.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXConnectExt, KVRIWFXConnect, TypeOfClass_CodeExtension,
                        KVRIWFXConnect::MetaObject(), "WFXConnect")
KVRPYL_BOA_CREATOR(KVRIWFXConnect, KVRWFXConnectExt)

using namespace KVRPylAttr;
using Ext = KVRWFXConnectExt;

namespace {
const Key kCurve1 = WFX_KEY(Connect, Curve1);
const Key kCurve2 = WFX_KEY(Connect, Curve2);
const Key kPoint1 = WFX_KEY(Connect, Point1);
const Key kPoint2 = WFX_KEY(Connect, Point2);
const Key kOrientation1 = WFX_KEY(Connect, Orientation1);
const Key kOrientation2 = WFX_KEY(Connect, Orientation2);
const Key kContinuity1 = WFX_KEY(Connect, Continuity1);
const Key kContinuity2 = WFX_KEY(Connect, Continuity2);
const Key kTension1 = WFX_KEY(Connect, Tension1);
const Key kTension2 = WFX_KEY(Connect, Tension2);
const Key kTrim = WFX_KEY(Connect, Trim);
const Key kBaseCurve = WFX_KEY(Connect, BaseCurve);
const Key kConnectType = WFX_KEY(Connect, ConnectType);

// Reading and writing must share this table, or a stored orientation would come back with the
// wrong sign. Setting 1 stores FALSE and reads back 1; setting 0 or 5 stores TRUE and reads back
// -1. The corner's table gives the booleans the opposite meaning, so a raw flag cannot be carried
// from one feature to the other.
constexpr OrientationEncoding kOrientation{.plusOne = FALSE, .unvalued = -1, .exact = 1};
} // namespace

HRESULT Ext::GetCurve1(KVRISpecObject_var& o) { return GetFeature(this, kCurve1, o, Keeps()); }
HRESULT Ext::GetCurve2(KVRISpecObject_var& o) { return GetFeature(this, kCurve2, o, Keeps()); }
HRESULT Ext::GetPoint1(KVRISpecObject_var& o) { return GetFeature(this, kPoint1, o, Keeps()); }
HRESULT Ext::GetPoint2(KVRISpecObject_var& o) { return GetFeature(this, kPoint2, o, Keeps()); }
HRESULT Ext::GetOrientation1(int& o) { return GetOrientation(this, kOrientation1, kOrientation, o); }
HRESULT Ext::GetOrientation2(int& o) { return GetOrientation(this, kOrientation2, kOrientation, o); }
HRESULT Ext::GetContinuity1(int& o) { return GetInteger(this, kContinuity1, o); }
HRESULT Ext::GetContinuity2(int& o) { return GetInteger(this, kContinuity2, o); }
HRESULT Ext::GetTension1(KVRIKpvParm_var& o) { return GetParameter(this, kTension1, o); }
HRESULT Ext::GetTension2(KVRIKpvParm_var& o) { return GetParameter(this, kTension2, o); }
// The caller must initialise the flag before this call, since an unset trim leaves it untouched.
HRESULT Ext::GetTrim(unsigned char& o) { return GetBoolean(this, kTrim, o, Keeps()); }
HRESULT Ext::GetBaseCurve(KVRISpecObject_var& o) { return GetFeature(this, kBaseCurve, o, Keeps()); }
HRESULT Ext::GetConnectType(int& o) { return GetInteger(this, kConnectType, o); }
HRESULT Ext::SetCurve1(KVRISpecObject_var i) { return SetFeature(this, kCurve1, i); }
HRESULT Ext::SetCurve2(KVRISpecObject_var i) { return SetFeature(this, kCurve2, i); }
HRESULT Ext::SetPoint1(KVRISpecObject_var i) { return SetFeature(this, kPoint1, i); }
HRESULT Ext::SetPoint2(KVRISpecObject_var i) { return SetFeature(this, kPoint2, i); }
// A value other than 1 and -1 is accepted but does not survive the round trip, so callers should
// not compare what they read with what they passed.
HRESULT Ext::SetOrientation1(int i) { return SetOrientation(this, kOrientation1, kOrientation, i); }
HRESULT Ext::SetOrientation2(int i) { return SetOrientation(this, kOrientation2, kOrientation, i); }
HRESULT Ext::SetContinuity1(int i) { return SetInteger(this, kContinuity1, i); }
HRESULT Ext::SetContinuity2(int i) { return SetInteger(this, kContinuity2, i); }
HRESULT Ext::SetTension1(KVRIKpvParm_var i) { return SetParameter(this, kTension1, i); }
HRESULT Ext::SetTension2(KVRIKpvParm_var i) { return SetParameter(this, kTension2, i); }
HRESULT Ext::SetTrim(unsigned char i) { return SetBoolean(this, kTrim, i); }
HRESULT Ext::SetBaseCurve(KVRISpecObject_var i) { return SetFeature(this, kBaseCurve, i); }
// Changes the type alone; the base curve, points and tensions stay as stored, whatever the new
// type is.
HRESULT Ext::SetConnectType(int i) { return SetInteger(this, kConnectType, i); }

#include "KVRWFXRotateExt.h"

#include "KVRPylAttr.h"
#include "KVRPylTransfoBodies.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXRotateExt, KVRIWFXRotate, TypeOfClass_CodeExtension,
                        KVRIWFXRotate::MetaObject(), "WFXRotate")
KVRPYL_BOA_CREATOR(KVRIWFXRotate, KVRWFXRotateExt)

using namespace KVRPylAttr;
using Ext = KVRWFXRotateExt;

HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::GetAxis(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Axis), o); }
HRESULT Ext::GetAngle(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Rotate, Angle), o); }
HRESULT Ext::GetAngleValue(double& o) { return GetValue(this, WFX_KEY(Rotate, Angle), o); }
HRESULT Ext::GetCreationModeKind(int& o) { return KVRPylTransfo::GetCreationModeKind(this, o); }
HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }
HRESULT Ext::SetAxis(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Axis), i); }
HRESULT Ext::SetAngle(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Rotate, Angle), i); }
// Angles are stored in degrees, so an existing parameter takes the value through its stored-unit
// view. A new literal is named "Distance", as rotation features name their angle.
HRESULT Ext::SetAngleValue(double v)
{
    return SetValue(this, &Ext::GetAngle, &Ext::SetAngle, v, ValueWrite::StoredUnits, LiteralKind::Angle,
                    "Distance");
}
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }
HRESULT Ext::GetRotationType(int& o) { return GetInteger(this, WFX_KEY(Rotate, RotationType), o); }

// Choosing a definition set puts its inputs back in force: on every call, also when the type was
// already stored, each input of the chosen set that holds a value gets its activity flag set, in the
// set's order. Unvalued inputs and the other sets' inputs keep their flags, so switching back finds
// them as they were. A type outside 0..2 is stored as it comes and keeps only the axis in force.
HRESULT Ext::SetRotationType(int iType)
{
    // The plain integer setter fails only without attribute access; the pass uses the write's access.
    const Frame frame(this);
    if (FAILED(SetInteger(frame, WFX_KEY(Rotate, RotationType), iType))) return E_FAIL;
    switch (iType) {
    case 0:
        ActivateValued(frame, {WFX_KEY(Rotate, Axis), WFX_KEY(Rotate, Angle)});
        break;
    case 1:
        ActivateValued(frame, {WFX_KEY(Rotate, Axis), WFX_KEY(Rotate, Element1), WFX_KEY(Rotate, Element2)});
        break;
    case 2:
        ActivateValued(frame, {WFX_KEY(Rotate, Point1), WFX_KEY(Rotate, Point2), WFX_KEY(Rotate, Point3)});
        break;
    default:
        ActivateValued(frame, {WFX_KEY(Rotate, Axis)});
        break;
    }
    return S_OK;
}

HRESULT Ext::GetElement1(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Element1), o); }
HRESULT Ext::GetElement2(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Element2), o); }
HRESULT Ext::SetElement1(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Element1), i); }
HRESULT Ext::SetElement2(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Element2), i); }
HRESULT Ext::GetPoint1(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Point1), o); }
HRESULT Ext::GetPoint2(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Point2), o); }
HRESULT Ext::GetPoint3(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Rotate, Point3), o); }
HRESULT Ext::SetPoint1(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Point1), i); }
HRESULT Ext::SetPoint2(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Point2), i); }
HRESULT Ext::SetPoint3(KVRISpecObject_var i) { return SetFeature(this, WFX_KEY(Rotate, Point3), i); }
HRESULT Ext::GetOrientation1(unsigned char& o) { return GetBoolean(this, WFX_KEY(Rotate, Orientation1), o); }
HRESULT Ext::GetOrientation2(unsigned char& o) { return GetBoolean(this, WFX_KEY(Rotate, Orientation2), o); }
HRESULT Ext::SetOrientation1(unsigned char i) { return SetBoolean(this, WFX_KEY(Rotate, Orientation1), i); }
HRESULT Ext::SetOrientation2(unsigned char i) { return SetBoolean(this, WFX_KEY(Rotate, Orientation2), i); }

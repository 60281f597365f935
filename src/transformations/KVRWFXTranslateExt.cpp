/*
 * Stores and reads the inputs of a translation as keyed attributes of the feature, with one small
 * accessor per input and the work left to shared helpers. A distance or coordinate has two forms
 * over one key: the parameter object and its plain number. The element to transform and the
 * creation mode go through the helpers in KVRPylTransfo instead of a Translate key. SetType is the
 * one method with logic of its own, since a new mode also touches the activity flags of that
 * mode's inputs.
 */
#include "KVRWFXTranslateExt.h"

#include "KVRPylAttr.h"
#include "KVRPylTransfoBodies.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXTranslateExt, KVRIWFXTranslate, TypeOfClass_CodeExtension,
                        KVRIWFXTranslate::MetaObject(), "WFXTranslate")
KVRPYL_BOA_CREATOR(KVRIWFXTranslate, KVRWFXTranslateExt)

using namespace KVRPylAttr;
using VW = KVRPylAttr::ValueWrite;
using LK = KVRPylAttr::LiteralKind;
using Ext = KVRWFXTranslateExt;

HRESULT Ext::GetType(int& oType) { return GetInteger(this, WFX_KEY(Translate, Type), oType); }
HRESULT Ext::GetElemToTransfo(KVRISpecObject_var& o)
{
    return KVRPylTransfo::ForwardGetElemToTransfo(this, o);
}
HRESULT Ext::GetFirstPoint(KVRISpecObject_var& o)
{
    return GetFeature(this, WFX_KEY(Translate, FirstPoint), o);
}
HRESULT Ext::GetSecondPoint(KVRISpecObject_var& o)
{
    return GetFeature(this, WFX_KEY(Translate, SecondPoint), o);
}
HRESULT Ext::GetDirection(KVRIWFXDirection_var& o)
{
    return GetFeature(this, WFX_KEY(Translate, Direction), o);
}
HRESULT Ext::GetDistance(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Translate, Distance), o); }
HRESULT Ext::GetDistanceValue(double& o) { return GetValue(this, WFX_KEY(Translate, Distance), o); }
HRESULT Ext::GetCoordX(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Translate, CoordX), o); }
HRESULT Ext::GetCoordXValue(double& o) { return GetValue(this, WFX_KEY(Translate, CoordX), o); }
HRESULT Ext::GetCoordY(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Translate, CoordY), o); }
HRESULT Ext::GetCoordYValue(double& o) { return GetValue(this, WFX_KEY(Translate, CoordY), o); }
HRESULT Ext::GetCoordZ(KVRIKpvParm_var& o) { return GetParameter(this, WFX_KEY(Translate, CoordZ), o); }
HRESULT Ext::GetCoordZValue(double& o) { return GetValue(this, WFX_KEY(Translate, CoordZ), o); }
HRESULT Ext::GetCreationModeKind(int& o) { return KVRPylTransfo::GetCreationModeKind(this, o); }

// The mode switch keeps the inputs of the new mode in force: each one that holds a value gets its
// activity flag set; the other modes' flags stay as they are. No range test on the type.
HRESULT Ext::SetType(int iType)
{
    // The plain integer setter fails only without attribute access; the pass uses the write's access.
    const Frame frame(this);
    if (FAILED(SetInteger(frame, WFX_KEY(Translate, Type), iType))) return E_FAIL;
    // The type is already stored at this point, so an unknown code such as 7 takes the default
    // branch: it stays stored, no flag is touched and the caller still gets S_OK.
    switch (iType) {
    case 0:
        ActivateValued(frame, {WFX_KEY(Translate, Distance), WFX_KEY(Translate, Direction)});
        break;
    case 1:
        ActivateValued(frame, {WFX_KEY(Translate, FirstPoint), WFX_KEY(Translate, SecondPoint)});
        break;
    // The reference axis is an input of this mode too, but it is not in the list, so a switch to
    // mode 2 leaves its activity flag as it was.
    case 2:
        ActivateValued(frame,
                       {WFX_KEY(Translate, CoordX), WFX_KEY(Translate, CoordY), WFX_KEY(Translate, CoordZ)});
        break;
    default:
        break;
    }
    return S_OK;
}

HRESULT Ext::SetElemToTransfo(KVRISpecObject_var i) { return KVRPylTransfo::SetElemToTransfo(this, i); }
HRESULT Ext::SetFirstPoint(KVRISpecObject_var i)
{
    return SetFeature(this, WFX_KEY(Translate, FirstPoint), i);
}
HRESULT Ext::SetSecondPoint(KVRISpecObject_var i)
{
    return SetFeature(this, WFX_KEY(Translate, SecondPoint), i);
}
HRESULT Ext::SetDirection(KVRIWFXDirection_var i)
{
    return SetFeature(this, WFX_KEY(Translate, Direction), i);
}
HRESULT Ext::SetDistance(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Translate, Distance), i); }
// The number is written through the parameter accessors, so SetValue gets the getter and setter
// pair and not a key. The distance uses StoredUnits where the three coordinates use SetValue; the
// two write modes are not to be swapped when one of these lines is copied.
HRESULT Ext::SetDistanceValue(double v)
{
    return SetValue(this, &Ext::GetDistance, &Ext::SetDistance, v, VW::StoredUnits, LK::Length, "Length");
}
HRESULT Ext::SetCoordX(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Translate, CoordX), i); }
HRESULT Ext::SetCoordXValue(double v)
{
    return SetValue(this, &Ext::GetCoordX, &Ext::SetCoordX, v, VW::SetValue, LK::Coordinate, "X");
}
HRESULT Ext::SetCoordY(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Translate, CoordY), i); }
HRESULT Ext::SetCoordYValue(double v)
{
    return SetValue(this, &Ext::GetCoordY, &Ext::SetCoordY, v, VW::SetValue, LK::Coordinate, "Y");
}
HRESULT Ext::SetCoordZ(KVRIKpvParm_var i) { return SetParameter(this, WFX_KEY(Translate, CoordZ), i); }
HRESULT Ext::SetCoordZValue(double v)
{
    return SetValue(this, &Ext::GetCoordZ, &Ext::SetCoordZ, v, VW::SetValue, LK::Coordinate, "Z");
}
HRESULT Ext::SetCreationMode(unsigned char i) { return KVRPylTransfo::SetCreationMode(this, i); }
HRESULT Ext::GetRefAxis(KVRISpecObject_var& o) { return GetFeature(this, WFX_KEY(Translate, RefAxis), o); }
// The argument is a non-const reference, unlike in the other feature setters here, so callers have
// to pass a handle variable.
HRESULT Ext::SetRefAxis(KVRISpecObject_var& i) { return SetFeature(this, WFX_KEY(Translate, RefAxis), i); }

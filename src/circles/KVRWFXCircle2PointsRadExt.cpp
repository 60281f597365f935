#include "KVRWFXCircle2PointsRadExt.h"

#include "KVRPylCircleKind.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCircle2PointsRadExt, KVRIWFXCircle2PointsRad, TypeOfClass_CodeExtension,
                        KVRIWFXCircle2PointsRad::MetaObject(), "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXCircle2PointsRad, KVRWFXCircle2PointsRadExt)

namespace Kind = KVRPylCircleKind;
using Ext = KVRWFXCircle2PointsRadExt;

namespace {
const KVRPylAttr::Key kRadius = WFX_KEY(Circle2PointsRad, Radius);
const KVRPylAttr::Key kDiameterMode = WFX_KEY(Circle2PointsRad, DiameterMode);
const KVRPylAttr::Key kGeodesic = WFX_KEY(Circle2PointsRad, Geodesic);
const KVRPylAttr::Key kOrientation = WFX_KEY(Circle2PointsRad, Orientation);
} // namespace

HRESULT Ext::GetFirstPoint(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, FirstPoint), o);
}
HRESULT Ext::SetFirstPoint(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, FirstPoint), i);
}
HRESULT Ext::GetSecondPoint(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, SecondPoint), o);
}
HRESULT Ext::SetSecondPoint(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, SecondPoint), i);
}
HRESULT Ext::GetSupport(KVRISpecObject_var& o)
{
    return Kind::GetFeature(this, WFX_KEY(Circle2PointsRad, Support), o);
}
HRESULT Ext::SetSupport(KVRISpecObject_var i)
{
    return Kind::SetFeature(this, WFX_KEY(Circle2PointsRad, Support), i);
}
HRESULT Ext::SetGeodesicOn() { return Kind::SetBoolean(this, kGeodesic, TRUE); }
HRESULT Ext::SetGeodesicOff() { return Kind::SetBoolean(this, kGeodesic, FALSE); }
HRESULT Ext::GetGeodesic(unsigned char& o) { return Kind::GetBoolean(this, kGeodesic, o); }
HRESULT Ext::GetRadius(KVRIKpvParm_var& o) { return Kind::GetRadius(this, kRadius, o); }
HRESULT Ext::SetRadius(KVRIKpvParm_var i) { return Kind::SetRadius(this, kRadius, i); }
HRESULT Ext::GetDiameter(KVRIKpvParm_var& o) { return Kind::GetDiameter(this, kRadius, o); }
HRESULT Ext::SetDiameter(KVRIKpvParm_var i) { return Kind::SetDiameter(this, kRadius, i); }
HRESULT Ext::GetDiameterMode(unsigned char& o) { return Kind::GetBoolean(this, kDiameterMode, o); }
HRESULT Ext::SetDiameterMode(unsigned char i) { return Kind::SetDiameterMode(this, kDiameterMode, i); }
HRESULT Ext::GetOrientation(int& o) { return Kind::GetOrientation(this, kOrientation, o); }
HRESULT Ext::SetOrientation(int i) { return Kind::SetOrientation(this, kOrientation, i); }
HRESULT Ext::InvertOrientation() { return Kind::InvertOrientation(this, kOrientation); }

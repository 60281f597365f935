#pragma once
// The circle through two points with a size (kind 2 of "WFXCircle", type object
// "WFXCircle2PointsRad"): one size literal, a radius or a diameter after DiameterMode, on a support,
// and an orientation that picks one of the two circles the points and the size allow.

#include "KVRIWFXCircle2PointsRad.h"
#include "KVRPylExtension.h"

class KVRWFXCircle2PointsRadExt : public KVRIWFXCircle2PointsRad {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircle2PointsRadExt)
public:
    HRESULT GetFirstPoint(KVRISpecObject_var& oPoint) override;
    HRESULT SetFirstPoint(KVRISpecObject_var iPoint) override;
    HRESULT GetSecondPoint(KVRISpecObject_var& oPoint) override;
    HRESULT SetSecondPoint(KVRISpecObject_var iPoint) override;
    HRESULT GetSupport(KVRISpecObject_var& oSupport) override;
    HRESULT SetSupport(KVRISpecObject_var iSupport) override;
    HRESULT SetGeodesicOn() override;
    HRESULT SetGeodesicOff() override;
    HRESULT GetGeodesic(unsigned char& oGeodesic) override;
    HRESULT GetRadius(KVRIKpvParm_var& oRadius) override;
    HRESULT SetRadius(KVRIKpvParm_var iRadius) override;
    HRESULT GetDiameter(KVRIKpvParm_var& oDiameter) override;
    HRESULT SetDiameter(KVRIKpvParm_var iDiameter) override;
    HRESULT GetDiameterMode(unsigned char& oDiameterMode) override;
    HRESULT SetDiameterMode(unsigned char iDiameterMode) override;
    HRESULT GetOrientation(int& oOrientation) override;
    HRESULT SetOrientation(int iOrientation) override;
    HRESULT InvertOrientation() override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle2PointsRad, KVRWFXCircle2PointsRadExt)

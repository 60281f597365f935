#pragma once
// The circle by its centre and a point on it (kind 1 of "WFXCircle", type object "WFXCircleCtrPt"),
// on a support, with a geodesic option.

#include "KVRIWFXCircleCtrPt.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCtrPtExt : public KVRIWFXCircleCtrPt {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCtrPtExt)
public:
    HRESULT GetCenter(KVRISpecObject_var& oCenter) override;
    HRESULT SetCenter(KVRISpecObject_var iCenter) override;
    HRESULT GetSupport(KVRISpecObject_var& oSupport) override;
    HRESULT SetSupport(KVRISpecObject_var iSupport) override;
    HRESULT GetRefPoint(KVRISpecObject_var& oPoint) override;
    HRESULT SetRefPoint(KVRISpecObject_var iPoint) override;
    HRESULT SetGeodesicOn() override;
    HRESULT SetGeodesicOff() override;
    HRESULT GetGeodesic(unsigned char& oGeodesic) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCtrPt, KVRWFXCircleCtrPtExt)

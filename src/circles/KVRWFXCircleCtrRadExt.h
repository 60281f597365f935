#pragma once
// The centre-and-radius circle (kind 0 of "WFXCircle", type object "WFXCircleCtrRad"): a centre and
// one size literal, a radius or a diameter after DiameterMode, on a support, with two reference
// directions in the circle's plane that the platform derives from the support when none is given.

#include "KVRIWFXCircleCtrRad.h"
#include "KVRPylExtension.h"

class KVRWFXCircleCtrRadExt : public KVRIWFXCircleCtrRad {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleCtrRadExt)
public:
    HRESULT GetCenter(KVRISpecObject_var& oCenter) override;
    HRESULT SetCenter(KVRISpecObject_var iCenter) override;
    HRESULT GetSupport(KVRISpecObject_var& oSupport) override;
    HRESULT SetSupport(KVRISpecObject_var iSupport) override;
    HRESULT GetRadius(KVRIKpvParm_var& oRadius) override;
    HRESULT SetRadius(KVRIKpvParm_var iRadius) override;
    HRESULT GetDiameter(KVRIKpvParm_var& oDiameter) override;
    HRESULT SetDiameter(KVRIKpvParm_var iDiameter) override;
    HRESULT GetDiameterMode(unsigned char& oDiameterMode) override;
    HRESULT SetDiameterMode(unsigned char iDiameterMode) override;
    HRESULT SetGeodesicOn() override;
    HRESULT SetGeodesicOff() override;
    HRESULT GetGeodesic(unsigned char& oGeodesic) override;
    HRESULT GetFirstDirection(KVRIWFXDirection_var& oDirection) override;
    HRESULT SetFirstDirection(KVRIWFXDirection_var iDirection) override;
    HRESULT GetSecondDirection(KVRMathDirection& oDirection) override;
    HRESULT SetSecondDirection(const KVRMathDirection& iDirection) override;

private:
    HRESULT ReadFirstDirection(KVRIWFXDirection_var& oDirection);
    void ComputeDefaultDirections();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircleCtrRad, KVRWFXCircleCtrRadExt)

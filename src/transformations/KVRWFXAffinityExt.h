#pragma once
// The affinity ("WFXAffinity"): three ratios along the directions of an axis system built from an
// optional origin, plane and first direction.

#include "KVRIWFXAffinity.h"
#include "KVRPylExtension.h"

class KVRWFXAffinityExt : public KVRIWFXAffinity {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAffinityExt)
public:
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT GetRatioValues(double& oX, double& oY, double& oZ) override;
    HRESULT GetRatios(KVRIKpvParm_var& oX, KVRIKpvParm_var& oY, KVRIKpvParm_var& oZ) override;
    HRESULT SetRatioValues(double iX, double iY, double iZ) override;
    HRESULT SetRatios(KVRIKpvParm_var iX, KVRIKpvParm_var iY, KVRIKpvParm_var iZ) override;
    HRESULT GetAxisOrigin(KVRISpecObject_var& oOrigin) override;
    HRESULT GetAxisPlane(KVRISpecObject_var& oPlane) override;
    HRESULT GetAxisFirstDirection(KVRISpecObject_var& oDirection) override;
    HRESULT GetAffinityAxis(KVRMathAxis& oAxis) override;
    HRESULT SetAxisOrigin(KVRISpecObject_var iOrigin) override;
    HRESULT SetAxisPlane(KVRISpecObject_var iPlane) override;
    HRESULT SetAxisFirstDirection(KVRISpecObject_var iDirection) override;
    HRESULT GetCreationMode(unsigned char& oMode) override;
    HRESULT SetCreationMode(unsigned char iMode) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAffinity, KVRWFXAffinityExt)

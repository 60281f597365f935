#pragma once
// The scaling feature ("WFXScaling"): scales by a ratio from a reference point or plane.

#include "KVRIWFXScaling.h"
#include "KVRPylExtension.h"

class KVRWFXScalingExt : public KVRIWFXScaling {
    KVRPYL_DECLARE_EXTENSION(KVRWFXScalingExt)
public:
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT GetReference(KVRISpecObject_var& oReference) override;
    HRESULT SetReference(KVRISpecObject_var iReference) override;
    HRESULT GetRatio(KVRIKpvParm_var& oRatio) override;
    HRESULT GetRatioValue(double& oValue) override;
    HRESULT SetRatio(KVRIKpvParm_var iRatio) override;
    HRESULT SetRatioValue(double iValue) override;
    HRESULT GetCreationMode(unsigned char& oCreationMode) override;
    HRESULT SetCreationMode(unsigned char iCreationMode) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXScaling, KVRWFXScalingExt)

#pragma once
// The thickness of any feature of the framework ("WFXGeom") and of any fillet ("Fillet"): two
// thickness parameters and a thickness orientation in attributes the feature gets, by name, on
// their first write. A parameter given to a feature that held none is levelled and published among
// the feature's parameters once it is stored.

#include "KVRIWFXThickness.h"
#include "KVRPylExtension.h"

class KVRWFXThicknessExt : public KVRIWFXThickness {
    KVRPYL_DECLARE_EXTENSION(KVRWFXThicknessExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXThickness_METHODS)

private:
    HRESULT GetThickness(const char* name, KVRIKpvParm_var& oThickness);
    HRESULT GetThicknessValue(const char* name, double& oValue);
    HRESULT SetThickness(const char* name, const KVRIKpvParm_var& iThickness);
    HRESULT SetThicknessValue(const char* name, HRESULT (KVRWFXThicknessExt::*get)(KVRIKpvParm_var&),
                              HRESULT (KVRWFXThicknessExt::*set)(KVRIKpvParm_var), double iValue);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXThickness, KVRWFXThicknessExt)

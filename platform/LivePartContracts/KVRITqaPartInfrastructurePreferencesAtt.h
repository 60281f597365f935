#pragma once
// The part-infrastructure preferences, reached through the component
// "KVRTqbPartInfrastructurePreferencesCtrl" (KVRInstantiateComponent).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRITqaPartInfrastructurePreferencesAtt)
class KVR_PLATFORM_API KVRITqaPartInfrastructurePreferencesAtt : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRITqaPartInfrastructurePreferencesAtt)
public:
    // Non-zero: features made automatically are to be kept as datum copies.
    virtual HRESULT GetDatumMode(int& oMode) = 0;
};
KVR_DECLARE_HANDLE(KVRITqaPartInfrastructurePreferencesAtt)

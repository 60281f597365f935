#pragma once
// How a feature takes part in its context: mode 2 retires an element that a selection no longer
// uses. Features answer it only when one is attached (host kit).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRITqaContextualManager)
class KVR_PLATFORM_API KVRITqaContextualManager : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRITqaContextualManager)
public:
    virtual HRESULT GetContextualMode(int& oMode) = 0;
    virtual HRESULT SetContextualMode(int iMode) = 0;
};
KVR_DECLARE_HANDLE(KVRITqaContextualManager)

#pragma once
// The input manager of a feature: takes over the inputs of a sub-feature that is being replaced,
// and lets contextual children go. Features answer it only when one is attached (host kit).

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRIPylInputManager)

class KVR_PLATFORM_API KVRIPylInputManager : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIPylInputManager)
public:
    // `key` names the attribute of the feature that held `oldObject`.
    virtual HRESULT TransferInputs(const KVRISpecObject_var& oldObject, KVRISpecAttrKey* key) = 0;
    virtual HRESULT ReleaseContextualChild(const KVRISpecObject_var& child) = 0;
};
KVR_DECLARE_HANDLE(KVRIPylInputManager)

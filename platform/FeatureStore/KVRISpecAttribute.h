#pragma once
// An attribute of a feature as an object of its own: every key the store hands out answers it, and
// RemoveAttribute accepts it wherever it takes a key.

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRISpecAttribute)

class KVR_PLATFORM_API KVRISpecAttribute : public KVRISpecAttrKey {
    KVR_DECLARE_INTERFACE(KVRISpecAttribute)
};
KVR_DECLARE_HANDLE(KVRISpecAttribute)

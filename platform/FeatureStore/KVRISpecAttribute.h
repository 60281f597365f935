#pragma once
// An attribute of a feature as an object of its own: every key the store hands out answers it, and
// RemoveAttribute accepts it wherever it takes a key.

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRISpecAttribute)

class KVR_PLATFORM_API KVRISpecAttribute : public KVRISpecAttrKey {
    KVR_DECLARE_INTERFACE(KVRISpecAttribute)
public:
    // The feature the attribute belongs to, AddRef'd: set on the attributes a feature lists as
    // pointing at another (KVRISpecObject::ListPointingAttributes); null on a catalog key, which
    // belongs to no one feature.
    virtual KVRISpecObject* GetOwner() const { return nullptr; }
};
KVR_DECLARE_HANDLE(KVRISpecAttribute)

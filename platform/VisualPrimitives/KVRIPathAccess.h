#pragma once
// The display path of an object. Features answer it only when one is attached (host kit).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIPathAccess)
class KVR_PLATFORM_API KVRIPathAccess : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIPathAccess)
public:
    // The object at the end of the path, AddRef'd, or null; the caller releases it.
    virtual HRESULT GetPathObject(KVRBaseUnknown*& oObject) = 0;
};
KVR_DECLARE_HANDLE(KVRIPathAccess)

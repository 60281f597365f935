#pragma once
// What kind of 3D result a feature gives; each answer is an HRESULT the host kit scripts.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIYw3DBehavior)
class KVR_PLATFORM_API KVRIYw3DBehavior : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIYw3DBehavior)
public:
    virtual HRESULT IsSolidLike() = 0;
    virtual HRESULT IsSurfaceLike() = 0;
    virtual HRESULT IsASolid() = 0;
};
KVR_DECLARE_HANDLE(KVRIYw3DBehavior)

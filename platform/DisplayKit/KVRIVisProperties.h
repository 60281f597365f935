#pragma once
// The display properties of an object. Features answer it only when one is attached (host kit).

#include "KVRVisPropertiesValues.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIVisProperties)
class KVR_PLATFORM_API KVRIVisProperties : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIVisProperties)
public:
    virtual HRESULT ApplyVisProperties(const KVRVisPropertiesValues& values, int propertyType,
                                       int geometryType, int reserved1, int reserved2) = 0;
};
KVR_DECLARE_HANDLE(KVRIVisProperties)

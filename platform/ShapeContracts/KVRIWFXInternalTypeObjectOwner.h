#pragma once
// Reaches the type object of a feature of any family that keeps its kind in one.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXInternalTypeObjectOwner_METHODS(M)                                                            \
    M(HRESULT, GetInternalTypeObject, (KVRISpecObject_var& ioTypeObject), (ioTypeObject))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXInternalTypeObjectOwner, KVRBaseUnknown,
                                 KVRIWFXInternalTypeObjectOwner_METHODS)

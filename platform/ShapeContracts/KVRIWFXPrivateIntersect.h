#pragma once
// The intersection's restricted interface: one behaviour switch named after an older release.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXPrivateIntersect_METHODS(M)                                                                   \
    M(HRESULT, GetIntHzqaBehavior, (unsigned char& oBehavior), (oBehavior))                                  \
    M(HRESULT, SetIntHzqaBehavior, (unsigned char iBehavior), (iBehavior))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXPrivateIntersect, KVRBaseUnknown, KVRIWFXPrivateIntersect_METHODS)

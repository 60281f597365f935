#pragma once
// The lay-down tolerance any feature of the framework may carry: stored, read, removed.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXTolerantModeling_METHODS(M)                                                                   \
    M(HRESULT, StoreLayDownTolerance, (const unsigned char& iStore), (iStore))                               \
    M(HRESULT, GetLayDownTolerance, (double& ioTolerance), (ioTolerance))                                    \
    M(HRESULT, SetLayDownTolerance, (double iTolerance), (iTolerance))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTolerantModeling, KVRBaseUnknown, KVRIWFXTolerantModeling_METHODS)

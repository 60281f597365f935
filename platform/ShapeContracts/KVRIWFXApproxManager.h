#pragma once
// The approximation manager a feature may answer: the element its result is approximated on.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXApproxManager_METHODS(M)                                                                      \
    M(HRESULT, GetApproxElement, (KVRISpecObject_var& oElement), (oElement))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXApproxManager, KVRBaseUnknown, KVRIWFXApproxManager_METHODS)

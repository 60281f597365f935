#pragma once
// The explicit sweep, as far as its profile goes: the profile lives in the sweep's positioning-inputs
// sub-feature. The rest of the sweep's methods, and its tie, come with the sweep's own extension.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweepUnspec_METHODS(M)                                                                        \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile))                                       \
    M(HRESULT, SetProfile, (KVRISpecObject_var iProfile), (iProfile))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweepUnspec, KVRBaseUnknown, KVRIWFXSweepUnspec_METHODS)

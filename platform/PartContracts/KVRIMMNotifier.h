#pragma once
// The notifier a feature may answer: it tells the part's other modules that the feature made or
// replaced a feature of its own.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIMMNotifier_METHODS(M)                                                                            \
    M(HRESULT, NotifyCreate, (const KVRBaseUnknown_var& iCreated), (iCreated))                               \
    M(HRESULT, NotifyReplace, (const KVRBaseUnknown_var& iOld, const KVRBaseUnknown_var& iNew), (iOld, iNew))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIMMNotifier, KVRBaseUnknown, KVRIMMNotifier_METHODS)

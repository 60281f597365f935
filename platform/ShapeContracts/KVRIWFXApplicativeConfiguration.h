#pragma once
// The applicative level of a feature: behaviour added in later releases is switched on above a
// level. Features answer it only when the host attached it; absent means level 0.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXApplicativeConfiguration_METHODS(M)                                                           \
    M(int, GetApplicativeLevel, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXApplicativeConfiguration, KVRBaseUnknown,
                                 KVRIWFXApplicativeConfiguration_METHODS)

// The level `feature` answers, 0 when it does not answer the interface or is null.
KVR_PLATFORM_API int KVRWFXApplicativeLevel(const KVRBaseUnknown_var& feature);

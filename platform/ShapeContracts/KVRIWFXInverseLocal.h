#pragma once
// A local inversion ("WFXInverseLocal", an inversion of its own late type): read and inverted
// exactly as an inversion is.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXInverseLocal_METHODS(M)                                                                       \
    M(KVRISpecObject_var, GetInverseElem, (), ())                                                            \
    M(int, InvertOrientation, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXInverseLocal, KVRBaseUnknown, KVRIWFXInverseLocal_METHODS)

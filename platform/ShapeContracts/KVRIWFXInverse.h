#pragma once
// An inversion ("WFXInverse"): an element and the orientation it is taken with (+1 or -1; 2 when
// none is stored). Invert flips the orientation and returns the one that then stands.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXInverse_METHODS(M)                                                                            \
    M(int, Invert, (), ())                                                                                   \
    M(KVRISpecObject_var, GetInverseElem, (), ())                                                            \
    M(int, GetInverseOrientation, (), ())                                                                    \
    M(HRESULT, SetInverseElem, (const KVRISpecObject_var& iElement), (iElement))                             \
    M(HRESULT, SetInverseOrientation, (int iOrientation), (iOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXInverse, KVRBaseUnknown, KVRIWFXInverse_METHODS)

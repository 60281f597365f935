#pragma once
// The orient feature ("WFXOrient"): an element to orient, a reference direction, an optional
// reference point and an orientation sign (+1 or -1). Each setter comes before its getter.

#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXOrient_METHODS(M)                                                                             \
    M(HRESULT, SetToOrient, (const KVRISpecObject_var& iElement), (iElement))                                \
    M(HRESULT, GetToOrient, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetRefDir, (KVRIWFXDirection_var iDirection), (iDirection))                                   \
    M(HRESULT, GetRefDir, (KVRIWFXDirection_var& oDirection), (oDirection))                                  \
    M(HRESULT, SetOrientation, (const int& iOrientation), (iOrientation))                                    \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetRefPoint, (const KVRISpecObject_var& iPoint), (iPoint))                                    \
    M(HRESULT, GetRefPoint, (KVRISpecObject_var& oPoint), (oPoint))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXOrient, KVRBaseUnknown, KVRIWFXOrient_METHODS)

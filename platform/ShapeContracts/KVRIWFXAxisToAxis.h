#pragma once
// The axis-to-axis feature ("WFXAxisToAxis"): moves the element from one axis system to another.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXAxisToAxis_METHODS(M)                                                                         \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, GetAxisOrigin, (KVRISpecObject_var& oAxis), (oAxis))                                          \
    M(HRESULT, SetAxisOrigin, (KVRISpecObject_var iAxis), (iAxis))                                           \
    M(HRESULT, GetAxis, (KVRISpecObject_var& oAxis), (oAxis))                                                \
    M(HRESULT, SetAxis, (KVRISpecObject_var iAxis), (iAxis))                                                 \
    M(HRESULT, GetCreationMode, (unsigned char& oCreationMode), (oCreationMode))                             \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXAxisToAxis, KVRBaseUnknown, KVRIWFXAxisToAxis_METHODS)

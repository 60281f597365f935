#pragma once
// The symmetry feature ("WFXSymmetry"): a mirror image about a point, a line or a plane.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSymmetry_METHODS(M)                                                                           \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference))                                  \
    M(HRESULT, GetCreationMode, (unsigned char& oCreationMode), (oCreationMode))                             \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSymmetry, KVRBaseUnknown, KVRIWFXSymmetry_METHODS)

#pragma once
// What every transformation feature offers through its common late type "WFXTransfo": the
// element it transforms, the volume-result flag and the transformation of space it applies.

#include "KVRMathTransformation.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXTransfo_METHODS(M)                                                                            \
    M(HRESULT, GetVolumeResult, (unsigned char& oVolumeResult), (oVolumeResult))                             \
    M(HRESULT, SetVolumeResult, (unsigned char iVolumeResult), (iVolumeResult))                              \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, GetTransfoMatrix, (KVRMathTransformation& oTransfo), (oTransfo))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTransfo, KVRBaseUnknown, KVRIWFXTransfo_METHODS)

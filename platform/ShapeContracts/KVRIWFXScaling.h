#pragma once
// The scaling feature ("WFXScaling"): scales by a ratio from a reference point or plane.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXScaling_METHODS(M)                                                                            \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference))                                  \
    M(HRESULT, GetRatio, (KVRIKpvParm_var& oRatio), (oRatio))                                                \
    M(HRESULT, GetRatioValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, SetRatio, (KVRIKpvParm_var iRatio), (iRatio))                                                 \
    M(HRESULT, SetRatioValue, (double iValue), (iValue))                                                     \
    M(HRESULT, GetCreationMode, (unsigned char& oCreationMode), (oCreationMode))                             \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXScaling, KVRBaseUnknown, KVRIWFXScaling_METHODS)

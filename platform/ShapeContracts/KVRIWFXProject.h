#pragma once
// A projection ("WFXProject") of an element onto a support, normally or along a direction, with a
// solution type, an extrapolation mode and an optional smoothing of the result.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXProject_METHODS(M)                                                                            \
    M(HRESULT, GetToProject, (KVRISpecObject_var& oElement), (oElement))                                     \
    M(HRESULT, SetToProject, (KVRISpecObject_var iElement), (iElement))                                      \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetNormal, (unsigned char& oNormal), (oNormal))                                               \
    M(HRESULT, SetNormal, (unsigned char iNormal), (iNormal))                                                \
    M(HRESULT, GetSolutionType, (int& oType), (oType))                                                       \
    M(HRESULT, SetSolutionType, (int iType), (iType))                                                        \
    M(HRESULT, SetTMSmoothingType, (int iType), (iType))                                                     \
    M(HRESULT, GetTMSmoothingType, (int& oType), (oType))                                                    \
    M(HRESULT, SetTMDeviationValue, (double iValue), (iValue))                                               \
    M(HRESULT, SetTMDeviation, (KVRIKpvParm_var& iDeviation), (iDeviation))                                  \
    M(HRESULT, GetTMDeviationValue, (double& oValue), (oValue))                                              \
    M(HRESULT, GetTMDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                                  \
    M(HRESULT, SetTM3DSmoothing, (unsigned char iSmoothing), (iSmoothing))                                   \
    M(HRESULT, GetTM3DSmoothing, (unsigned char& oSmoothing), (oSmoothing))                                  \
    M(HRESULT, GetExtrapolateMode, (int& oMode), (oMode))                                                    \
    M(HRESULT, SetExtrapolateMode, (int& iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXProject, KVRBaseUnknown, KVRIWFXProject_METHODS)

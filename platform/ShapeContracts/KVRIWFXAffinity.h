#pragma once
// The affinity feature ("WFXAffinity"): three ratios along the directions of an axis system that
// an optional origin, plane and first direction define; missing inputs fall back to the absolute
// axis system.

#include "KVRIKpvParm.h"
#include "KVRMathAxis.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXAffinity_METHODS(M)                                                                           \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, GetRatioValues, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, GetRatios, (KVRIKpvParm_var& oX, KVRIKpvParm_var& oY, KVRIKpvParm_var& oZ), (oX, oY, oZ))     \
    M(HRESULT, SetRatioValues, (double iX, double iY, double iZ), (iX, iY, iZ))                              \
    M(HRESULT, SetRatios, (KVRIKpvParm_var iX, KVRIKpvParm_var iY, KVRIKpvParm_var iZ), (iX, iY, iZ))        \
    M(HRESULT, GetAxisOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                      \
    M(HRESULT, GetAxisPlane, (KVRISpecObject_var& oPlane), (oPlane))                                         \
    M(HRESULT, GetAxisFirstDirection, (KVRISpecObject_var& oDirection), (oDirection))                        \
    M(HRESULT, GetAffinityAxis, (KVRMathAxis& oAxis), (oAxis))                                               \
    M(HRESULT, SetAxisOrigin, (KVRISpecObject_var iOrigin), (iOrigin))                                       \
    M(HRESULT, SetAxisPlane, (KVRISpecObject_var iPlane), (iPlane))                                          \
    M(HRESULT, SetAxisFirstDirection, (KVRISpecObject_var iDirection), (iDirection))                         \
    M(HRESULT, GetCreationMode, (unsigned char& oCreationMode), (oCreationMode))                             \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXAffinity, KVRBaseUnknown, KVRIWFXAffinity_METHODS)

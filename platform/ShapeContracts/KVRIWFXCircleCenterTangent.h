#pragma once
// The circle with its centre on one element and tangent to another (kind 7, type object
// "WFXCircleCenterTangent"). The solution index comes before the orientations here, and there is
// no trim.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleCenterTangent_METHODS(M)                                                                \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, GetBeginOfCircle, (int& oBegin), (oBegin))                                                    \
    M(HRESULT, SetBeginOfCircle, (int iBegin), (iBegin))                                                     \
    M(HRESULT, GetTangentOrientation, (int& oOrientation), (oOrientation))                                   \
    M(HRESULT, SetTangentOrientation, (int iOrientation), (iOrientation))                                    \
    M(HRESULT, GetTangentOrientation2, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation2, (int iOrientation), (iOrientation))                                   \
    M(HRESULT, GetNormalPlane, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, SetNormalPlane, (double iX, double iY, double iZ), (iX, iY, iZ))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleCenterTangent, KVRBaseUnknown,
                                 KVRIWFXCircleCenterTangent_METHODS)

#pragma once
// The circle tangent to two elements through a point (kind 5, type object "WFXCircleBitangentPt").
// Orientations are +1 or -1; they, the solution index and the begin of circle pick one of the
// solutions.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCircleBitangentPoint_METHODS(M)                                                               \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetRefPoint, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetRefPoint, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    M(HRESULT, GetBeginOfCircle, (int& oBegin), (oBegin))                                                    \
    M(HRESULT, SetBeginOfCircle, (int iBegin), (iBegin))                                                     \
    M(HRESULT, GetTangentOrientation, (int& oOrientation), (oOrientation))                                   \
    M(HRESULT, SetTangentOrientation, (int iOrientation), (iOrientation))                                    \
    M(HRESULT, GetTangentOrientation2, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation2, (int iOrientation), (iOrientation))                                   \
    M(HRESULT, GetNormalPlane, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, SetNormalPlane, (double iX, double iY, double iZ), (iX, iY, iZ))                              \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleBitangentPoint, KVRBaseUnknown,
                                 KVRIWFXCircleBitangentPoint_METHODS)

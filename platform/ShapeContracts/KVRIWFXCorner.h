#pragma once
// A corner ("WFXCorner"): two elements rounded with a radius, on a support or in space along a
// direction. Orientations are +1 or -1; the tangent orientations count only while a solution index
// is chosen.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCorner_METHODS(M)\
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetRadiusValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius), (iRadius))                                              \
    M(HRESULT, SetRadiusValue, (double iValue), (iValue))                                                    \
    M(HRESULT, GetOrientation1, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, IsTrimmed, (unsigned char& oTrimmed), (oTrimmed))                                             \
    M(HRESULT, SetTrimmed, (unsigned char iTrimmed), (iTrimmed))                                             \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))                                                                \
    M(HRESULT, GetNormalPlane, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, SetNormalPlane, (double iX, double iY, double iZ), (iX, iY, iZ))                              \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var& iDirection), (iDirection))                               \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    M(HRESULT, InvertOrientation1, (), ())                                                                   \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, GetBeginOfCorner, (int& oBegin), (oBegin))                                                    \
    M(HRESULT, SetBeginOfCorner, (int iBegin), (iBegin))                                                     \
    M(HRESULT, GetTangentOrientation1, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation1, (int iOrientation), (iOrientation))                                   \
    M(HRESULT, GetTangentOrientation2, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation2, (int iOrientation), (iOrientation))                                   \
    M(HRESULT, GetOnVertex, (unsigned char& oOnVertex), (oOnVertex))                                         \
    M(HRESULT, SetOnVertex, (unsigned char iOnVertex), (iOnVertex))                                          \
    M(HRESULT, GetNbRemainingSharpVertices, (int& oCount), (oCount))                                         \
    M(HRESULT, SetNbRemainingSharpVertices, (int iCount), (iCount))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCorner, KVRBaseUnknown, KVRIWFXCorner_METHODS)

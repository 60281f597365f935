#pragma once
// The circle tangent to three elements (kind 6, type object "WFXCircleTritangent"). Orientations
// are +1 or -1, one pair per element; with the solution index and the begin of circle they pick
// one of the solutions.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleTritangent_METHODS(M)                                                                   \
    KVRWFXCircleTwoElements_METHODS(M)                                                                       \
    M(HRESULT, GetElement3, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement3, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleOrientations_METHODS(M)                                                                      \
    M(HRESULT, GetOrientation3, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation3, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation3, (), ())                                                                   \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    KVRWFXCircleBeginOfCircle_METHODS(M)                                                                     \
    KVRWFXCircleTangentOrientations_METHODS(M)                                                               \
    M(HRESULT, GetTangentOrientation3, (int& oOrientation), (oOrientation))                                  \
    M(HRESULT, SetTangentOrientation3, (int iOrientation), (iOrientation))                                   \
    KVRWFXCircleNormalPlane_METHODS(M)                                                                       \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleTritangent, KVRBaseUnknown, KVRIWFXCircleTritangent_METHODS)

#pragma once
// The circle tangent to two elements with a radius (kind 4, type object "WFXCircleBitangentRad").
// Orientations are +1 or -1; they, the solution index and the begin of circle pick one of the
// solutions.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleBitangentRadius_METHODS(M)                                                              \
    KVRWFXCircleTwoElements_METHODS(M)                                                                       \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    KVRWFXCircleOrientations_METHODS(M)                                                                      \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    KVRWFXCircleTangentSolution_METHODS(M)                                                                   \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleBitangentRadius, KVRBaseUnknown,
                                 KVRIWFXCircleBitangentRadius_METHODS)

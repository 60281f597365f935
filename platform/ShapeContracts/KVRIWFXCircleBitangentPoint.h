#pragma once
// The circle tangent to two elements through a point (kind 5, type object "WFXCircleBitangentPt").
// Orientations are +1 or -1; they, the solution index and the begin of circle pick one of the
// solutions.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleBitangentPoint_METHODS(M)                                                               \
    KVRWFXCircleTwoElements_METHODS(M)                                                                       \
    M(HRESULT, GetRefPoint, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetRefPoint, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleOrientations_METHODS(M)                                                                      \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    KVRWFXCircleTangentSolution_METHODS(M)                                                                   \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleBitangentPoint, KVRBaseUnknown,
                                 KVRIWFXCircleBitangentPoint_METHODS)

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
    KVRWFXCircleTwoElements_METHODS(M)                                                                       \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    M(HRESULT, GetIndexSol, (int& oIndex), (oIndex))                                                         \
    M(HRESULT, SetIndexSol, (int iIndex), (iIndex))                                                          \
    KVRWFXCircleOrientations_METHODS(M)                                                                      \
    KVRWFXCircleTangentSolution_METHODS(M)
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleCenterTangent, KVRBaseUnknown,
                                 KVRIWFXCircleCenterTangent_METHODS)

#pragma once
// The rolling offset ("WFXRollingOffset"): a list of elements offset on a support by a length held
// in a parameter. Positions are 1-based.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXRollingOffset_METHODS(M)                                                                      \
    M(HRESULT, GetOffsets, (KVRListValKVRISpecObject_var& oElements), (oElements))                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength), (oLength))                                             \
    M(HRESULT, GetLengthValue, (double& oLength), (oLength))                                                 \
    M(HRESULT, ToggleOffset, (const KVRISpecObject_var& iElement), (iElement))                               \
    M(HRESULT, AddOffset, (const KVRISpecObject_var& iElement), (iElement))                                  \
    M(HRESULT, RemoveOffset, (int iPosition), (iPosition))                                                   \
    M(HRESULT, SetOffsets, (const KVRListValKVRISpecObject_var& iElements), (iElements))                     \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, SetLength, (KVRIKpvParm_var iLength), (iLength))                                              \
    M(HRESULT, SetLengthValue, (double iLength), (iLength))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXRollingOffset, KVRBaseUnknown, KVRIWFXRollingOffset_METHODS)

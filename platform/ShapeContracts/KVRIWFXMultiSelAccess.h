#pragma once
// An operation's side of a multi-selection: its multi-selected inputs by index (1, and 2 for
// operations with two), its other inputs, its parts for the container's bookkeeping, and whether
// the operations of a container are alike. The container handle is the container's own
// KVRISpecObject_var, passed by reference.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXMultiSelAccess_METHODS(M)                                                                     \
    M(HRESULT, SetMultiSelInput, (const KVRISpecObject_var& iElement, int iIndex), (iElement, iIndex))       \
    M(HRESULT, GetMultiSelInput, (KVRISpecObject_var& oElement, int iIndex), (oElement, iIndex))             \
    M(HRESULT, GetInputs, (KVRListValKVRISpecObject_var& oInputs), (oInputs))                                \
    M(HRESULT, GetMultiSelParts,                                                                             \
      (KVRISpecObject_var& iContainer, KVRListValKVRISpecObject_var& oPart1,                                 \
       KVRListValKVRISpecObject_var& oPart2),                                                                \
      (iContainer, oPart1, oPart2))                                                                          \
    M(HRESULT, CheckMultiSelConsistency, (KVRISpecObject_var& iContainer, unsigned char& oConsistent),       \
      (iContainer, oConsistent))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXMultiSelAccess, KVRBaseUnknown, KVRIWFXMultiSelAccess_METHODS)

#pragma once
// The up-to elements of an extract ("WFXExtract"), in the order they were added, and its up-to mode
// flag. Positions are 1-based; 0 empties the list.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtractSolideUpToElement_METHODS(M)                                                           \
    M(HRESULT, GetUpToElements, (KVRListValKVRISpecObject_var& oElements), (oElements))                      \
    M(HRESULT, AddUpToElement, (KVRISpecObject_var iElement), (iElement))                                    \
    M(HRESULT, RemoveUpToElement, (int iPosition), (iPosition))                                              \
    M(HRESULT, GetUpToMode, (KVRBoolean& oMode), (oMode))                                                    \
    M(HRESULT, SetUpToMode, (KVRBoolean iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtractSolideUpToElement, KVRBaseUnknown,
                                 KVRIWFXExtractSolideUpToElement_METHODS)

#pragma once
// A near or far selection ("WFXNear"): out of a multi-element, the part nearest to a reference
// element, or the farthest one; the type says which (1 far, any other value near).

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXNear_METHODS(M)                                                                               \
    M(HRESULT, GetMultiElement, (KVRISpecObject_var& oElement), (oElement))                                  \
    M(HRESULT, GetReferenceElement, (KVRISpecObject_var& oElement), (oElement))                              \
    M(HRESULT, SetMultiElement, (const KVRISpecObject_var& iElement), (iElement))                            \
    M(HRESULT, SetReferenceElement, (const KVRISpecObject_var& iElement), (iElement))                        \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, SetType, (const int& iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXNear, KVRBaseUnknown, KVRIWFXNear_METHODS)

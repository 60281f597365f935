#pragma once
// A fillet on three elements: its inputs and options live on the fillet's type object. An
// orientation reads +1 or -1 (+1 while unvalued); -1 stores the one boolean, every other value the
// other.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXFilletTriTangent_METHODS(M)                                                                   \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (const KVRISpecObject_var& iElement), (iElement))                                \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (const KVRISpecObject_var& iElement), (iElement))                                \
    M(HRESULT, GetRemoveElement, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, SetRemoveElement, (const KVRISpecObject_var& iElement), (iElement))                           \
    M(HRESULT, GetOrientation1, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOrientation3, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation3, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation1, (), ())                                                                   \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, InvertOrientation3, (), ())                                                                   \
    M(HRESULT, GetSupportsTrim, (int& oMode), (oMode))                                                       \
    M(HRESULT, SetSupportsTrim, (int iMode), (iMode))                                                        \
    M(HRESULT, GetRibbonRelimitation, (int& oMode), (oMode))                                                 \
    M(HRESULT, SetRibbonRelimitation, (int iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXFilletTriTangent, KVRBaseUnknown, KVRIWFXFilletTriTangent_METHODS)

#pragma once
// The advanced far selection ("WFXAdvancedFar"): the far element of a multi-element input, measured
// along up to three directions, each with an orientation (-1 reverses it; any other value reads as
// +1). Every attribute is reached by name.

#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXAdvancedFar_METHODS(M)                                                                        \
    M(HRESULT, SetMultiElement, (const KVRISpecObject_var& iElement), (iElement))                            \
    M(HRESULT, GetMultiElement, (KVRISpecObject_var& oElement), (oElement))                                  \
    M(HRESULT, SetDirection, (const KVRIWFXDirection_var& iDirection), (iDirection))                         \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection2, (const KVRIWFXDirection_var& iDirection), (iDirection))                        \
    M(HRESULT, GetDirection2, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetDirection3, (const KVRIWFXDirection_var& iDirection), (iDirection))                        \
    M(HRESULT, GetDirection3, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetOrientation, (const int& iOrientation), (iOrientation))                                    \
    M(HRESULT, GetOrientationByName, (int& oOrientation), (oOrientation))                                    \
    M(HRESULT, SetOrientation2, (const int& iOrientation), (iOrientation))                                   \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation3, (const int& iOrientation), (iOrientation))                                   \
    M(HRESULT, GetOrientation3, (int& oOrientation), (oOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXAdvancedFar, KVRBaseUnknown, KVRIWFXAdvancedFar_METHODS)

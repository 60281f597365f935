#pragma once
// The extremum ("WFXExtremum"): the element of a reference that is extreme along up to three
// directions, each with an extremum type the interface shows as 1 or 0 and the feature stores as +1
// or -1.

#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtremum_METHODS(M)                                                                           \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference))                                  \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetExtremumType, (int& oType), (oType))                                                       \
    M(HRESULT, SetExtremumType, (int iType), (iType))                                                        \
    M(HRESULT, GetDirection2, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetDirection2, (KVRIWFXDirection_var iDirection), (iDirection))                               \
    M(HRESULT, GetExtremumType2, (int& oType), (oType))                                                      \
    M(HRESULT, SetExtremumType2, (int iType), (iType))                                                       \
    M(HRESULT, GetDirection3, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetDirection3, (KVRIWFXDirection_var iDirection), (iDirection))                               \
    M(HRESULT, GetExtremumType3, (int& oType), (oType))                                                      \
    M(HRESULT, SetExtremumType3, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtremum, KVRBaseUnknown, KVRIWFXExtremum_METHODS)

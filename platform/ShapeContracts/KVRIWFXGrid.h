#pragma once
// The grid of a working support ("WFXGrid" and the cartesian grid under it): three visibility flags
// kept as bits of one stored word, and a properties flag that lives in the extension object alone,
// reached through a tie.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXGrid_METHODS(M)                                                                               \
    M(int, GetVisibleFlag0, (), ())                                                                          \
    M(HRESULT, SetVisibleFlag0, (int iOn), (iOn))                                                            \
    M(HRESULT, SetVisibleFlag2, (int iOn), (iOn))                                                            \
    M(int, GetVisibleFlag2, (), ())                                                                          \
    M(HRESULT, SetVisibleFlag1, (int iOn), (iOn))                                                            \
    M(int, GetVisibleFlag1, (), ())

#define KVRIWFXGridProperties_METHODS(M)                                                                     \
    M(HRESULT, SetPropertiesFlag, (const unsigned char& iFlag), (iFlag))                                     \
    M(HRESULT, GetPropertiesFlag, (unsigned char& oFlag), (oFlag))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGrid, KVRBaseUnknown, KVRIWFXGrid_METHODS)
KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXGridProperties, KVRBaseUnknown, KVRIWFXGridProperties_METHODS)
KVR_DECLARE_TIE(KVRIWFXGridProperties, KVRIWFXGridProperties_METHODS)

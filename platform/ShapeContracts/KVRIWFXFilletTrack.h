#pragma once
// A fillet's two tracks and their activation flag, kept in attributes of the fillet itself that the
// first write adds. Answered through a tie on every fillet.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXFilletTrack_METHODS(M)                                                                        \
    M(HRESULT, GetTrackActivation, (unsigned char& oActive), (oActive))                                      \
    M(HRESULT, SetTrackActivation, (unsigned char iActive), (iActive))                                       \
    M(HRESULT, GetTrack1, (KVRISpecObject_var& oTrack), (oTrack))                                            \
    M(HRESULT, SetTrack1, (const KVRISpecObject_var& iTrack), (iTrack))                                      \
    M(HRESULT, GetTrack2, (KVRISpecObject_var& oTrack), (oTrack))                                            \
    M(HRESULT, SetTrack2, (const KVRISpecObject_var& iTrack), (iTrack))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXFilletTrack, KVRBaseUnknown, KVRIWFXFilletTrack_METHODS)
KVR_DECLARE_TIE(KVRIWFXFilletTrack, KVRIWFXFilletTrack_METHODS)

#pragma once
// The develop feature of the tools framework, as far as a positioning reaches it: the element whose
// profile the positioning places. The stand-in answers it on "WFXDevelop" features from their
// by-name attribute "Profile".

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXDevelop_METHODS(M)                                                                            \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile))                                       \
    M(HRESULT, SetProfile, (KVRISpecObject_var iProfile), (iProfile))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXDevelop, KVRBaseUnknown, KVRIWFXDevelop_METHODS)

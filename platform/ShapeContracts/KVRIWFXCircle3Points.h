#pragma once
// The circle through three points (kind 3, type object "WFXCircle3Points"), with an optional
// support that RemoveSupport takes away again.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCircle3Points_METHODS(M)                                                                      \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetElement1, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetElement2, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, GetElement3, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetElement3, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, RemoveSupport, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircle3Points, KVRBaseUnknown, KVRIWFXCircle3Points_METHODS)

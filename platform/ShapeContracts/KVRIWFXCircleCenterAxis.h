#pragma once
// The circle with its centre on an axis (kind 8, type object "WFXCircleCenterAxis"): a point, the
// axis, the size literal and a projection option.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleCenterAxis_METHODS(M)                                                                   \
    M(HRESULT, GetPt, (KVRISpecObject_var& oPoint), (oPoint))                                                \
    M(HRESULT, SetPt, (KVRISpecObject_var iPoint), (iPoint))                                                 \
    M(HRESULT, GetAxis, (KVRISpecObject_var& oAxis), (oAxis))                                                \
    M(HRESULT, SetAxis, (KVRISpecObject_var iAxis), (iAxis))                                                 \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    M(HRESULT, GetProjectionMode, (unsigned char& oMode), (oMode))                                           \
    M(HRESULT, SetProjectionMode, (unsigned char iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleCenterAxis, KVRBaseUnknown, KVRIWFXCircleCenterAxis_METHODS)

#pragma once
// The circle by centre and a point on it (kind 1, type object "WFXCircleCtrPt").

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCircleCtrPt_METHODS(M)                                                                        \
    M(HRESULT, GetCenter, (KVRISpecObject_var& oCenter), (oCenter))                                          \
    M(HRESULT, SetCenter, (KVRISpecObject_var iCenter), (iCenter))                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetRefPoint, (KVRISpecObject_var& oPoint), (oPoint))                                          \
    M(HRESULT, SetRefPoint, (KVRISpecObject_var iPoint), (iPoint))                                           \
    M(HRESULT, SetGeodesicOn, (), ())                                                                        \
    M(HRESULT, SetGeodesicOff, (), ())                                                                       \
    M(HRESULT, GetGeodesic, (unsigned char& oGeodesic), (oGeodesic))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleCtrPt, KVRBaseUnknown, KVRIWFXCircleCtrPt_METHODS)

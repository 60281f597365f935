#pragma once
// The circle through two points with a radius (kind 2, type object "WFXCircle2PointsRad"). The
// orientation, +1 or -1, picks one of the two circles.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircle2PointsRad_METHODS(M)                                                                   \
    M(HRESULT, GetFirstPoint, (KVRISpecObject_var& oPoint), (oPoint))                                        \
    M(HRESULT, SetFirstPoint, (KVRISpecObject_var iPoint), (iPoint))                                         \
    M(HRESULT, GetSecondPoint, (KVRISpecObject_var& oPoint), (oPoint))                                       \
    M(HRESULT, SetSecondPoint, (KVRISpecObject_var iPoint), (iPoint))                                        \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, SetGeodesicOn, (), ())                                                                        \
    M(HRESULT, SetGeodesicOff, (), ())                                                                       \
    M(HRESULT, GetGeodesic, (unsigned char& oGeodesic), (oGeodesic))                                         \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    M(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                                          \
    M(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                                           \
    M(HRESULT, InvertOrientation, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircle2PointsRad, KVRBaseUnknown, KVRIWFXCircle2PointsRad_METHODS)

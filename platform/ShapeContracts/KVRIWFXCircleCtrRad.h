#pragma once
// The circle by centre and radius (kind 0, type object "WFXCircleCtrRad"): one length literal serves
// as radius or diameter after DiameterMode; two reference directions lie in the circle's plane, the
// second kept as three reals.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRMathDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRWFXCircleMethodGroups.h"

// clang-format off
#define KVRIWFXCircleCtrRad_METHODS(M)                                                                       \
    M(HRESULT, GetCenter, (KVRISpecObject_var& oCenter), (oCenter))                                          \
    M(HRESULT, SetCenter, (KVRISpecObject_var iCenter), (iCenter))                                           \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    KVRWFXCircleSize_METHODS(M)                                                                              \
    M(HRESULT, SetGeodesicOn, (), ())                                                                        \
    M(HRESULT, SetGeodesicOff, (), ())                                                                       \
    M(HRESULT, GetGeodesic, (unsigned char& oGeodesic), (oGeodesic))                                         \
    M(HRESULT, GetFirstDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                          \
    M(HRESULT, SetFirstDirection, (KVRIWFXDirection_var iDirection), (iDirection))                           \
    M(HRESULT, GetSecondDirection, (KVRMathDirection& oDirection), (oDirection))                             \
    M(HRESULT, SetSecondDirection, (const KVRMathDirection& iDirection), (iDirection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircleCtrRad, KVRBaseUnknown, KVRIWFXCircleCtrRad_METHODS)

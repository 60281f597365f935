#pragma once
// The polar extremum ("WFXExtremumPolar"): an extremum of a profile in polar terms, on a support,
// about an axis origin, from a reference direction; its extremum type is stored as given and read
// as a 16-bit unsigned value, its radius and angle parameters are read only.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtremumPolar_METHODS(M)                                                                      \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile))                                       \
    M(HRESULT, SetProfile, (KVRISpecObject_var iProfile), (iProfile))                                        \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetAxisOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                      \
    M(HRESULT, SetAxisOrigin, (KVRISpecObject_var iOrigin), (iOrigin))                                       \
    M(HRESULT, GetExtremumType, (unsigned short& oType), (oType))                                            \
    M(HRESULT, SetExtremumType, (unsigned short iType), (iType))                                             \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetRadiusValue, (double& oRadius), (oRadius))                                                 \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                                \
    M(HRESULT, GetAngleValue, (double& oAngle), (oAngle))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtremumPolar, KVRBaseUnknown, KVRIWFXExtremumPolar_METHODS)

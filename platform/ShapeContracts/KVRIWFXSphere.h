#pragma once
// A sphere ("WFXSphere"): a centre, an axis, a radius, four angular limits and a limitation mode
// (0 or 1).

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSphere_METHODS(M)\
    M(HRESULT, GetCenter, (KVRISpecObject_var& oCenter), (oCenter))                                          \
    M(HRESULT, GetAxis, (KVRISpecObject_var& oAxis), (oAxis))                                                \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetAngle1, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle1Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetAngle2, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle2Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetAngle3, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle3Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetAngle4, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle4Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, SetCenter, (KVRISpecObject_var iCenter), (iCenter))                                           \
    M(HRESULT, SetAxis, (KVRISpecObject_var iAxis), (iAxis))                                                 \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius), (iRadius))                                              \
    M(HRESULT, SetAngle1, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle1Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetAngle2, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle2Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetAngle3, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle3Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetAngle4, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle4Value, (double iValue), (iValue))                                                    \
    M(HRESULT, GetLimits, (int& oLimits), (oLimits))                                                         \
    M(HRESULT, SetLimits, (int iLimits), (iLimits))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSphere, KVRBaseUnknown, KVRIWFXSphere_METHODS)

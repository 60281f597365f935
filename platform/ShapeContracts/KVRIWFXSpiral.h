#pragma once
// A spiral ("WFXSpiral"): on a support about a centre, from a radius to an ending radius, an angle,
// a pitch or a number of revolutions.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSpiral_METHODS(M)\
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, GetCenter, (KVRISpecObject_var& oCenter), (oCenter))                                          \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, GetInvertDirection, (unsigned char& oInvert), (oInvert))                                      \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetRadiusValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                                \
    M(HRESULT, GetAngleValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetEndingRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                       \
    M(HRESULT, GetEndingRadiusValue, (double& oValue), (oValue))                                             \
    M(HRESULT, GetRevolutions, (KVRIKpvParm_var& oRevolutions), (oRevolutions))                              \
    M(HRESULT, GetRevolutionsValue, (double& oValue), (oValue))                                              \
    M(HRESULT, GetPitch, (KVRIKpvParm_var& oPitch), (oPitch))                                                \
    M(HRESULT, GetPitchValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, SetCenter, (KVRISpecObject_var iCenter), (iCenter))                                           \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, SetInvertDirection, (unsigned char iInvert), (iInvert))                                       \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius), (iRadius))                                              \
    M(HRESULT, SetRadiusValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetRevolutions, (KVRIKpvParm_var iRevolutions), (iRevolutions))                               \
    M(HRESULT, SetRevolutionsValue, (double iValue), (iValue))                                               \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, SetAngle, (KVRIKpvParm_var iAngle), (iAngle))                                                 \
    M(HRESULT, SetAngleValue, (double iValue), (iValue))                                                     \
    M(HRESULT, SetEndingRadius, (KVRIKpvParm_var iRadius), (iRadius))                                        \
    M(HRESULT, SetEndingRadiusValue, (double iValue), (iValue))                                              \
    M(HRESULT, SetPitch, (KVRIKpvParm_var iPitch), (iPitch))                                                 \
    M(HRESULT, SetPitchValue, (double iValue), (iValue))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSpiral, KVRBaseUnknown, KVRIWFXSpiral_METHODS)

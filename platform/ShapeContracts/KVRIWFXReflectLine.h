#pragma once
// A reflect line ("WFXReflectLine"): where the normal of a support makes an angle with a direction
// or with the line to an origin. Orientations are +1 or -1.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXReflectLine_METHODS(M)\
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetOrigin, (KVRISpecObject_var& oOrigin), (oOrigin))                                          \
    M(HRESULT, SetOrigin, (KVRISpecObject_var iOrigin), (iOrigin))                                           \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetAngleValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                                \
    M(HRESULT, SetAngleValue, (double iValue), (iValue))                                                     \
    M(HRESULT, SetAngle, (KVRIKpvParm_var iAngle), (iAngle))                                                 \
    M(HRESULT, GetOrientationSupport, (int& oOrientation), (oOrientation))                                   \
    M(HRESULT, SetOrientationSupport, (int iOrientation), (iOrientation))                                    \
    M(HRESULT, GetOrientationDirection, (int& oOrientation), (oOrientation))                                 \
    M(HRESULT, SetOrientationDirection, (int iOrientation), (iOrientation))                                  \
    M(HRESULT, InvertOrientationSupport, (), ())                                                             \
    M(HRESULT, InvertOrientationDirection, (), ())                                                           \
    M(HRESULT, GetSolutionType, (int& oType), (oType))                                                       \
    M(HRESULT, SetSolutionType, (int iType), (iType))                                                        \
    M(HRESULT, GetReflectLineType, (int& oType), (oType))                                                    \
    M(HRESULT, SetReflectLineType, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXReflectLine, KVRBaseUnknown, KVRIWFXReflectLine_METHODS)

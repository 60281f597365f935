#pragma once
// A cylinder ("WFXCylinder"): a centre, a direction, a radius and two lengths along the direction;
// the second length may follow the first (the mirrored extent). Its centre and direction are handed
// back by value.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCylinder_METHODS(M)\
    M(KVRISpecObject_var, GetCenter, (), ())                                                                 \
    M(KVRIWFXDirection_var, GetDirection, (), ())                                                            \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetRadiusValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetLength1, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength1Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetLength2, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength2Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, SetCenter, (KVRISpecObject_var iCenter), (iCenter))                                           \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius), (iRadius))                                              \
    M(HRESULT, SetRadiusValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetLength1, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength1Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetLength2, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength2Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, SetMirroredExtent, (unsigned char iMirrored), (iMirrored))                                    \
    M(HRESULT, GetMirroredExtent, (unsigned char& oMirrored), (oMirrored))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCylinder, KVRBaseUnknown, KVRIWFXCylinder_METHODS)

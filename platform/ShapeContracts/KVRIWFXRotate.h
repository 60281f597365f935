#pragma once
// The rotation feature ("WFXRotate"): about an axis by an angle (rotation type 0), about an axis
// by the angle between two elements (1), or through three points (2). Angles are in degrees.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXRotate_METHODS(M)                                                                             \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, GetAxis, (KVRISpecObject_var& oAxis), (oAxis))                                                \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                                \
    M(HRESULT, GetAngleValue, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetCreationModeKind, (int& oKind), (oKind))                                                   \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, SetAxis, (KVRISpecObject_var iAxis), (iAxis))                                                 \
    M(HRESULT, SetAngle, (KVRIKpvParm_var iAngle), (iAngle))                                                 \
    M(HRESULT, SetAngleValue, (double iValue), (iValue))                                                     \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))                              \
    M(HRESULT, GetRotationType, (int& oRotationType), (oRotationType))                                       \
    M(HRESULT, SetRotationType, (int iRotationType), (iRotationType))                                        \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, SetElement2, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, GetPoint1, (KVRISpecObject_var& oPoint), (oPoint))                                            \
    M(HRESULT, GetPoint2, (KVRISpecObject_var& oPoint), (oPoint))                                            \
    M(HRESULT, GetPoint3, (KVRISpecObject_var& oPoint), (oPoint))                                            \
    M(HRESULT, SetPoint1, (KVRISpecObject_var iPoint), (iPoint))                                             \
    M(HRESULT, SetPoint2, (KVRISpecObject_var iPoint), (iPoint))                                             \
    M(HRESULT, SetPoint3, (KVRISpecObject_var iPoint), (iPoint))                                             \
    M(HRESULT, GetOrientation1, (unsigned char& oOrientation1), (oOrientation1))                             \
    M(HRESULT, GetOrientation2, (unsigned char& oOrientation2), (oOrientation2))                             \
    M(HRESULT, SetOrientation1, (unsigned char iOrientation1), (iOrientation1))                              \
    M(HRESULT, SetOrientation2, (unsigned char iOrientation2), (iOrientation2))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXRotate, KVRBaseUnknown, KVRIWFXRotate_METHODS)

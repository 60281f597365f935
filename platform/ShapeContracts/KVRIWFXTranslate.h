#pragma once
// The translation feature ("WFXTranslate"): a vector by direction and distance (type 0), from a
// first to a second point (type 1) or by coordinates in an optional reference axis (type 2).
// Setters take their handles by value, SetRefAxis alone by reference, as its callers pass them.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXTranslate_METHODS(M)                                                                          \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, GetElemToTransfo, (KVRISpecObject_var& oElement), (oElement))                                 \
    M(HRESULT, GetFirstPoint, (KVRISpecObject_var& oPoint), (oPoint))                                        \
    M(HRESULT, GetSecondPoint, (KVRISpecObject_var& oPoint), (oPoint))                                       \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, GetDistance, (KVRIKpvParm_var& oDistance), (oDistance))                                       \
    M(HRESULT, GetDistanceValue, (double& oValue), (oValue))                                                 \
    M(HRESULT, GetCoordX, (KVRIKpvParm_var& oCoordX), (oCoordX))                                             \
    M(HRESULT, GetCoordXValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetCoordY, (KVRIKpvParm_var& oCoordY), (oCoordY))                                             \
    M(HRESULT, GetCoordYValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetCoordZ, (KVRIKpvParm_var& oCoordZ), (oCoordZ))                                             \
    M(HRESULT, GetCoordZValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetCreationModeKind, (int& oKind), (oKind))                                                   \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, SetElemToTransfo, (KVRISpecObject_var iElement), (iElement))                                  \
    M(HRESULT, SetFirstPoint, (KVRISpecObject_var iPoint), (iPoint))                                         \
    M(HRESULT, SetSecondPoint, (KVRISpecObject_var iPoint), (iPoint))                                        \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, SetDistance, (KVRIKpvParm_var iDistance), (iDistance))                                        \
    M(HRESULT, SetDistanceValue, (double iValue), (iValue))                                                  \
    M(HRESULT, SetCoordX, (KVRIKpvParm_var iCoordX), (iCoordX))                                              \
    M(HRESULT, SetCoordXValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetCoordY, (KVRIKpvParm_var iCoordY), (iCoordY))                                              \
    M(HRESULT, SetCoordYValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetCoordZ, (KVRIKpvParm_var iCoordZ), (iCoordZ))                                              \
    M(HRESULT, SetCoordZValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetCreationMode, (unsigned char iCreationMode), (iCreationMode))                              \
    M(HRESULT, GetRefAxis, (KVRISpecObject_var& oAxis), (oAxis))                                             \
    M(HRESULT, SetRefAxis, (KVRISpecObject_var& iAxis), (iAxis))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTranslate, KVRBaseUnknown, KVRIWFXTranslate_METHODS)

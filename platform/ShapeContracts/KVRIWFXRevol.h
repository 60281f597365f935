#pragma once
// A revolution ("WFXRevol"): a profile about a line between two limits, each an angle or an element
// to go up to with an angular offset, as a surface or a volume. Its profile and line are handed back
// by value.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXRevol_METHODS(M)\
    M(KVRISpecObject_var, GetElement1, (), ())                                                               \
    M(KVRISpecObject_var, GetLine, (), ())                                                                   \
    M(HRESULT, GetAngle1, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle1Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetAngle2, (KVRIKpvParm_var& oAngle), (oAngle))                                               \
    M(HRESULT, GetAngle2Value, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetFirstLimitType, (int& oType), (oType))                                                     \
    M(HRESULT, GetSecondLimitType, (int& oType), (oType))                                                    \
    M(HRESULT, GetFirstUpto, (KVRISpecObject_var& oUpto), (oUpto))                                           \
    M(HRESULT, GetSecondUpto, (KVRISpecObject_var& oUpto), (oUpto))                                          \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, SetLine, (KVRISpecObject_var iLine), (iLine))                                                 \
    M(HRESULT, SetAngle1, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle1Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetAngle2, (KVRIKpvParm_var iAngle), (iAngle))                                                \
    M(HRESULT, SetAngle2Value, (double iValue), (iValue))                                                    \
    M(HRESULT, SetFirstLimitType, (const int& iType), (iType))                                               \
    M(HRESULT, SetSecondLimitType, (const int& iType), (iType))                                              \
    M(HRESULT, SetFirstUpto, (const KVRISpecObject_var& iUpto), (iUpto))                                     \
    M(HRESULT, SetSecondUpto, (const KVRISpecObject_var& iUpto), (iUpto))                                    \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, GetContext, (int& oContext), (oContext))                                                      \
    M(HRESULT, SetContext, (int iContext), (iContext))                                                       \
    M(HRESULT, GetAngleOffset1, (KVRIKpvParm_var& oOffset), (oOffset))                                       \
    M(HRESULT, SetAngleOffset1, (KVRIKpvParm_var iOffset), (iOffset))                                        \
    M(HRESULT, GetAngleOffset2, (KVRIKpvParm_var& oOffset), (oOffset))                                       \
    M(HRESULT, SetAngleOffset2, (KVRIKpvParm_var iOffset), (iOffset))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXRevol, KVRBaseUnknown, KVRIWFXRevol_METHODS)

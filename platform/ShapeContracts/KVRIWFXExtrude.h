#pragma once
// An extrusion ("WFXExtrude"): a profile along a direction between two limits, each a length or an
// element to go up to, as a surface or a volume; the second length may follow the first (the
// mirrored extent). Its profile and direction are handed back by value.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtrude_METHODS(M)\
    M(KVRISpecObject_var, GetElement1, (), ())                                                               \
    M(KVRIWFXDirection_var, GetDirection, (), ())                                                            \
    M(HRESULT, GetLength1, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength1Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetLength2, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength2Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetFirstLimitType, (int& oType), (oType))                                                     \
    M(HRESULT, GetSecondLimitType, (int& oType), (oType))                                                    \
    M(HRESULT, GetFirstUpto, (KVRISpecObject_var& oUpto), (oUpto))                                           \
    M(HRESULT, GetSecondUpto, (KVRISpecObject_var& oUpto), (oUpto))                                          \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, SetElement1, (KVRISpecObject_var iElement), (iElement))                                       \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, SetLength1, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength1Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetLength2, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength2Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetFirstLimitType, (const int& iType), (iType))                                               \
    M(HRESULT, SetSecondLimitType, (const int& iType), (iType))                                              \
    M(HRESULT, SetFirstUpto, (const KVRISpecObject_var& iUpto), (iUpto))                                     \
    M(HRESULT, SetSecondUpto, (const KVRISpecObject_var& iUpto), (iUpto))                                    \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, InvertOrientation, (), ())                                                                    \
    M(HRESULT, GetContext, (int& oContext), (oContext))                                                      \
    M(HRESULT, SetContext, (int iContext), (iContext))                                                       \
    M(HRESULT, SetMirroredExtent, (unsigned char iMirrored), (iMirrored))                                    \
    M(HRESULT, GetMirroredExtent, (unsigned char& oMirrored), (oMirrored))                                   \
    M(HRESULT, GetAutomatic, (int& oAutomatic), (oAutomatic))                                                \
    M(HRESULT, SetAutomatic, (const int& iAutomatic), (iAutomatic))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtrude, KVRBaseUnknown, KVRIWFXExtrude_METHODS)

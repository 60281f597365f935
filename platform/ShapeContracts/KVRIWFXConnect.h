#pragma once
// A connect curve ("WFXConnect"): joins two curves, each at a point, with an orientation (+1 or
// -1), a continuity and a tension at each end.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXConnect_METHODS(M)                                                                            \
    M(HRESULT, GetCurve1, (KVRISpecObject_var& oCurve), (oCurve))                                            \
    M(HRESULT, GetCurve2, (KVRISpecObject_var& oCurve), (oCurve))                                            \
    M(HRESULT, GetPoint1, (KVRISpecObject_var& oPoint), (oPoint))                                            \
    M(HRESULT, GetPoint2, (KVRISpecObject_var& oPoint), (oPoint))                                            \
    M(HRESULT, GetOrientation1, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, GetContinuity1, (int& oContinuity), (oContinuity))                                            \
    M(HRESULT, GetContinuity2, (int& oContinuity), (oContinuity))                                            \
    M(HRESULT, GetTension1, (KVRIKpvParm_var& oTension), (oTension))                                         \
    M(HRESULT, GetTension2, (KVRIKpvParm_var& oTension), (oTension))                                         \
    M(HRESULT, GetTrim, (unsigned char& oTrim), (oTrim))                                                     \
    M(HRESULT, GetBaseCurve, (KVRISpecObject_var& oCurve), (oCurve))                                         \
    M(HRESULT, GetConnectType, (int& oType), (oType))                                                        \
    M(HRESULT, SetCurve1, (KVRISpecObject_var iCurve), (iCurve))                                             \
    M(HRESULT, SetCurve2, (KVRISpecObject_var iCurve), (iCurve))                                             \
    M(HRESULT, SetPoint1, (KVRISpecObject_var iPoint), (iPoint))                                             \
    M(HRESULT, SetPoint2, (KVRISpecObject_var iPoint), (iPoint))                                             \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, SetContinuity1, (int iContinuity), (iContinuity))                                             \
    M(HRESULT, SetContinuity2, (int iContinuity), (iContinuity))                                             \
    M(HRESULT, SetTension1, (KVRIKpvParm_var iTension), (iTension))                                          \
    M(HRESULT, SetTension2, (KVRIKpvParm_var iTension), (iTension))                                          \
    M(HRESULT, SetTrim, (unsigned char iTrim), (iTrim))                                                      \
    M(HRESULT, SetBaseCurve, (KVRISpecObject_var iCurve), (iCurve))                                          \
    M(HRESULT, SetConnectType, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXConnect, KVRBaseUnknown, KVRIWFXConnect_METHODS)

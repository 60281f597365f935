#pragma once
// A combined curve ("WFXCombine"): made from two curves, each taken with a direction, and two
// solution choices.

#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCombine_METHODS(M)                                                                            \
    M(HRESULT, GetCurve1, (KVRISpecObject_var& oCurve), (oCurve))                                            \
    M(HRESULT, SetCurve1, (KVRISpecObject_var iCurve), (iCurve))                                             \
    M(HRESULT, GetCurve2, (KVRISpecObject_var& oCurve), (oCurve))                                            \
    M(HRESULT, SetCurve2, (KVRISpecObject_var iCurve), (iCurve))                                             \
    M(HRESULT, GetDirection1, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetDirection1, (KVRIWFXDirection_var iDirection), (iDirection))                               \
    M(HRESULT, GetDirection2, (KVRIWFXDirection_var& oDirection), (oDirection))                              \
    M(HRESULT, SetDirection2, (KVRIWFXDirection_var iDirection), (iDirection))                               \
    M(HRESULT, GetSolutionType, (int& oType), (oType))                                                       \
    M(HRESULT, GetSolutionTypeCombine, (int& oType), (oType))                                                \
    M(HRESULT, SetSolutionType, (int iType), (iType))                                                        \
    M(HRESULT, SetSolutionTypeCombine, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCombine, KVRBaseUnknown, KVRIWFXCombine_METHODS)

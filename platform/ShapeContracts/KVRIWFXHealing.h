#pragma once
// A healing ("WFXHealing"): the bodies it repairs, in order, the elements it holds fixed and the
// sharp edges it keeps, six parameters handed in by the caller and four integer settings stored as
// given. A change of the first body is told to the feature's notifier. Positions are 1-based.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXHealing_METHODS(M)                                                                            \
    M(HRESULT, GetBodiesToHeal, (KVRListValKVRISpecObject_var& oBodies), (oBodies))                          \
    M(HRESULT, GetFixElements, (KVRListValKVRISpecObject_var& oElements), (oElements))                       \
    M(HRESULT, GetVivEdges, (KVRListValKVRISpecObject_var& oEdges), (oEdges))                                \
    M(HRESULT, AddBodyToHeal, (const KVRISpecObject_var& iBody), (iBody))                                    \
    M(HRESULT, AddFixElement, (const KVRISpecObject_var& iElement), (iElement))                              \
    M(HRESULT, AddVivEdge, (const KVRISpecObject_var& iEdge), (iEdge))                                       \
    M(HRESULT, RemoveBodyToHeal, (int iPosition), (iPosition))                                               \
    M(HRESULT, RemoveFixElement, (int iPosition), (iPosition))                                               \
    M(HRESULT, RemoveVivEdge, (int iPosition), (iPosition))                                                  \
    M(HRESULT, GetMergeDist, (KVRIKpvParm_var& oDistance), (oDistance))                                      \
    M(HRESULT, SetMergeDist, (const KVRIKpvParm_var& iDistance), (iDistance))                                \
    M(HRESULT, GetTangencyAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                        \
    M(HRESULT, SetTangencyAngle, (const KVRIKpvParm_var& iAngle), (iAngle))                                  \
    M(HRESULT, GetCurvatureDev, (KVRIKpvParm_var& oDeviation), (oDeviation))                                 \
    M(HRESULT, SetCurvatureDev, (const KVRIKpvParm_var& iDeviation), (iDeviation))                           \
    M(HRESULT, GetCanonicFree, (int& oValue), (oValue))                                                      \
    M(HRESULT, SetCanonicFree, (int iValue), (iValue))                                                       \
    M(HRESULT, GetContinuity, (int& oValue), (oValue))                                                       \
    M(HRESULT, SetContinuity, (int iValue), (iValue))                                                        \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetDevUserG0, (KVRIKpvParm_var& oDeviation), (oDeviation))                                    \
    M(HRESULT, SetDevUserG0, (const KVRIKpvParm_var& iDeviation), (iDeviation))                              \
    M(HRESULT, GetDevUserG1, (KVRIKpvParm_var& oDeviation), (oDeviation))                                    \
    M(HRESULT, SetDevUserG1, (const KVRIKpvParm_var& iDeviation), (iDeviation))                              \
    M(HRESULT, GetSharpnessAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                       \
    M(HRESULT, SetSharpnessAngle, (const KVRIKpvParm_var& iAngle), (iAngle))                                 \
    M(HRESULT, SetBodyToHeal, (int iPosition, const KVRISpecObject_var& iBody), (iPosition, iBody))          \
    M(HRESULT, SetUnfreeze, (int iValue), (iValue))                                                          \
    M(HRESULT, GetUnfreeze, (int& oValue), (oValue))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXHealing, KVRBaseUnknown, KVRIWFXHealing_METHODS)

#pragma once
// A curve smoothing ("WFXCurveSmooth"): the curve and its support, three thresholds (tangency,
// curvature and deviation, the last two with an activity), fixed vertices and edges, a continuity
// condition at each end and a correction mode.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCurveSmooth_METHODS(M)                                                                        \
    M(HRESULT, GetCurveToSmooth, (KVRISpecObject_var& oCurve), (oCurve))                                     \
    M(HRESULT, SetCurveToSmooth, (KVRISpecObject_var iCurve), (iCurve))                                      \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetTangencyThresholdValue, (double& oValue), (oValue))                                        \
    M(HRESULT, GetTangencyThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                            \
    M(HRESULT, SetTangencyThresholdValue, (double iValue), (iValue))                                         \
    M(HRESULT, SetTangencyThreshold, (KVRIKpvParm_var iThreshold), (iThreshold))                             \
    M(HRESULT, GetCurvatureThresholdValue, (double& oValue), (oValue))                                       \
    M(HRESULT, GetCurvatureThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                           \
    M(HRESULT, SetCurvatureThresholdValue, (double iValue), (iValue))                                        \
    M(HRESULT, SetCurvatureThreshold, (KVRIKpvParm_var iThreshold), (iThreshold))                            \
    M(HRESULT, GetCurvatureThresholdActivity, (unsigned char& oActive), (oActive))                           \
    M(HRESULT, SetCurvatureThresholdActivity, (unsigned char iActive), (iActive))                            \
    M(HRESULT, GetMaximumDeviationValue, (double& oValue), (oValue))                                         \
    M(HRESULT, GetMaximumDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                             \
    M(HRESULT, SetMaximumDeviationValue, (double iValue), (iValue))                                          \
    M(HRESULT, SetMaximumDeviation, (KVRIKpvParm_var iDeviation), (iDeviation))                              \
    M(HRESULT, GetMaximumDeviationActivity, (unsigned char& oActive), (oActive))                             \
    M(HRESULT, SetMaximumDeviationActivity, (unsigned char iActive), (iActive))                              \
    M(HRESULT, GetTopoSimplifActivity, (unsigned char& oActive), (oActive))                                  \
    M(HRESULT, SetTopoSimplifActivity, (unsigned char iActive), (iActive))                                   \
    M(HRESULT, GetFixedVertices, (KVRListValKVRISpecObject_var& oVertices), (oVertices))                     \
    M(HRESULT, AddFixedVertex, (KVRISpecObject_var iVertex), (iVertex))                                      \
    M(HRESULT, SetFixedVertices, (KVRListValKVRISpecObject_var& iVertices), (iVertices))                     \
    M(HRESULT, RemoveAllFixedVertices, (), ())                                                               \
    M(HRESULT, GetFixedEdges, (KVRListValKVRISpecObject_var& oEdges), (oEdges))                              \
    M(HRESULT, AddFixedEdge, (KVRISpecObject_var iEdge), (iEdge))                                            \
    M(HRESULT, SetFixedEdges, (KVRListValKVRISpecObject_var& iEdges), (iEdges))                              \
    M(HRESULT, RemoveAllFixedEdges, (), ())                                                                  \
    M(HRESULT, GetExtremityCondition1, (int& oCondition), (oCondition))                                      \
    M(HRESULT, SetExtremityCondition1, (int iCondition), (iCondition))                                       \
    M(HRESULT, GetExtremityCondition2, (int& oCondition), (oCondition))                                      \
    M(HRESULT, SetExtremityCondition2, (int iCondition), (iCondition))                                       \
    M(HRESULT, GetCorrectionMode, (int& oMode), (oMode))                                                     \
    M(HRESULT, SetCorrectionMode, (int iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCurveSmooth, KVRBaseUnknown, KVRIWFXCurveSmooth_METHODS)

#pragma once
// The blend ("WFXBlend"): a surface spanned between two limit curves. Limit numbers are 1 (start
// limit) and 2 (end limit); the bulk getters fill arrays of two, index 0 for the start limit. The
// tension getters take one list pointer per limit, either of which may be null.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXBlend_METHODS(M)                                                                              \
    M(HRESULT, SetCurveWithClosingPoint,                                                                     \
      (int iLimit, KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint, int& oIndicator),           \
      (iLimit, iCurve, oClosingPoint, oIndicator))                                                           \
    M(HRESULT, SetCurve, (int iLimit, KVRISpecObject_var iCurve), (iLimit, iCurve))                          \
    M(HRESULT, SetOrientation, (int iLimit, int iOrientation), (iLimit, iOrientation))                       \
    M(HRESULT, SetPoint, (int iLimit, KVRISpecObject_var iPoint), (iLimit, iPoint))                          \
    M(HRESULT, RemovePoint, (int iLimit), (iLimit))                                                          \
    M(HRESULT, SetSupport, (int iLimit, KVRISpecObject_var iSupport), (iLimit, iSupport))                    \
    M(HRESULT, RemoveSupport, (int iLimit), (iLimit))                                                        \
    M(HRESULT, SetTransition, (int iLimit, int iTransition), (iLimit, iTransition))                          \
    M(HRESULT, SetContinuity, (int iLimit, int iContinuity), (iLimit, iContinuity))                          \
    M(HRESULT, SetTrimSupport, (int iLimit, int iTrim), (iLimit, iTrim))                                     \
    M(HRESULT, GetLimits,                                                                                    \
      (KVRISpecObject_var oCurves[2], int oOrientations[2], KVRISpecObject_var oPoints[2],          \
       KVRISpecObject_var oSupports[2], int oTransitions[2], int oContinuities[2],                  \
       int oTrimSupports[2]),                                                                             \
      (oCurves, oOrientations, oPoints, oSupports, oTransitions, oContinuities, oTrimSupports))              \
    M(HRESULT, SetTension, (int iLimit, int iType, const KVRListValKVRISpecObject_var& iParameters),         \
      (iLimit, iType, iParameters))                                                                          \
    M(HRESULT, SetTensionValues, (int iLimit, int iType, const KVRRawColldouble& iValues),                   \
      (iLimit, iType, iValues))                                                                              \
    M(HRESULT, SetTensionType, (int iLimit, int iType), (iLimit, iType))                                     \
    M(HRESULT, GetTensions, (int oTypes[2], KVRListValKVRISpecObject_var* ioLists[2]),                 \
      (oTypes, ioLists))                                                                                     \
    M(HRESULT, GetTensionValues, (int oTypes[2], KVRRawColldouble* ioValues[2]), (oTypes, ioValues))   \
    M(HRESULT, GetTensionTypes, (int oTypes[2]), (oTypes))                                                \
    M(HRESULT, SetCouplingMode, (int iMode), (iMode))                                                        \
    M(HRESULT, GetCouplingMode, (int& oMode), (oMode))                                                       \
    M(HRESULT, SetSpine, (const KVRISpecObject_var& iSpine), (iSpine))                                       \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine))                                             \
    M(HRESULT, SetBorder, (int iLimit, int iBorder), (iLimit, iBorder))                                      \
    M(HRESULT, GetBorders, (int oBorders[2]), (oBorders))                                                 \
    M(HRESULT, SetBooleanOperation, (int iValue), (iValue))                                                  \
    M(HRESULT, GetBooleanOperation, (int& oValue), (oValue))                                                 \
    M(HRESULT, GetSmoothDeviationActivity, (KVRBoolean& oFlag), (oFlag))                                     \
    M(HRESULT, SetSmoothDeviationActivity, (KVRBoolean iFlag), (iFlag))                                      \
    M(HRESULT, GetSmoothDeviation, (KVRIKpvParm_var& oParameter), (oParameter))                              \
    M(HRESULT, GetSmoothDeviationValue, (double& oValue), (oValue))                                          \
    M(HRESULT, SetSmoothDeviationValue, (double iValue), (iValue))                                           \
    M(HRESULT, SetSmoothDeviation, (KVRIKpvParm_var iParameter), (iParameter))                               \
    M(HRESULT, GetSmoothAngleThresholdActivity, (KVRBoolean& oFlag), (oFlag))                                \
    M(HRESULT, SetSmoothAngleThresholdActivity, (KVRBoolean iFlag), (iFlag))                                 \
    M(HRESULT, GetSmoothAngleThreshold, (KVRIKpvParm_var& oParameter), (oParameter))                         \
    M(HRESULT, GetSmoothAngleValue, (double& oValue), (oValue))                                              \
    M(HRESULT, SetSmoothAngleValue, (double iValue), (iValue))                                               \
    M(HRESULT, SetSmoothAngleThreshold, (KVRIKpvParm_var iParameter), (iParameter))                          \
    M(HRESULT, GetRuledDevelopableSurface, (KVRBoolean& oFlag), (oFlag))                                     \
    M(HRESULT, SetRuledDevelopableSurface, (KVRBoolean iFlag), (iFlag))                                      \
    M(HRESULT, GetRuledDevConnection, (int iLimit, int& oConnection), (iLimit, oConnection))                 \
    M(HRESULT, SetRuledDevConnection, (int iLimit, int iConnection), (iLimit, iConnection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXBlend, KVRBaseUnknown, KVRIWFXBlend_METHODS)

#pragma once
// A conic ("WFXConic"): a planar curve on a support plane through a start and an end constraint,
// up to three intermediate ones, an optional meeting point of the end tangents and an optional
// conic parameter. Constraints are curve constraint points, numbered 1 (start), 2 to 4
// (Element1..Element3) and 5 (end). Tangents travel as three doubles x, y, z.

#include "KVRIKpvParm.h"
#include "KVRIWFXCurveCst.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXConic_METHODS(M)                                                                              \
    M(HRESULT, CheckInputs, (int& oCase), (oCase))                                                           \
    M(HRESULT, GetTangentPointRank, (int iConditions, int& oRank), (iConditions, oRank))                     \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, GetStartCst, (KVRIWFXCurveCst_var& oCst), (oCst))                                             \
    M(HRESULT, SetStartCst, (KVRIWFXCurveCst_var iCst), (iCst))                                              \
    M(HRESULT, GetEndCst, (KVRIWFXCurveCst_var& oCst), (oCst))                                               \
    M(HRESULT, SetEndCst, (KVRIWFXCurveCst_var iCst), (iCst))                                                \
    M(HRESULT, GetElement, (KVRIWFXCurveCst_var& oCst, int iIndex), (oCst, iIndex))                          \
    M(HRESULT, SetElement, (KVRIWFXCurveCst_var iCst, int iIndex), (iCst, iIndex))                           \
    M(HRESULT, GetPointTgtInt, (KVRISpecObject_var& oPoint), (oPoint))                                       \
    M(HRESULT, SetPointTgtInt, (KVRISpecObject_var iPoint), (iPoint))                                        \
    M(HRESULT, GetConicParmValue, (double& oValue), (oValue))                                                \
    M(HRESULT, GetConicParm, (KVRIKpvParm_var& oParm), (oParm))                                              \
    M(HRESULT, SetConicParmValue, (double iValue), (iValue))                                                 \
    M(HRESULT, SetConicParm, (KVRIKpvParm_var iParm), (iParm))                                               \
    M(HRESULT, GetConicUserTol, (KVRIKpvParm_var& oTol), (oTol))                                             \
    M(HRESULT, SetConicUserTol, (KVRIKpvParm_var iTol), (iTol))                                              \
    M(HRESULT, GetConstraintPoint, (int iNumber, KVRISpecObject_var& oPoint), (iNumber, oPoint))             \
    M(HRESULT, CheckPointPosition, (KVRISpecObject_var iPoint, KVRISpecObject_var iPlane, int& oStatus,      \
                                    KVRISpecObject_var iP2, KVRISpecObject_var iP3),                         \
      (iPoint, iPlane, oStatus, iP2, iP3))                                                                   \
    M(HRESULT, GetConstraintTangent, (int iNumber, KVRIWFXDirection_var& oDirection, int& oInvert),          \
      (iNumber, oDirection, oInvert))                                                                        \
    M(HRESULT, GetTangentVector, (KVRIWFXDirection_var iDirection, int iInvert, double* oVector),            \
      (iDirection, iInvert, oVector))                                                                        \
    M(HRESULT, CheckTangentOrientations, (KVRISpecObject_var iMeeting, const double* iStartTangent,          \
                                          const double* iEndTangent, KVRISpecObject_var iStart,              \
                                          KVRISpecObject_var iEnd, KVRIKpvParm_var iParm,                    \
                                          KVRISpecObject_var iPassing, int& oStatus),                        \
      (iMeeting, iStartTangent, iEndTangent, iStart, iEnd, iParm, iPassing, oStatus))                        \
    M(HRESULT, CheckConicParmRange, (KVRISpecObject_var iMeeting, const double* iStartTangent,               \
                                     const double* iEndTangent, KVRISpecObject_var iStart,                   \
                                     KVRISpecObject_var iEnd, const double* iValue, double& oMinimum,        \
                                     int& oStatus),                                                          \
      (iMeeting, iStartTangent, iEndTangent, iStart, iEnd, iValue, oMinimum, oStatus))                       \
    M(HRESULT, GetDefParabol, (int& oDefParabol), (oDefParabol))                                             \
    M(HRESULT, SetDefParabol, (const int& iDefParabol), (iDefParabol))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXConic, KVRBaseUnknown, KVRIWFXConic_METHODS)

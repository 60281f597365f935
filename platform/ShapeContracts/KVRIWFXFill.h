#pragma once
// The fill ("WFXFill"): a surface spanned by a closed outer boundary of curves, each curve resting
// on an optional support with a continuity on it, with optional inner contours, passing
// constraints, a global continuity, a deviation mode with its parameter and a few options.
// Positions are 1-based; inner contours are addressed by their index, their curves by position.

#include "KVRIKpvParm.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXFill_METHODS(M)                                                                               \
    M(HRESULT, AddBoundary, (const KVRISpecObject_var& iCurve), (iCurve))                                    \
    M(HRESULT, InsertBoundaryAfter, (const KVRISpecObject_var& iCurve, int iPosition), (iCurve, iPosition))  \
    M(HRESULT, InsertBoundaryBefore, (const KVRISpecObject_var& iCurve, int iPosition), (iCurve, iPosition)) \
    M(HRESULT, GetBoundaryPosition, (const KVRISpecObject_var& iCurve, int& oPosition), (iCurve, oPosition)) \
    M(HRESULT, GetBoundary, (KVRISpecObject_var& oCurve, int iPosition), (oCurve, iPosition))                \
    M(HRESULT, RemoveBoundary, (int iPosition), (iPosition))                                                 \
    M(HRESULT, RemoveAllBoundaries, (), ())                                                                  \
    M(HRESULT, ReplaceBoundary, (const KVRISpecObject_var& iCurve, int iPosition), (iCurve, iPosition))      \
    M(HRESULT, GetBoundaryCount, (int& oCount), (oCount))                                                    \
    M(HRESULT, GetBoundaries, (KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oSupports), \
      (oCurves, oSupports))                                                                                  \
    M(HRESULT, SetBoundarySupport, (const KVRISpecObject_var& iCurve, const KVRISpecObject_var& iSupport),   \
      (iCurve, iSupport))                                                                                    \
    M(HRESULT, GetBoundarySupport, (KVRISpecObject_var& oSupport, int iPosition), (oSupport, iPosition))     \
    M(HRESULT, RemoveBoundarySupport, (int iPosition), (iPosition))                                          \
    M(HRESULT, ReplaceBoundarySupport, (const KVRISpecObject_var& iSupport, int iPosition),                  \
      (iSupport, iPosition))                                                                                 \
    M(HRESULT, GetContinuity, (int& oContinuity), (oContinuity))                                             \
    M(HRESULT, GetBoundaryContinuity, (int& oContinuity, int iPosition), (oContinuity, iPosition))           \
    M(HRESULT, SetContinuity, (int iContinuity), (iContinuity))                                              \
    M(HRESULT, SetBoundaryContinuity, (int iContinuity, int iPosition), (iContinuity, iPosition))            \
    M(HRESULT, GetConstraint, (KVRISpecObject_var& oConstraint), (oConstraint))                              \
    M(HRESULT, SetConstraint, (KVRISpecObject_var iConstraint), (iConstraint))                               \
    M(HRESULT, GetConstraints, (KVRListValKVRISpecObject_var& oConstraints), (oConstraints))                 \
    M(HRESULT, AddConstraint, (KVRISpecObject_var iConstraint), (iConstraint))                               \
    M(HRESULT, RemoveConstraint, (int iPosition), (iPosition))                                               \
    M(HRESULT, ReplaceConstraint, (int iPosition, const KVRISpecObject_var& iConstraint),                    \
      (iPosition, iConstraint))                                                                              \
    M(HRESULT, GetPlaneOnly, (KVRBoolean& oPlaneOnly), (oPlaneOnly))                                         \
    M(HRESULT, SetPlaneOnly, (KVRBoolean iPlaneOnly), (iPlaneOnly))                                          \
    M(HRESULT, SetTolerantMode, (KVRBoolean iMode), (iMode))                                                 \
    M(HRESULT, GetTolerantMode, (KVRBoolean& oMode), (oMode))                                                \
    M(HRESULT, SetDeviation, (KVRIKpvParm_var iDeviation), (iDeviation))                                     \
    M(HRESULT, GetDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                                    \
    M(HRESULT, GetBoundaryContinuities, (KVRRawCollint& oContinuities), (oContinuities))                     \
    M(HRESULT, RemoveAllConstraints, (), ())                                                                 \
    M(HRESULT, AddInnerBoundaryCurve, (const KVRISpecObject_var& iCurve, int iIndex), (iCurve, iIndex))      \
    M(HRESULT, InsertInnerBoundaryCurveAfter, (const KVRISpecObject_var& iCurve, int iInner, int iPosition), \
      (iCurve, iInner, iPosition))                                                                           \
    M(HRESULT, GetInnerBoundaryCount, (int& oCount), (oCount))                                               \
    M(HRESULT, InsertInnerBoundaryCurveBefore, (const KVRISpecObject_var& iCurve, int iInner, int iPosition), \
      (iCurve, iInner, iPosition))                                                                           \
    M(HRESULT, GetInnerBoundaryCurvePosition,                                                                \
      (const KVRISpecObject_var& iCurve, const int& iInner, int& oPosition), (iCurve, iInner, oPosition))    \
    M(HRESULT, GetInnerBoundaryCurve, (KVRISpecObject_var& oCurve, const int& iInner, const int& iPosition), \
      (oCurve, iInner, iPosition))                                                                           \
    M(HRESULT, RemoveInnerBoundaryCurve, (int iInner, int iPosition), (iInner, iPosition))                   \
    M(HRESULT, RemoveInnerBoundary, (int iInner), (iInner))                                                  \
    M(HRESULT, ReplaceInnerBoundaryCurve, (const KVRISpecObject_var& iCurve, int iInner, int iPosition),     \
      (iCurve, iInner, iPosition))                                                                           \
    M(HRESULT, GetInnerBoundaryCurveCount, (int iInner, int& oCount), (iInner, oCount))                      \
    M(HRESULT, GetInnerBoundaryCurves,                                                                       \
      (KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oSupports, int iInner),          \
      (oCurves, oSupports, iInner))                                                                          \
    M(HRESULT, SetInnerBoundarySupport,                                                                      \
      (const KVRISpecObject_var& iCurve, const KVRISpecObject_var& iSupport, int iInner),                    \
      (iCurve, iSupport, iInner))                                                                            \
    M(HRESULT, GetInnerBoundarySupport, (KVRISpecObject_var& oSupport, int iInner, int iPosition),           \
      (oSupport, iInner, iPosition))                                                                         \
    M(HRESULT, RemoveInnerBoundarySupport, (int iInner, int iPosition), (iInner, iPosition))                 \
    M(HRESULT, ReplaceInnerBoundarySupport, (const KVRISpecObject_var& iSupport, int iInner, int iPosition), \
      (iSupport, iInner, iPosition))                                                                         \
    M(HRESULT, GetInnerBoundaryContinuity, (int& oContinuity, int iInner, int iPosition),                    \
      (oContinuity, iInner, iPosition))                                                                      \
    M(HRESULT, SetInnerBoundaryContinuity, (int iContinuity, int iInner, int iPosition),                     \
      (iContinuity, iInner, iPosition))                                                                      \
    M(HRESULT, AddInnerBoundary, (), ())                                                                     \
    M(HRESULT, SetCanonicalShapeDetection, (int iValue), (iValue))                                           \
    M(HRESULT, GetCanonicalShapeDetection, (int& oValue), (oValue))                                          \
    M(HRESULT, SetDeviationMode, (const int& iMode), (iMode))                                                \
    M(HRESULT, GetDeviationMode, (int& oMode), (oMode))                                                      \
    M(HRESULT, SetCheckTrimMode, (const KVRBoolean& iMode), (iMode))                                         \
    M(HRESULT, GetCheckTrimMode, (KVRBoolean& oMode), (oMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXFill, KVRBaseUnknown, KVRIWFXFill_METHODS)

#pragma once
// The loft ("WFXLoft"): a surface through an ordered list of sections, steered by guides, a spine,
// couplings and conditions at its first and last section. Sections and guides are addressed by
// their curve; a section given as a face is replaced by a boundary curve made from it.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXLoft_METHODS(M)                                                                               \
    M(HRESULT, AddSection,                                                                                   \
      (KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary, KVRISpecObject_var& oClosingPoint,          \
       int& oClosure, int iMode, KVRISpecObject_var iReference),                                             \
      (iInput, oBoundary, oClosingPoint, oClosure, iMode, iReference))                                       \
    M(HRESULT, InsertSection, (KVRISpecObject_var iSection, int iMode, KVRISpecObject_var iReference),       \
      (iSection, iMode, iReference))                                                                         \
    M(HRESULT, RemoveSection, (KVRISpecObject_var iSection), (iSection))                                     \
    M(HRESULT, ReplaceSection,                                                                               \
      (KVRISpecObject_var iOld, KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary,                    \
       KVRISpecObject_var& oClosingPoint, int& oClosure),                                                    \
      (iOld, iInput, oBoundary, oClosingPoint, oClosure))                                                    \
    M(HRESULT, ReplaceSectionCurve, (KVRISpecObject_var iOld, KVRISpecObject_var iNew), (iOld, iNew))        \
    M(HRESULT, SetSectionOrientation, (KVRISpecObject_var iSection, int iOrientation),                       \
      (iSection, iOrientation))                                                                              \
    M(HRESULT, SetSectionTangent, (KVRISpecObject_var iSection, KVRISpecObject_var iTangent),                \
      (iSection, iTangent))                                                                                  \
    M(HRESULT, RemoveSectionTangent, (KVRISpecObject_var iSection), (iSection))                              \
    M(HRESULT, SetSectionComputeTangent, (KVRISpecObject_var iSection, int iValue), (iSection, iValue))      \
    M(HRESULT, SetSectionPoint, (KVRISpecObject_var iSection, KVRISpecObject_var iPoint),                    \
      (iSection, iPoint))                                                                                    \
    M(HRESULT, RemoveSectionPoint, (KVRISpecObject_var iSection), (iSection))                                \
    M(HRESULT, GetSections,                                                                                  \
      (KVRListValKVRISpecObject_var& oCurves, KVRRawCollint& oOrientations,                                  \
       KVRListValKVRISpecObject_var& oPoints, KVRISpecObject_var& oStartTangent,                             \
       KVRISpecObject_var& oEndTangent),                                                                     \
      (oCurves, oOrientations, oPoints, oStartTangent, oEndTangent))                                         \
    M(HRESULT, GetSections,                                                                                  \
      (KVRListValKVRISpecObject_var& oCurves, KVRRawCollint& oOrientations,                                  \
       KVRListValKVRISpecObject_var& oPoints, KVRISpecObject_var& oStartTangent, int& oStartContinuity,      \
       KVRISpecObject_var& oEndTangent, int& oEndContinuity),                                                \
      (oCurves, oOrientations, oPoints, oStartTangent, oStartContinuity, oEndTangent, oEndContinuity))       \
    M(HRESULT, GetComputeTangents, (int& oStart, int& oEnd), (oStart, oEnd))                                 \
    M(HRESULT, SetSpine, (int iKind, KVRISpecObject_var iSpine), (iKind, iSpine))                            \
    M(HRESULT, GetSpine, (int& oKind, KVRISpecObject_var& oSpine), (oKind, oSpine))                          \
    M(HRESULT, InsertGuide, (KVRISpecObject_var iGuide, int iMode, KVRISpecObject_var iReference),           \
      (iGuide, iMode, iReference))                                                                           \
    M(HRESULT, ReplaceGuide, (KVRISpecObject_var iOld, KVRISpecObject_var iNew), (iOld, iNew))               \
    M(HRESULT, RemoveGuide, (KVRISpecObject_var iGuide), (iGuide))                                           \
    M(HRESULT, SetGuideTangent, (KVRISpecObject_var iGuide, KVRISpecObject_var iTangent), (iGuide, iTangent)) \
    M(HRESULT, RemoveGuideTangent, (KVRISpecObject_var iGuide), (iGuide))                                    \
    M(HRESULT, GetGuides, (KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oTangents),  \
      (oCurves, oTangents))                                                                                  \
    M(HRESULT, GetGuideCurves, (KVRListValKVRISpecObject_var& oCurves), (oCurves))                           \
    M(HRESULT, GetGuides,                                                                                    \
      (KVRListValKVRISpecObject_var& oCurves, KVRListValKVRISpecObject_var& oTangents,                       \
       KVRRawCollint& oContinuities),                                                                        \
      (oCurves, oTangents, oContinuities))                                                                   \
    M(HRESULT, SetSectionCoupling, (int iMode), (iMode))                                                     \
    M(HRESULT, GetSectionCoupling, (int& oMode), (oMode))                                                    \
    M(HRESULT, SetRelimitation, (int iValue), (iValue))                                                      \
    M(HRESULT, GetRelimitation, (int& oValue), (oValue))                                                     \
    M(HRESULT, SetCanonicalShapeDetection, (int iValue), (iValue))                                           \
    M(HRESULT, GetCanonicalShapeDetection, (int& oValue), (oValue))                                          \
    M(HRESULT, GetFaces, (KVRISpecObject_var& oStartFace, KVRISpecObject_var& oEndFace),                     \
      (oStartFace, oEndFace))                                                                                \
    M(HRESULT, SetSectionFace, (KVRISpecObject_var iSection, KVRISpecObject_var iFace), (iSection, iFace))   \
    M(HRESULT, RemoveSectionFace, (KVRISpecObject_var iSection), (iSection))                                 \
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
    M(HRESULT, GetContext, (int& oContext), (oContext))                                                      \
    M(HRESULT, SetContext, (int iContext), (iContext))                                                       \
    M(HRESULT, SetAreaLaw, (KVRIKpvLaw_var iLaw), (iLaw))                                                    \
    M(HRESULT, GetAreaLaw, (KVRIKpvLaw_var& oLaw), (oLaw))                                                   \
    M(HRESULT, SetAreaLawToleranceValue, (double iValue), (iValue))                                          \
    M(HRESULT, GetAreaLawTolerance, (KVRIKpvParm_var& oParameter), (oParameter))                             \
    M(HRESULT, GetAreaLawToleranceValue, (double& oValue), (oValue))                                         \
    M(HRESULT, SetSectionTangent,                                                                            \
      (const KVRISpecObject_var& iSection, const KVRISpecObject_var& iTangent, const int& iContinuity),      \
      (iSection, iTangent, iContinuity))                                                                     \
    M(HRESULT, ClearSectionTangent, (const KVRISpecObject_var& iSection), (iSection))                        \
    M(HRESULT, SetGuideTangent,                                                                              \
      (const KVRISpecObject_var& iGuide, const KVRISpecObject_var& iTangent, const int& iContinuity),        \
      (iGuide, iTangent, iContinuity))                                                                       \
    M(HRESULT, ClearGuideTangent, (const KVRISpecObject_var& iGuide), (iGuide))                              \
    M(HRESULT, InsertSectionOrientation, (int iPosition, int iMode), (iPosition, iMode))                     \
    M(HRESULT, SetCurveWithClosingPoint,                                                                     \
      (KVRISpecObject_var iCurve, KVRISpecObject_var& oClosingPoint, int& oClosure),                         \
      (iCurve, oClosingPoint, oClosure))                                                                     \
    M(HRESULT, GetSectionFace, (KVRISpecObject_var iSection, KVRISpecObject_var& oFace), (iSection, oFace))  \
    M(HRESULT, BoundaryFromFace, (KVRISpecObject_var iInput, KVRISpecObject_var& oBoundary), (iInput, oBoundary))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXLoft, KVRBaseUnknown, KVRIWFXLoft_METHODS)

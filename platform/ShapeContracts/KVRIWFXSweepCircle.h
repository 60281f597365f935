#pragma once
// The circle sweep: the inputs of a circular profile, kept on the sweep's type object. Radius and
// angles are values or laws; the context says whether the sweep yields a surface or a volume.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweepCircle_METHODS(M)                                                                        \
    M(HRESULT, GetGuide, (KVRISpecObject_var& oGuide, int iPosition), (oGuide, iPosition))                   \
    M(HRESULT, GetFirstGuide, (KVRISpecObject_var& oGuide), (oGuide))                                        \
    M(HRESULT, SetGuide, (KVRISpecObject_var iGuide, int iPosition), (iGuide, iPosition))                    \
    M(HRESULT, SetFirstGuide, (KVRISpecObject_var iGuide), (iGuide))                                         \
    M(HRESULT, GetGuideCount, (int& oCount), (oCount))                                                       \
    M(HRESULT, RemoveAllGuides, (), ())                                                                      \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine))                                             \
    M(HRESULT, SetSpine, (KVRISpecObject_var iSpine), (iSpine))                                              \
    M(HRESULT, GetRelimiters,                                                                                \
      (KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2, unsigned char& oInv2),  \
      (oElem1, oInv1, oElem2, oInv2))                                                                        \
    M(HRESULT, SetRelimiters,                                                                                \
      (const KVRISpecObject_var& iElem1, unsigned char iInv1, const KVRISpecObject_var& iElem2,              \
       unsigned char iInv2),                                                                                 \
      (iElem1, iInv1, iElem2, iInv2))                                                                        \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetChoice, (int& oChoice), (oChoice))                                                         \
    M(HRESULT, SetChoice, (int iChoice), (iChoice))                                                          \
    M(HRESULT, GetChoiceNo, (int& oC1, int& oC2, int& oC3), (oC1, oC2, oC3))                                 \
    M(HRESULT, SetChoiceNo, (int iC1, int iC2, int iC3), (iC1, iC2, iC3))                                    \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference))                                 \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference))                                  \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius, int iPosition), (oRadius, iPosition))                   \
    M(HRESULT, GetRadiusValue, (double& oValue, int iPosition), (oValue, iPosition))                         \
    M(HRESULT, SetRadius, (KVRIKpvParm_var iRadius, int iPosition), (iRadius, iPosition))                    \
    M(HRESULT, SetRadiusValue, (double iValue, int iPosition), (iValue, iPosition))                          \
    M(HRESULT, GetRadiusCount, (int& oCount), (oCount))                                                      \
    M(HRESULT, RemoveAllRadii, (), ())                                                                       \
    M(HRESULT, GetRadiusLaw, (KVRIKpvLaw_var& oLaw), (oLaw))                                                 \
    M(HRESULT, GetRadii, (KVRIKpvParm_var& oRadius1, KVRIKpvParm_var& oRadius2, int& oLawType),              \
      (oRadius1, oRadius2, oLawType))                                                                        \
    M(HRESULT, SetRadiusLaw, (const KVRIKpvLaw_var& iLaw), (iLaw))                                           \
    M(HRESULT, SetRadii, (const KVRIKpvParm_var& iRadius1, const KVRIKpvParm_var& iRadius2, int iLawType),   \
      (iRadius1, iRadius2, iLawType))                                                                        \
    M(HRESULT, GetRadiusLawType, (int& oLawType), (oLawType))                                                \
    M(HRESULT, SetRadiusLawType, (int iLawType), (iLawType))                                                 \
    M(HRESULT, GetRadiusLawInv, (unsigned char& oInv), (oInv))                                               \
    M(HRESULT, SetRadiusLawInv, (unsigned char iInv), (iInv))                                                \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle, int iPosition), (oAngle, iPosition))                      \
    M(HRESULT, GetAngleValue, (double& oValue, int iPosition), (oValue, iPosition))                          \
    M(HRESULT, SetAngle, (KVRIKpvParm_var iAngle, int iPosition), (iAngle, iPosition))                       \
    M(HRESULT, SetAngleValue, (double iValue, int iPosition), (iValue, iPosition))                           \
    M(HRESULT, GetAngleCount, (int& oCount), (oCount))                                                       \
    M(HRESULT, RemoveAllAngles, (), ())                                                                      \
    M(HRESULT, GetAngles,                                                                                    \
      (KVRIKpvParm_var& oFirstStart, KVRIKpvParm_var& oFirstEnd, int& oFirstType,                            \
       KVRIKpvParm_var& oSecondStart, KVRIKpvParm_var& oSecondEnd, int& oSecondType),                        \
      (oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd, oSecondType))                           \
    M(HRESULT, GetAngleSpecs,                                                                                \
      (KVRISpecObject_var& oFirstStart, KVRISpecObject_var& oFirstEnd, int& oFirstType,                      \
       KVRISpecObject_var& oSecondStart, KVRISpecObject_var& oSecondEnd, int& oSecondType),                  \
      (oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd, oSecondType))                           \
    M(HRESULT, SetAngles,                                                                                    \
      (const KVRIKpvParm_var& iFirstStart, const KVRIKpvParm_var& iFirstEnd, int iFirstType,                 \
       const KVRIKpvParm_var& iSecondStart, const KVRIKpvParm_var& iSecondEnd, int iSecondType),             \
      (iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType))                           \
    M(HRESULT, SetAngleSpecs,                                                                                \
      (const KVRISpecObject_var& iFirstStart, const KVRISpecObject_var& iFirstEnd, int iFirstType,           \
       const KVRISpecObject_var& iSecondStart, const KVRISpecObject_var& iSecondEnd, int iSecondType),       \
      (iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType))                           \
    M(HRESULT, GetAngleLawType, (int& oFirst, int& oSecond), (oFirst, oSecond))                              \
    M(HRESULT, SetAngleLawType, (int iFirst, int iSecond), (iFirst, iSecond))                                \
    M(HRESULT, GetAngleLawInv, (unsigned char& oFirst, unsigned char& oSecond), (oFirst, oSecond))           \
    M(HRESULT, SetAngleLawInv, (unsigned char iFirst, unsigned char iSecond), (iFirst, iSecond))             \
    M(HRESULT, GetSmoothActivity, (unsigned char& oActivity), (oActivity))                                   \
    M(HRESULT, SetSmoothActivity, (unsigned char iActivity), (iActivity))                                    \
    M(HRESULT, GetSmoothAngle, (KVRIKpvParm_var& oAngle), (oAngle))                                          \
    M(HRESULT, GetSmoothAngleValue, (double& oValue), (oValue))                                              \
    M(HRESULT, SetSmoothAngle, (const KVRIKpvParm_var& iAngle), (iAngle))                                    \
    M(HRESULT, SetSmoothAngleValue, (double iValue), (iValue))                                               \
    M(HRESULT, GetDeviationActivity, (unsigned char& oActivity), (oActivity))                                \
    M(HRESULT, SetDeviationActivity, (unsigned char iActivity), (iActivity))                                 \
    M(HRESULT, GetGuideDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                               \
    M(HRESULT, GetGuideDeviationValue, (double& oValue), (oValue))                                           \
    M(HRESULT, SetGuideDeviation, (const KVRIKpvParm_var& iDeviation), (iDeviation))                         \
    M(HRESULT, SetGuideDeviationValue, (double iValue), (iValue))                                            \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim))                                                               \
    M(HRESULT, SetTrim, (int iTrim), (iTrim))                                                                \
    M(HRESULT, GetContext, (int& oContext), (oContext))                                                      \
    M(HRESULT, SetContext, (int iContext), (iContext))                                                       \
    M(HRESULT, SetCanonicalShapeDetection, (int iDetection), (iDetection))                                   \
    M(HRESULT, GetCanonicalShapeDetection, (int& oDetection), (oDetection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweepCircle, KVRBaseUnknown, KVRIWFXSweepCircle_METHODS)

#pragma once
// The line sweep: the inputs of a segment profile, kept on the sweep's type object. The angle is a
// value, two values or a law; each of the two lengths likewise, with a definition of its own; a draft
// pairs locations with angles in two lists of equal length.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweepSegment_METHODS(M) \
    M(HRESULT, GetGuideCrv, (KVRISpecObject_var& oCurve, int iPosition), (oCurve, iPosition)) \
    M(HRESULT, GetFirstGuide, (KVRISpecObject_var& oCurve), (oCurve)) \
    M(HRESULT, SetGuideCrv, (KVRISpecObject_var iCurve, int iPosition), (iCurve, iPosition)) \
    M(HRESULT, SetFirstGuideCrv, (KVRISpecObject_var iCurve), (iCurve)) \
    M(HRESULT, GetGuideCrvCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllGuideCrvs, (), ()) \
    M(HRESULT, GetGuideSurf, (KVRISpecObject_var& oSurface, int iPosition), (oSurface, iPosition)) \
    M(HRESULT, GetFirstGuideSurf, (KVRISpecObject_var& oSurface), (oSurface)) \
    M(HRESULT, SetGuideSurf, (KVRISpecObject_var iSurface, int iPosition), (iSurface, iPosition)) \
    M(HRESULT, SetFirstGuideSurf, (KVRISpecObject_var iSurface), (iSurface)) \
    M(HRESULT, GetGuideSurfCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllGuideSurfs, (), ()) \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine)) \
    M(HRESULT, SetSpine, (KVRISpecObject_var iSpine), (iSpine)) \
    M(HRESULT, GetRelimiters, (KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2, unsigned char& oInv2), (oElem1, oInv1, oElem2, oInv2)) \
    M(HRESULT, SetRelimiters, (const KVRISpecObject_var& iElem1, unsigned char iInv1, const KVRISpecObject_var& iElem2, unsigned char iInv2), (iElem1, iInv1, iElem2, iInv2)) \
    M(HRESULT, GetMode, (int& oMode), (oMode)) \
    M(HRESULT, SetMode, (int iMode), (iMode)) \
    M(HRESULT, GetChoiceNo, (int& oC1, int& oC2, int& oC3), (oC1, oC2, oC3)) \
    M(HRESULT, SetChoiceNo, (int iC1, int iC2, int iC3), (iC1, iC2, iC3)) \
    M(HRESULT, GetChoiceNo5, (int& oC1, int& oC2, int& oC3, int& oC4, int& oC5), (oC1, oC2, oC3, oC4, oC5)) \
    M(HRESULT, SetChoiceNo5, (int iC1, int iC2, int iC3, int iC4, int iC5), (iC1, iC2, iC3, iC4, iC5)) \
    M(HRESULT, GetAngle, (KVRIKpvParm_var& oAngle, int iPosition), (oAngle, iPosition)) \
    M(HRESULT, GetAngleValue, (double& oValue, int iPosition), (oValue, iPosition)) \
    M(HRESULT, SetAngle, (KVRIKpvParm_var iAngle, int iPosition), (iAngle, iPosition)) \
    M(HRESULT, SetAngleValue, (double iValue, int iPosition), (iValue, iPosition)) \
    M(HRESULT, GetAngleCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllAngles, (), ()) \
    M(HRESULT, GetAngularLaw, (KVRIKpvLaw_var& oLaw), (oLaw)) \
    M(HRESULT, GetAngles, (KVRIKpvParm_var& oAngle1, KVRIKpvParm_var& oAngle2, int& oLawType), (oAngle1, oAngle2, oLawType)) \
    M(HRESULT, SetAngularLaw, (const KVRIKpvLaw_var& iLaw), (iLaw)) \
    M(HRESULT, SetAngles, (const KVRIKpvParm_var& iAngle1, const KVRIKpvParm_var& iAngle2, int iLawType), (iAngle1, iAngle2, iLawType)) \
    M(HRESULT, GetAngularLawType, (int& oLawType), (oLawType)) \
    M(HRESULT, SetAngularLawType, (int iLawType), (iLawType)) \
    M(HRESULT, GetAngularLawInv, (unsigned char& oInv), (oInv)) \
    M(HRESULT, SetAngularLawInv, (unsigned char iInv), (iInv)) \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength, int iPosition), (oLength, iPosition)) \
    M(HRESULT, GetLengthValue, (double& oValue, int iPosition), (oValue, iPosition)) \
    M(HRESULT, SetLength, (KVRIKpvParm_var iLength, int iPosition), (iLength, iPosition)) \
    M(HRESULT, SetLengthValue, (double iValue, int iPosition), (iValue, iPosition)) \
    M(HRESULT, GetLengthCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllLengths, (), ()) \
    M(HRESULT, GetLengths, (KVRIKpvParm_var& oFirstStart, KVRIKpvParm_var& oFirstEnd, int& oFirstType, KVRIKpvParm_var& oSecondStart, KVRIKpvParm_var& oSecondEnd, int& oSecondType), (oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd, oSecondType)) \
    M(HRESULT, GetLengthSpecs, (KVRISpecObject_var& oFirstStart, KVRISpecObject_var& oFirstEnd, int& oFirstType, KVRISpecObject_var& oSecondStart, KVRISpecObject_var& oSecondEnd, int& oSecondType), (oFirstStart, oFirstEnd, oFirstType, oSecondStart, oSecondEnd, oSecondType)) \
    M(HRESULT, SetLengths, (const KVRIKpvParm_var& iFirstStart, const KVRIKpvParm_var& iFirstEnd, int iFirstType, const KVRIKpvParm_var& iSecondStart, const KVRIKpvParm_var& iSecondEnd, int iSecondType), (iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType)) \
    M(HRESULT, SetLengthSpecs, (const KVRISpecObject_var& iFirstStart, const KVRISpecObject_var& iFirstEnd, int iFirstType, const KVRISpecObject_var& iSecondStart, const KVRISpecObject_var& iSecondEnd, int iSecondType), (iFirstStart, iFirstEnd, iFirstType, iSecondStart, iSecondEnd, iSecondType)) \
    M(HRESULT, GetLengthLawType, (int& oFirst, int& oSecond), (oFirst, oSecond)) \
    M(HRESULT, SetLengthLawType, (int iFirst, int iSecond), (iFirst, iSecond)) \
    M(HRESULT, GetLengthLawInv, (unsigned char& oFirst, unsigned char& oSecond), (oFirst, oSecond)) \
    M(HRESULT, SetLengthLawInv, (unsigned char iFirst, unsigned char iSecond), (iFirst, iSecond)) \
    M(HRESULT, GetSmoothActivity, (unsigned char& oActivity), (oActivity)) \
    M(HRESULT, SetSmoothActivity, (unsigned char iActivity), (iActivity)) \
    M(HRESULT, GetSmoothAngle, (KVRIKpvParm_var& oAngle), (oAngle)) \
    M(HRESULT, GetSmoothAngleValue, (double& oValue), (oValue)) \
    M(HRESULT, SetSmoothAngle, (const KVRIKpvParm_var& iAngle), (iAngle)) \
    M(HRESULT, SetSmoothAngleValue, (double iValue), (iValue)) \
    M(HRESULT, GetDeviationActivity, (unsigned char& oActivity), (oActivity)) \
    M(HRESULT, SetDeviationActivity, (unsigned char iActivity), (iActivity)) \
    M(HRESULT, GetGuideDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation)) \
    M(HRESULT, GetGuideDeviationValue, (double& oValue), (oValue)) \
    M(HRESULT, SetGuideDeviation, (const KVRIKpvParm_var& iDeviation), (iDeviation)) \
    M(HRESULT, SetGuideDeviationValue, (double iValue), (iValue)) \
    M(HRESULT, GetDraftMode, (int& oMode), (oMode)) \
    M(HRESULT, SetDraftMode, (int iMode), (iMode)) \
    M(HRESULT, GetDraftDirection, (KVRIWFXDirection_var& oDirection), (oDirection)) \
    M(HRESULT, SetDraftDirection, (const KVRIWFXDirection_var& iDirection), (iDirection)) \
    M(HRESULT, GetDraftAngleLocs, (KVRListValKVRISpecObject_var& oLocations, KVRListValKVRBaseUnknown_var& oAngles), (oLocations, oAngles)) \
    M(HRESULT, AddDraftAngleLoc, (KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle), (iLocation, iAngle)) \
    M(HRESULT, InsertDraftAngleLocBefore, (KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle, int iPosition), (iLocation, iAngle, iPosition)) \
    M(HRESULT, InsertDraftAngleLocAfter, (KVRISpecObject_var iLocation, const KVRISpecObject_var& iAngle, int iPosition), (iLocation, iAngle, iPosition)) \
    M(HRESULT, RemoveDraftAngleLoc, (int iPosition), (iPosition)) \
    M(HRESULT, RemoveAllDraftAngleLocs, (), ()) \
    M(HRESULT, GetFirstLengthDef, (int& oType, KVRISpecObject_var& oElement), (oType, oElement)) \
    M(HRESULT, SetFirstLengthDef, (int iType, KVRISpecObject_var iElement), (iType, iElement)) \
    M(HRESULT, GetSecondLengthDef, (int& oType, KVRISpecObject_var& oElement), (oType, oElement)) \
    M(HRESULT, SetSecondLengthDef, (int iType, KVRISpecObject_var iElement), (iType, iElement)) \
    M(HRESULT, GetTrim, (int& oTrim), (oTrim)) \
    M(HRESULT, SetTrim, (int iTrim), (iTrim)) \
    M(HRESULT, GetTrimFlags, (int& oFirst, int& oSecond), (oFirst, oSecond)) \
    M(HRESULT, SetTrimFlags, (int iFirst, int iSecond), (iFirst, iSecond)) \
    M(HRESULT, GetContext, (int& oContext), (oContext)) \
    M(HRESULT, SetContext, (int iContext), (iContext)) \
    M(HRESULT, GetSolutionNumber, (int& oNumber), (oNumber)) \
    M(HRESULT, SetSolutionNumber, (int iNumber), (iNumber)) \
    M(HRESULT, SetCanonicalShapeDetection, (int iDetection), (iDetection)) \
    M(HRESULT, GetCanonicalShapeDetection, (int& oDetection), (oDetection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweepSegment, KVRBaseUnknown, KVRIWFXSweepSegment_METHODS)

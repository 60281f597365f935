#pragma once
// The explicit sweep: a profile given by the user, placed on the guides by a positioned profile
// ("WFXPositionTransfo") and swept along one or two guides. Its inputs live in the positioning-inputs
// sub-feature; its placement settings are those of the positioned profile, shown here; its options
// sit on the sweep's type object. Answered through a tie, on every sweep whatever its kind.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweepUnspec_METHODS(M) \
    M(HRESULT, GetGuide, (KVRISpecObject_var& oGuide, int iPosition), (oGuide, iPosition)) \
    M(HRESULT, GetFirstGuide, (KVRISpecObject_var& oGuide), (oGuide)) \
    M(HRESULT, SetGuide, (KVRISpecObject_var iGuide, int iPosition), (iGuide, iPosition)) \
    M(HRESULT, SetFirstGuide, (KVRISpecObject_var iGuide), (iGuide)) \
    M(HRESULT, GetGuideCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllGuides, (), ()) \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile)) \
    M(HRESULT, SetProfile, (KVRISpecObject_var iProfile), (iProfile)) \
    M(HRESULT, SetSketchDefault, (unsigned char iDefault), (iDefault)) \
    M(HRESULT, GetSketchDefault, (unsigned char& oDefault), (oDefault)) \
    M(HRESULT, GetPositionedProfile, (KVRISpecObject_var& oPositioned), (oPositioned)) \
    M(HRESULT, SetPositionedProfile, (KVRISpecObject_var iPositioned), (iPositioned)) \
    M(HRESULT, GetPositionMode, (int& oMode), (oMode)) \
    M(HRESULT, SetPositionMode, (int iMode), (iMode)) \
    M(HRESULT, GetFittingPoints, (KVRISpecObject_var& oFirst, KVRISpecObject_var& oSecond), (oFirst, oSecond)) \
    M(HRESULT, SetFittingPoints, (KVRISpecObject_var iFirst, KVRISpecObject_var iSecond), (iFirst, iSecond)) \
    M(HRESULT, RemoveAllFittingPoints, (), ()) \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine)) \
    M(HRESULT, SetSpine, (KVRISpecObject_var iSpine), (iSpine)) \
    M(HRESULT, GetRelimiters, (KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2, unsigned char& oInv2), (oElem1, oInv1, oElem2, oInv2)) \
    M(HRESULT, SetRelimiters, (KVRISpecObject_var iElem1, unsigned char iInv1, KVRISpecObject_var iElem2, unsigned char iInv2), (iElem1, iInv1, iElem2, iInv2)) \
    M(HRESULT, GetReference, (KVRISpecObject_var& oReference), (oReference)) \
    M(HRESULT, SetReference, (KVRISpecObject_var iReference), (iReference)) \
    M(HRESULT, GetAngleRef, (KVRIKpvParm_var& oAngle, int iPosition), (oAngle, iPosition)) \
    M(HRESULT, GetAngleRefValue, (double& oValue, int iPosition), (oValue, iPosition)) \
    M(HRESULT, SetAngleRef, (KVRIKpvParm_var iAngle, int iPosition), (iAngle, iPosition)) \
    M(HRESULT, SetAngleRefValue, (double iValue, int iPosition), (iValue, iPosition)) \
    M(HRESULT, GetAngleRefCount, (int& oCount), (oCount)) \
    M(HRESULT, RemoveAllAngleRefs, (), ()) \
    M(HRESULT, GetAngularLaw, (KVRIKpvLaw_var& oLaw), (oLaw)) \
    M(HRESULT, SetAngularLaw, (KVRIKpvLaw_var iLaw), (iLaw)) \
    M(HRESULT, GetAngularLawType, (int& oLawType), (oLawType)) \
    M(HRESULT, SetAngularLawType, (int iLawType), (iLawType)) \
    M(HRESULT, GetAngularLawInv, (unsigned char& oInv), (oInv)) \
    M(HRESULT, SetAngularLawInv, (unsigned char iInv), (iInv)) \
    M(HRESULT, GetLengthPosi, (KVRIKpvParm_var& oLength, int iIndex), (oLength, iIndex)) \
    M(HRESULT, SetLengthPosiValue, (double iValue, int iIndex), (iValue, iIndex)) \
    M(HRESULT, SetLengthPosi, (KVRIKpvParm_var iLength, int iIndex), (iLength, iIndex)) \
    M(HRESULT, GetLengthPosiCount, (int& oCount), (oCount)) \
    M(HRESULT, GetAnglePosi, (KVRIKpvParm_var& oAngle, int iIndex), (oAngle, iIndex)) \
    M(HRESULT, SetAnglePosiValue, (double iValue, int iIndex), (iValue, iIndex)) \
    M(HRESULT, SetAnglePosi, (KVRIKpvParm_var iAngle, int iIndex), (iAngle, iIndex)) \
    M(HRESULT, GetAnglePosiCount, (int& oCount), (oCount)) \
    M(HRESULT, GetFirstSwapAxesPosi, (int& oSwap), (oSwap)) \
    M(HRESULT, GetSwapAxesPosi, (int& oSwap, int iIndex), (oSwap, iIndex)) \
    M(HRESULT, SetFirstSwapAxesPosi, (int iSwap), (iSwap)) \
    M(HRESULT, SetSwapAxesPosi, (int iSwap, int iIndex), (iSwap, iIndex)) \
    M(HRESULT, GetFirstPointPosi, (KVRISpecObject_var& oPoint), (oPoint)) \
    M(HRESULT, GetPointPosi, (KVRISpecObject_var& oPoint, int iIndex), (oPoint, iIndex)) \
    M(HRESULT, SetFirstPointPosi, (KVRISpecObject_var iPoint), (iPoint)) \
    M(HRESULT, SetPointPosi, (KVRISpecObject_var iPoint, int iIndex), (iPoint, iIndex)) \
    M(HRESULT, GetFirstDirectionPosi, (KVRIWFXDirection_var& oDirection), (oDirection)) \
    M(HRESULT, GetDirectionPosi, (KVRIWFXDirection_var& oDirection, int iIndex), (oDirection, iIndex)) \
    M(HRESULT, SetFirstDirectionPosi, (KVRIWFXDirection_var iDirection), (iDirection)) \
    M(HRESULT, SetDirectionPosi, (KVRIWFXDirection_var iDirection, int iIndex), (iDirection, iIndex)) \
    M(HRESULT, GetInitialDirCompMode, (int& oMode), (oMode)) \
    M(HRESULT, SetInitialDirCompMode, (int iMode), (iMode)) \
    M(HRESULT, GetSmoothActivity, (unsigned char& oActivity), (oActivity)) \
    M(HRESULT, SetSmoothActivity, (unsigned char iActivity), (iActivity)) \
    M(HRESULT, GetSmoothAngle, (KVRIKpvParm_var& oAngle), (oAngle)) \
    M(HRESULT, GetSmoothAngleValue, (double& oValue), (oValue)) \
    M(HRESULT, SetSmoothAngle, (KVRIKpvParm_var iAngle), (iAngle)) \
    M(HRESULT, SetSmoothAngleValue, (double iValue), (iValue)) \
    M(HRESULT, GetDeviationActivity, (unsigned char& oActivity), (oActivity)) \
    M(HRESULT, SetDeviationActivity, (unsigned char iActivity), (iActivity)) \
    M(HRESULT, GetGuideDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation)) \
    M(HRESULT, GetGuideDeviationValue, (double& oValue), (oValue)) \
    M(HRESULT, SetGuideDeviation, (KVRIKpvParm_var iDeviation), (iDeviation)) \
    M(HRESULT, SetGuideDeviationValue, (double iValue), (iValue)) \
    M(HRESULT, GetMode, (int& oMode), (oMode)) \
    M(HRESULT, SetMode, (int iMode), (iMode)) \
    M(HRESULT, GetPullingDir, (KVRIWFXDirection_var& oDirection), (oDirection)) \
    M(HRESULT, SetPullingDir, (KVRIWFXDirection_var iDirection), (iDirection)) \
    M(HRESULT, GetGuideProj, (unsigned char& oProjection), (oProjection)) \
    M(HRESULT, SetGuideProj, (unsigned char iProjection), (iProjection)) \
    M(HRESULT, GetContext, (int& oContext), (oContext)) \
    M(HRESULT, SetContext, (int iContext), (iContext)) \
    M(HRESULT, RemoveSecondFittingPoint, (), ()) \
    M(HRESULT, GetSolutionNumber, (int& oNumber), (oNumber)) \
    M(HRESULT, SetSolutionNumber, (int iNumber), (iNumber)) \
    M(HRESULT, SetCanonicalShapeDetection, (int iDetection), (iDetection)) \
    M(HRESULT, GetCanonicalShapeDetection, (int& oDetection), (oDetection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweepUnspec, KVRBaseUnknown, KVRIWFXSweepUnspec_METHODS)
KVR_DECLARE_TIE(KVRIWFXSweepUnspec, KVRIWFXSweepUnspec_METHODS)

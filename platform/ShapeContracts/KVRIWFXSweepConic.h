#pragma once
// The conic sweep: the inputs of a conical profile, kept on the sweep's type object. Each guide is a
// curve or, once it carries a reference or angles of its own, an extended guide holding the curve
// and those inputs. The conic parameter is one value, a start and an end value, or a law.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXSweepConic_METHODS(M) \
    M(HRESULT, GetGuide, (KVRISpecObject_var& oGuide, int iPosition), (oGuide, iPosition)) \
    M(HRESULT, SetGuide, (KVRISpecObject_var iGuide, int iPosition), (iGuide, iPosition)) \
    M(HRESULT, InsertGuide, (KVRISpecObject_var iGuide, int iPosition), (iGuide, iPosition)) \
    M(HRESULT, RemoveGuide, (int iPosition), (iPosition)) \
    M(HRESULT, GetGuideCount, (int& oCount), (oCount)) \
    M(HRESULT, GetGuideAngleLaw, (KVRISpecObject_var& oReference, KVRIKpvLaw_var& oLaw, int iPosition), (oReference, oLaw, iPosition)) \
    M(HRESULT, GetGuideAngles, (KVRISpecObject_var& oReference, KVRIKpvParm_var& oAngle1, KVRIKpvParm_var& oAngle2, int& oLawType, int iPosition), (oReference, oAngle1, oAngle2, oLawType, iPosition)) \
    M(HRESULT, SetGuideAngleLaw, (KVRISpecObject_var iReference, KVRIKpvLaw_var iLaw, int iPosition), (iReference, iLaw, iPosition)) \
    M(HRESULT, SetGuideAngles, (KVRISpecObject_var iReference, KVRIKpvParm_var iAngle1, KVRIKpvParm_var iAngle2, const int& iLawType, int iPosition), (iReference, iAngle1, iAngle2, iLawType, iPosition)) \
    M(HRESULT, GetGuideAngleLawInv, (int iPosition, unsigned char& oInv), (iPosition, oInv)) \
    M(HRESULT, SetGuideAngleLawInv, (int iPosition, unsigned char iInv), (iPosition, iInv)) \
    M(HRESULT, RemoveGuideReference, (int iPosition), (iPosition)) \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine)) \
    M(HRESULT, SetSpine, (KVRISpecObject_var iSpine), (iSpine)) \
    M(HRESULT, GetRelimiters, (KVRISpecObject_var& oElem1, unsigned char& oInv1, KVRISpecObject_var& oElem2, unsigned char& oInv2), (oElem1, oInv1, oElem2, oInv2)) \
    M(HRESULT, SetRelimiters, (const KVRISpecObject_var& iElem1, unsigned char iInv1, const KVRISpecObject_var& iElem2, unsigned char iInv2), (iElem1, iInv1, iElem2, iInv2)) \
    M(HRESULT, GetParameterValue, (double& oValue), (oValue)) \
    M(HRESULT, GetParameter, (KVRIKpvParm_var& oParameter), (oParameter)) \
    M(HRESULT, SetParameterValue, (double iValue), (iValue)) \
    M(HRESULT, SetParameter, (KVRIKpvParm_var iParameter), (iParameter)) \
    M(HRESULT, GetParameterLaw, (KVRIKpvLaw_var& oLaw), (oLaw)) \
    M(HRESULT, GetParameterValues, (double& oStart, double& oEnd, int& oLawType), (oStart, oEnd, oLawType)) \
    M(HRESULT, GetParameters, (KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd, int& oLawType), (oStart, oEnd, oLawType)) \
    M(HRESULT, SetParameterLaw, (KVRIKpvLaw_var iLaw), (iLaw)) \
    M(HRESULT, SetParameterValues, (double iStart, double iEnd, int iLawType), (iStart, iEnd, iLawType)) \
    M(HRESULT, SetParameters, (KVRIKpvParm_var iStart, KVRIKpvParm_var iEnd, int iLawType), (iStart, iEnd, iLawType)) \
    M(HRESULT, GetParameterLawType, (int& oLawType), (oLawType)) \
    M(HRESULT, SetParameterLawType, (int iLawType), (iLawType)) \
    M(HRESULT, GetParameterLawInv, (unsigned char& oInv), (oInv)) \
    M(HRESULT, SetParameterLawInv, (unsigned char iInv), (iInv)) \
    M(HRESULT, RemoveParameter, (), ()) \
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
    M(HRESULT, SetCanonicalShapeDetection, (int iDetection), (iDetection)) \
    M(HRESULT, GetCanonicalShapeDetection, (int& oDetection), (oDetection))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSweepConic, KVRBaseUnknown, KVRIWFXSweepConic_METHODS)

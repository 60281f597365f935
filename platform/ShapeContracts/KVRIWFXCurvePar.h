#pragma once
// A parallel curve ("WFXCurvePar"): a curve at a distance from a reference curve on a support. It may
// own a twin on the other side of the reference curve, which its setters keep in step; a twin that
// is a secondary output takes no edit of its own. The first distance may be a law in place of a
// parameter.

#include "KVRIKpvLaw.h"
#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCurvePar_METHODS(M)\
    M(HRESULT, GetOffset, (KVRISpecObject_var& oCurve), (oCurve))                                            \
    M(HRESULT, GetSupport, (KVRISpecObject_var& oSupport), (oSupport))                                       \
    M(HRESULT, GetLengthValue, (double& oValue), (oValue))                                                   \
    M(HRESULT, GetLength, (KVRIKpvParm_var& oLength), (oLength))                                             \
    M(HRESULT, GetLength2Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetLength2, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength1Value, (double& oValue), (oValue))                                                  \
    M(HRESULT, GetLength1, (KVRIKpvParm_var& oLength), (oLength))                                            \
    M(HRESULT, GetLength1Law, (KVRIKpvLaw_var& oLaw), (oLaw))                                                \
    M(HRESULT, GetOrientation, (unsigned char& oOrientation), (oOrientation))                                \
    M(HRESULT, GetGeodesic, (unsigned char& oGeodesic), (oGeodesic))                                         \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, GetInvertLaw, (unsigned char& oInvert), (oInvert))                                            \
    M(HRESULT, GetNormalPlane, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                           \
    M(HRESULT, SetNormalPlane, (double iX, double iY, double iZ), (iX, iY, iZ))                              \
    M(HRESULT, SetOffset, (KVRISpecObject_var iCurve), (iCurve))                                             \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, SetLength, (KVRIKpvParm_var iLength), (iLength))                                              \
    M(HRESULT, SetLengthValue, (double iValue), (iValue))                                                    \
    M(HRESULT, SetLength2, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength2Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetLength1, (KVRIKpvParm_var iLength), (iLength))                                             \
    M(HRESULT, SetLength1Value, (double iValue), (iValue))                                                   \
    M(HRESULT, SetLength1Law, (KVRIKpvLaw_var iLaw), (iLaw))                                                 \
    M(HRESULT, SetOrientation, (unsigned char iOrientation), (iOrientation))                                 \
    M(HRESULT, SetGeodesic, (unsigned char iGeodesic), (iGeodesic))                                          \
    M(HRESULT, SetInvertLaw, (unsigned char iInvert), (iInvert))                                             \
    M(HRESULT, IsLength1ALaw, (unsigned char& oIsLaw), (oIsLaw))                                             \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, GetPitchLawType, (int& oType), (oType))                                                       \
    M(HRESULT, SetPitchLawType, (int iType), (iType))                                                        \
    M(HRESULT, SetTMSmoothingType, (int iType), (iType))                                                     \
    M(HRESULT, GetTMSmoothingType, (int& oType), (oType))                                                    \
    M(HRESULT, SetTMDeviationValue, (double iValue), (iValue))                                               \
    M(HRESULT, SetTMDeviation, (KVRIKpvParm_var iDeviation), (iDeviation))                                   \
    M(HRESULT, GetTMDeviationValue, (double& oValue), (oValue))                                              \
    M(HRESULT, GetTMDeviation, (KVRIKpvParm_var& oDeviation), (oDeviation))                                  \
    M(HRESULT, GetPassingPoint, (KVRISpecObject_var& oPoint), (oPoint))                                      \
    M(HRESULT, SetPassingPoint, (KVRISpecObject_var iPoint), (iPoint))                                       \
    M(HRESULT, SetBothSides, (unsigned char iBothSides), (iBothSides))                                       \
    M(HRESULT, GetBothSides, (unsigned char& oBothSides), (oBothSides))                                      \
    M(HRESULT, GetOtherSide, (KVRISpecObject_var& oCurve), (oCurve))                                         \
    M(HRESULT, SetTM3DSmoothing, (unsigned char iSmoothing), (iSmoothing))                                   \
    M(HRESULT, GetTM3DSmoothing, (unsigned char& oSmoothing), (oSmoothing))                                  \
    M(HRESULT, SetIntExtrapolateUpToSupport, (int iExtrapolate), (iExtrapolate))                             \
    M(HRESULT, GetIntExtrapolateUpToSupport, (int& oExtrapolate), (oExtrapolate))                            \
    M(HRESULT, SetContext, (int iContext), (iContext))                                                       \
    M(HRESULT, GetContext, (int& oContext), (oContext))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCurvePar, KVRBaseUnknown, KVRIWFXCurvePar_METHODS)

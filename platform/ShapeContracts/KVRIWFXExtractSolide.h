#pragma once
// An extract ("WFXExtract"): the element extracted with a kind of extraction, a complementary mode,
// a federation flag, a support and three optional thresholds (curvature, distance, angle), each
// with its value, its parameter and an activity.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXExtractSolide_METHODS(M)                                                                      \
    M(KVRISpecObject_var, GetElement, (), ())                                                                \
    M(HRESULT, SetElement, (KVRISpecObject_var iElement), (iElement))                                        \
    M(KVRISpecObject_var, GetSupport, (), ())                                                                \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(int, GetExtractType, (), ())                                                                           \
    M(HRESULT, SetExtractType, (int iType), (iType))                                                         \
    M(HRESULT, SetComplementary, (KVRBoolean iComplementary), (iComplementary))                              \
    M(KVRBoolean, GetComplementary, (), ())                                                                  \
    M(HRESULT, GetFederation, (KVRBoolean& oFederation), (oFederation))                                      \
    M(HRESULT, SetFederation, (KVRBoolean iFederation), (iFederation))                                       \
    M(HRESULT, GetCurvatureThresholdValue, (double& oValue), (oValue))                                       \
    M(HRESULT, GetCurvatureThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                           \
    M(HRESULT, SetCurvatureThresholdValue, (double iValue), (iValue))                                        \
    M(HRESULT, SetCurvatureThreshold, (KVRIKpvParm_var iThreshold), (iThreshold))                            \
    M(HRESULT, IsCurvatureThresholdActive, (KVRBoolean& oActive), (oActive))                                 \
    M(HRESULT, ActivateCurvatureThreshold, (KVRBoolean iActive), (iActive))                                  \
    M(HRESULT, GetDistanceThresholdValue, (double& oValue), (oValue))                                        \
    M(HRESULT, GetDistanceThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                            \
    M(HRESULT, SetDistanceThresholdValue, (double iValue), (iValue))                                         \
    M(HRESULT, SetDistanceThreshold, (KVRIKpvParm_var iThreshold), (iThreshold))                             \
    M(HRESULT, IsDistanceThresholdActive, (KVRBoolean& oActive), (oActive))                                  \
    M(HRESULT, ActivateDistanceThreshold, (KVRBoolean iActive), (iActive))                                   \
    M(HRESULT, GetAngularThresholdValue, (double& oValue), (oValue))                                         \
    M(HRESULT, GetAngularThreshold, (KVRIKpvParm_var& oThreshold), (oThreshold))                             \
    M(HRESULT, SetAngularThresholdValue, (double iValue), (iValue))                                          \
    M(HRESULT, SetAngularThreshold, (KVRIKpvParm_var iThreshold), (iThreshold))                              \
    M(HRESULT, IsAngularThresholdActive, (KVRBoolean& oActive), (oActive))                                   \
    M(HRESULT, ActivateAngularThreshold, (KVRBoolean iActive), (iActive))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXExtractSolide, KVRBaseUnknown, KVRIWFXExtractSolide_METHODS)

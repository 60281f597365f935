#pragma once
// A fillet between two elements: its inputs and options live on the fillet's type object. An
// orientation reads +1 or -1; -1 stores the one boolean, every other value the other. From
// SetFirstLawRelimiter on, each setter stands before its getter.

#include "KVRIKpvParm.h"
#include "KVRIWFXIntegratedLaw.h"
#include "KVRLists.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXFilletBiTangent_METHODS(M)                                                                    \
    M(HRESULT, GetElement1, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement1, (const KVRISpecObject_var& iElement), (iElement))                                \
    M(HRESULT, GetElement2, (KVRISpecObject_var& oElement), (oElement))                                      \
    M(HRESULT, SetElement2, (const KVRISpecObject_var& iElement), (iElement))                                \
    M(HRESULT, GetRadius, (KVRIKpvParm_var& oRadius), (oRadius))                                             \
    M(HRESULT, GetRadiusValue, (double& oRadius), (oRadius))                                                 \
    M(HRESULT, SetRadius, (const KVRIKpvParm_var& iRadius), (iRadius))                                       \
    M(HRESULT, SetRadiusValue, (double iRadius), (iRadius))                                                  \
    M(HRESULT, GetOrientation1, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOrientation2, (int& oOrientation), (oOrientation))                                         \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, InvertOrientation1, (), ())                                                                   \
    M(HRESULT, InvertOrientation2, (), ())                                                                   \
    M(HRESULT, GetSupportsHoldTrim, (int& oMode), (oMode))                                                   \
    M(HRESULT, SetSupportsHoldTrim, (int iMode), (iMode))                                                    \
    M(HRESULT, GetRibbonRelimitation, (int& oMode), (oMode))                                                 \
    M(HRESULT, SetRibbonRelimitation, (int iMode), (iMode))                                                  \
    M(HRESULT, GetSpine, (KVRISpecObject_var& oSpine), (oSpine))                                             \
    M(HRESULT, SetSpine, (const KVRISpecObject_var& iSpine), (iSpine))                                       \
    M(HRESULT, GetHoldCurve, (KVRISpecObject_var& oCurve), (oCurve))                                         \
    M(HRESULT, SetHoldCurve, (const KVRISpecObject_var& iCurve), (iCurve))                                   \
    M(HRESULT, GetFacesToKeep, (KVRListValKVRISpecObject_var& oFaces), (oFaces))                             \
    M(HRESULT, AddFacesToKeep, (const KVRISpecObject_var& iFace), (iFace))                                   \
    M(HRESULT, RemoveFacesToKeep, (const KVRISpecObject_var& iFace), (iFace))                                \
    M(HRESULT, RemoveAllFacesToKeep, (), ())                                                                 \
    M(HRESULT, GetIntegratedLaw, (KVRIWFXIntegratedLaw_var& oLaw), (oLaw))                                   \
    M(HRESULT, SetIntegratedLaw, (const KVRIWFXIntegratedLaw_var& iLaw), (iLaw))                             \
    M(HRESULT, SetFirstLawRelimiter, (const KVRISpecObject_var& iRelimiter), (iRelimiter))                   \
    M(HRESULT, GetFirstLawRelimiter, (KVRISpecObject_var& oRelimiter), (oRelimiter))                         \
    M(HRESULT, SetSecondLawRelimiter, (const KVRISpecObject_var& iRelimiter), (iRelimiter))                  \
    M(HRESULT, GetSecondLawRelimiter, (KVRISpecObject_var& oRelimiter), (oRelimiter))                        \
    M(HRESULT, SetSectionType, (int iType), (iType))                                                         \
    M(HRESULT, GetSectionType, (int& oType), (oType))                                                        \
    M(HRESULT, SetConicParam, (const KVRIKpvParm_var& iParam), (iParam))                                     \
    M(HRESULT, GetConicParam, (KVRIKpvParm_var& oParam), (oParam))                                           \
    M(HRESULT, SetRadiusType, (int iType), (iType))                                                          \
    M(HRESULT, GetRadiusType, (int& oType), (oType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXFilletBiTangent, KVRBaseUnknown, KVRIWFXFilletBiTangent_METHODS)

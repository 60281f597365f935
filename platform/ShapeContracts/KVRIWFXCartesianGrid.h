#pragma once
// The cartesian grid of a working support ("WFXCartGrid", a "WFXGrid"): an origin, a first
// direction held as a direction feature, a second direction held as a vector, steps and ranges held
// as parameters, an orientation per direction, labels, two integer settings, and the coupling of
// the steps of the two directions. Missing directions are derived from the support plane of the
// working support that aggregates the grid.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRMathVector.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRUnicodeString.h"

// clang-format off
#define KVRIWFXCartesianGrid_METHODS(M)                                                                      \
    M(HRESULT, GetGridAxis,                                                                                  \
      (double& oX, double& oY, double& oZ, KVRMathVector& oFirst, KVRMathVector& oSecond),                   \
      (oX, oY, oZ, oFirst, oSecond))                                                                         \
    M(HRESULT, SetAxisOrigin, (double iX, double iY, double iZ), (iX, iY, iZ))                               \
    M(HRESULT, UnsetAxisOrigin, (), ())                                                                      \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (const KVRIWFXDirection_var& iDirection), (iDirection))                         \
    M(HRESULT, GetPosition, (KVRMathVector& oSecond), (oSecond))                                             \
    M(HRESULT, SetPosition, (double iX, double iY, double iZ), (iX, iY, iZ))                                 \
    M(int, GetGridParams, (), ())                                                                            \
    M(HRESULT, SetGridParams, (int iParams), (iParams))                                                      \
    M(KVRBoolean, IsStepsCoupled, (), ())                                                                    \
    M(HRESULT, SetStepsCoupled, (int iOn), (iOn))                                                            \
    M(HRESULT, GetStep1Value, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetStep1, (KVRIKpvParm_var& oStep), (oStep))                                                  \
    M(HRESULT, SetStep1, (const KVRIKpvParm_var& iStep), (iStep))                                            \
    M(HRESULT, GetStep2Value, (int& oValue), (oValue))                                                       \
    M(HRESULT, GetStep2, (KVRIKpvParm_var& oStep), (oStep))                                                  \
    M(HRESULT, SetStep2, (const KVRIKpvParm_var& iStep), (iStep))                                            \
    M(HRESULT, GetStep3Value, (double& oValue), (oValue))                                                    \
    M(HRESULT, GetStep3, (KVRIKpvParm_var& oStep), (oStep))                                                  \
    M(HRESULT, SetStep3, (const KVRIKpvParm_var& iStep), (iStep))                                            \
    M(HRESULT, GetStep4Value, (int& oValue), (oValue))                                                       \
    M(HRESULT, GetStep4, (KVRIKpvParm_var& oStep), (oStep))                                                  \
    M(HRESULT, SetStep4, (const KVRIKpvParm_var& iStep), (iStep))                                            \
    M(HRESULT, SetLabels, (int iPosition, const KVRUnicodeString& iFirst, const KVRUnicodeString& iSecond),  \
      (iPosition, iFirst, iSecond))                                                                          \
    M(HRESULT, GetLabels, (int& oPosition, KVRUnicodeString& oFirst, KVRUnicodeString& oSecond),             \
      (oPosition, oFirst, oSecond))                                                                          \
    M(HRESULT, GetRange1, (KVRIKpvParm_var& oRange), (oRange))                                               \
    M(HRESULT, SetRange1, (const KVRIKpvParm_var& iRange), (iRange))                                         \
    M(HRESULT, GetRange2, (KVRIKpvParm_var& oRange), (oRange))                                               \
    M(HRESULT, SetRange2, (const KVRIKpvParm_var& iRange), (iRange))                                         \
    M(int, GetOrientation1, (), ())                                                                          \
    M(HRESULT, SetOrientation1, (int iOrientation), (iOrientation))                                          \
    M(int, GetOrientation2, (), ())                                                                          \
    M(HRESULT, SetOrientation2, (int iOrientation), (iOrientation))                                          \
    M(HRESULT, GetOriginForRanges, (KVRISpecObject_var& oOrigin), (oOrigin))                                 \
    M(HRESULT, SetOriginForRanges, (const KVRISpecObject_var& iOrigin), (iOrigin))                           \
    M(int, GetType, (), ())                                                                                  \
    M(HRESULT, SetType, (int iType), (iType))                                                                \
    M(HRESULT, SetLabelHeight, (const KVRIKpvParm_var& iHeight), (iHeight))                                  \
    M(HRESULT, GetLabelHeight, (KVRIKpvParm_var& oHeight), (oHeight))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCartesianGrid, KVRBaseUnknown, KVRIWFXCartesianGrid_METHODS)

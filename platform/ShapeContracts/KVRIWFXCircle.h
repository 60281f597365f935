#pragma once
// The circle feature ("WFXCircle") as a whole: its kind (Type, with the kind's inputs in a type object),
// the limits and angles all kinds share, the stored description of the computed circle, and the axis
// lines and centre point it owns. SetType takes an optional input list and a position array with at
// least as many entries; it fills the array, the caller stores the inputs.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCircle_METHODS(M)                                                                             \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, SetType, (int iType, KVRListValKVRISpecObject_var* iInputs, int* ioPositions),                \
      (iType, iInputs, ioPositions))                                                                         \
    M(HRESULT, GetCenterMath, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                            \
    M(HRESULT, GetCenterMathRadius, (double& oRadius), (oRadius))                                            \
    M(HRESULT, GetCenterMathNormal, (double& oX, double& oY, double& oZ), (oX, oY, oZ))                      \
    M(HRESULT, GetLimits, (int& oLimits), (oLimits))                                                         \
    M(HRESULT, SetLimits, (int iLimits), (iLimits))                                                          \
    M(HRESULT, GetAngles, (KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd), (oStart, oEnd))                  \
    M(HRESULT, SetAngles, (KVRIKpvParm_var iStart, KVRIKpvParm_var iEnd), (iStart, iEnd))                    \
    M(HRESULT, SetAxisComputation, (unsigned char iAxisComputation), (iAxisComputation))                     \
    M(HRESULT, GetAxisComputation, (unsigned char& oAxisComputation), (oAxisComputation))                    \
    M(HRESULT, SetCenterComputation, (unsigned char iCenterComputation), (iCenterComputation))               \
    M(HRESULT, GetCenterComputation, (unsigned char& oCenterComputation), (oCenterComputation))              \
    M(HRESULT, GetDirection, (KVRIWFXDirection_var& oDirection), (oDirection))                               \
    M(HRESULT, SetDirection, (KVRIWFXDirection_var iDirection), (iDirection))                                \
    M(HRESULT, GetAxis, (int iIndex, KVRISpecObject_var& oAxis), (iIndex, oAxis))                            \
    M(HRESULT, GetComputedCenter, (KVRISpecObject_var& oCenter), (oCenter))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCircle, KVRBaseUnknown, KVRIWFXCircle_METHODS)

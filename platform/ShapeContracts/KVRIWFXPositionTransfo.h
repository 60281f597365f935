#pragma once
// The positioning of a profile ("WFXPositionTransfo"): up to two origin points and two directions,
// arranged by packed bits of Mode, lengths and angles reached through the owner (a develop parent or
// an explicit-sweep grandparent), axis inversions, and the two positioned axis systems computed from
// the owner's reference axes. Overloads without an index use index 1.

#include "KVRIKpvParm.h"
#include "KVRIWFXDirection.h"
#include "KVRMathAxis.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXPositionTransfo_METHODS(M)                                                                    \
    M(HRESULT, GetMode, (int& oMode), (oMode))                                                               \
    M(HRESULT, SetMode, (int iMode), (iMode))                                                                \
    M(HRESULT, GetProfile, (KVRISpecObject_var& oProfile), (oProfile))                                       \
    M(HRESULT, SetProfile, (KVRISpecObject_var iProfile), (iProfile))                                        \
    M(HRESULT, GetLengthPosi, (KVRIKpvParm_var& oLength, int iIndex), (oLength, iIndex))                     \
    M(HRESULT, AppendLengthPosi, (KVRIKpvParm_var iLength), (iLength))                                       \
    M(HRESULT, SetLengthPosiValue, (double iValue, int iIndex), (iValue, iIndex))                            \
    M(HRESULT, SetLengthPosi, (KVRIKpvParm_var iLength, int iIndex), (iLength, iIndex))                      \
    M(HRESULT, GetLengthPosiCount, (int& oCount), (oCount))                                                  \
    M(HRESULT, RemoveAllLengthPosi, (), ())                                                                  \
    M(HRESULT, GetAnglePosi, (KVRIKpvParm_var& oAngle, int iIndex), (oAngle, iIndex))                        \
    M(HRESULT, AppendAnglePosi, (KVRIKpvParm_var iAngle), (iAngle))                                          \
    M(HRESULT, SetAnglePosiValue, (double iValue, int iIndex), (iValue, iIndex))                             \
    M(HRESULT, SetAnglePosi, (KVRIKpvParm_var iAngle, int iIndex), (iAngle, iIndex))                         \
    M(HRESULT, GetAnglePosiCount, (int& oCount), (oCount))                                                   \
    M(HRESULT, RemoveAllAnglePosi, (), ())                                                                   \
    M(HRESULT, GetSwapAxesPosi, (int& oSwap), (oSwap))                                                       \
    M(HRESULT, GetSwapAxesPosi, (int& oSwap, int iIndex), (oSwap, iIndex))                                   \
    M(HRESULT, SetSwapAxesPosi, (int iSwap), (iSwap))                                                        \
    M(HRESULT, SetSwapAxesPosi, (int iSwap, int iIndex), (iSwap, iIndex))                                    \
    M(HRESULT, GetPointPosi, (KVRISpecObject_var& oPoint), (oPoint))                                         \
    M(HRESULT, GetPointPosi, (KVRISpecObject_var& oPoint, int iIndex), (oPoint, iIndex))                     \
    M(HRESULT, SetPointPosi, (KVRISpecObject_var iPoint), (iPoint))                                          \
    M(HRESULT, SetPointPosi, (KVRISpecObject_var iPoint, int iIndex), (iPoint, iIndex))                      \
    M(HRESULT, GetDirectionPosi, (KVRIWFXDirection_var& oDirection), (oDirection))                           \
    M(HRESULT, GetDirectionPosi, (KVRIWFXDirection_var& oDirection, int iIndex), (oDirection, iIndex))       \
    M(HRESULT, SetDirectionPosi, (KVRIWFXDirection_var iDirection), (iDirection))                            \
    M(HRESULT, SetDirectionPosi, (KVRIWFXDirection_var iDirection, int iIndex), (iDirection, iIndex))        \
    M(HRESULT, GetFirstPositionedAxis, (KVRMathAxis& oAxis), (oAxis))                                        \
    M(HRESULT, GetSecondPositionedAxis, (KVRMathAxis& oAxis), (oAxis))                                       \
    M(HRESULT, GetInitialDirCompMode, (int& oMode), (oMode))                                                 \
    M(HRESULT, SetInitialDirCompMode, (int iMode), (iMode))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXPositionTransfo, KVRBaseUnknown, KVRIWFXPositionTransfo_METHODS)

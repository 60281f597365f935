#pragma once
// The thickness any feature of the framework, and any fillet, can carry: two thickness parameters
// and a thickness orientation, kept in attributes the feature gets on their first write.

#include "KVRIKpvParm.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXThickness_METHODS(M)                                                                          \
    M(HRESULT, GetThickness1Value, (double& oValue), (oValue))                                               \
    M(HRESULT, GetThickness1, (KVRIKpvParm_var& oThickness), (oThickness))                                   \
    M(HRESULT, GetThickness2Value, (double& oValue), (oValue))                                               \
    M(HRESULT, GetThickness2, (KVRIKpvParm_var& oThickness), (oThickness))                                   \
    M(HRESULT, SetThickness1, (KVRIKpvParm_var iThickness), (iThickness))                                    \
    M(HRESULT, SetThickness1Value, (double iValue), (iValue))                                                \
    M(HRESULT, SetThickness2, (KVRIKpvParm_var iThickness), (iThickness))                                    \
    M(HRESULT, SetThickness2Value, (double iValue), (iValue))                                                \
    M(HRESULT, GetThicknessOrientation, (int& oOrientation), (oOrientation))                                 \
    M(HRESULT, SetThicknessOrientation, (int iOrientation), (iOrientation))                                  \
    M(HRESULT, InvertThicknessOrientation, (), ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXThickness, KVRBaseUnknown, KVRIWFXThickness_METHODS)

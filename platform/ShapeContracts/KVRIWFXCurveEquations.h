#pragma once
// A curve from equations ("WFXCurveEquations"): one knowledge law per coordinate.

#include "KVRIKpvLaw.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXCurveEquations_METHODS(M)                                                                     \
    M(HRESULT, SetXLaw, (const KVRIKpvLaw_var& iLaw), (iLaw))                                                \
    M(HRESULT, GetXLaw, (KVRIKpvLaw_var& oLaw), (oLaw))                                                      \
    M(HRESULT, SetYLaw, (const KVRIKpvLaw_var& iLaw), (iLaw))                                                \
    M(HRESULT, GetYLaw, (KVRIKpvLaw_var& oLaw), (oLaw))                                                      \
    M(HRESULT, SetZLaw, (const KVRIKpvLaw_var& iLaw), (iLaw))                                                \
    M(HRESULT, GetZLaw, (KVRIKpvLaw_var& oLaw), (oLaw))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXCurveEquations, KVRBaseUnknown, KVRIWFXCurveEquations_METHODS)

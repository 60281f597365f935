#pragma once
// How a body travels (through axis systems, along a curve or through parameter lists), as the
// tool path's sub-features define it: the modeller's motion and the axis system of the start.

#include "KVRBodyMotion.h"
#include "KVRMathAxis.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXBodyMotion_METHODS(M)                                                                         \
    M(HRESULT, GetBodyMotion, (KVRBodyMotion& oMotion), (oMotion))                                           \
    M(HRESULT, GetStartAxis, (KVRMathAxis& oAxis), (oAxis))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXBodyMotion, KVRBaseUnknown, KVRIWFXBodyMotion_METHODS)

#pragma once
// A straight curve.

#include "KVRCurve.h"
#include "KVRMathLine.h"
#include "KVRTie.h"

// clang-format off
#define KVRLine_METHODS(M)                                                                                   \
    M(KVRMathPoint, GetOrigin, () const, ())                                                                 \
    M(KVRMathVector, GetDirection, () const, ())                                                             \
    M(KVRMathLine, GetMathLine, () const, ())
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRLine, KVRCurve, KVRLine_METHODS)

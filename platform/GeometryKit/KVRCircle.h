#pragma once
// A circle or arc; its axis has the centre for origin and the circle's normal for third direction.

#include "KVRCurve.h"
#include "KVRMathAxis.h"
#include "KVRTie.h"

// clang-format off
#define KVRCircle_METHODS(M)                                                                                 \
    M(void, GetCenter, (KVRMathPoint& oCenter) const, (oCenter))                                             \
    M(double, GetRadius, () const, ())                                                                       \
    M(void, GetAxis, (KVRMathAxis& oAxis) const, (oAxis))
// clang-format on

// Its methods and those of the interfaces it derives from, base first (slot order).
#define KVRCircle_ALL_METHODS(M) KVRCurve_ALL_METHODS(M) KVRCircle_METHODS(M)

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRCircle, KVRCurve, KVRCircle_METHODS)

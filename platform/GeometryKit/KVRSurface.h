#pragma once
// A parametrised surface.

#include "KVRGeometry.h"
#include "KVRMathPoint.h"
#include "KVRMathVector.h"
#include "KVRSurParam.h"
#include "KVRTie.h"

// clang-format off
#define KVRSurface_METHODS(M)                                                                                \
    M(void, GetLimits, (KVRSurLimits& oLimits) const, (oLimits))                                             \
    M(void, EvalPoint, (const KVRSurParam& iParam, KVRMathPoint& oPoint) const, (iParam, oPoint))            \
    M(void, EvalNormal, (const KVRSurParam& iParam, KVRMathVector& oNormal) const, (iParam, oNormal))
// clang-format on

// Its methods and those of the interfaces it derives from, base first (slot order).
#define KVRSurface_ALL_METHODS(M) KVRGeometry_ALL_METHODS(M) KVRSurface_METHODS(M)

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRSurface, KVRGeometry, KVRSurface_METHODS)

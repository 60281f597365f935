#pragma once
// A parametrised curve. A ratio runs from 0 at the start limit to 1 at the end limit.

#include "KVRGeometry.h"
#include "KVRMathPoint.h"
#include "KVRMathVector.h"
#include "KVRTie.h"

// clang-format off
#define KVRCurve_METHODS(M)                                                                                  \
    M(void, GetLimits, (double& oStart, double& oEnd) const, (oStart, oEnd))                                 \
    M(double, GetParamFromRatio, (double iRatio) const, (iRatio))                                            \
    M(void, EvalPoint, (double iParam, KVRMathPoint& oPoint) const, (iParam, oPoint))                        \
    M(void, EvalFirstDeriv, (double iParam, KVRMathVector& oDeriv) const, (iParam, oDeriv))                  \
    M(KVRBoolean, IsClosed, () const, ())                                                                    \
    M(double, GetLength, () const, ())
// clang-format on

// Its methods and those of the interfaces it derives from, base first (slot order).
#define KVRCurve_ALL_METHODS(M) KVRGeometry_ALL_METHODS(M) KVRCurve_METHODS(M)

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRCurve, KVRGeometry, KVRCurve_METHODS)

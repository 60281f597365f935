#pragma once
// A geometric point.

#include "KVRGeometry.h"
#include "KVRMathPoint.h"
#include "KVRTie.h"

// clang-format off
#define KVRPoint_METHODS(M)                                                                                  \
    M(KVRMathPoint, ToMathPoint, () const, ())                                                               \
    M(void, GetCoordinates, (double& oX, double& oY, double& oZ) const, (oX, oY, oZ))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRPoint, KVRGeometry, KVRPoint_METHODS)

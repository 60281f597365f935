#pragma once
// A plane surface.

#include "KVRMathDirection.h"
#include "KVRMathPlane.h"
#include "KVRSurface.h"
#include "KVRTie.h"

// clang-format off
#define KVRPlane_METHODS(M)                                                                                  \
    M(KVRMathDirection, GetNormal, () const, ())                                                             \
    M(KVRMathPoint, GetOrigin, () const, ())                                                                 \
    M(KVRMathPlane, ToMathPlane, () const, ())
// clang-format on

// Its methods and those of the interfaces it derives from, base first (slot order).
#define KVRPlane_ALL_METHODS(M) KVRSurface_ALL_METHODS(M) KVRPlane_METHODS(M)

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRPlane, KVRSurface, KVRPlane_METHODS)

#pragma once
// A feature with a geometric result (a point, a line, a plane...). The stand-in answers it on every
// feature that carries a geometry script.

#include "KVRGeometry.h"
#include "KVRTie.h"

// clang-format off
#define KVRIYwGeom_METHODS(M)                                                                                \
    M(HRESULT, GetGeometricResult, (KVRGeometry_var& oGeometry), (oGeometry))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIYwGeom, KVRBaseUnknown, KVRIYwGeom_METHODS)

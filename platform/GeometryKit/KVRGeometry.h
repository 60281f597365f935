#pragma once
// The geometric modeller's base geometry interface. Geometry objects belong to a geometric
// factory; the stand-in's geometry objects are fakes holding the values tests give them.
// GetFactory hands out no reference: the factory outlives its geometry.

#include "KVRTie.h"
#include "KVR_var.h"

class KVRGeoFactory;

// clang-format off
#define KVRGeometry_METHODS(M)                                                                               \
    M(KVRBoolean, IsNullGeometry, () const, ())                                                              \
    M(int, GetDimension, () const, ())                                                                       \
    M(KVRGeoFactory*, GetFactory, () const, ())                                                              \
    M(unsigned long, GetPersistentTag, () const, ())
// clang-format on

// Its methods and those of the interfaces it derives from, base first (slot order).
#define KVRGeometry_ALL_METHODS(M) KVRGeometry_METHODS(M)

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRGeometry, KVRBaseUnknown, KVRGeometry_METHODS)

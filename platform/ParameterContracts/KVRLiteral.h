#pragma once
// Literals as store objects: what the private factory and the attribute set's value stores create.

#include "KVRSpecStore.h"

namespace kvr {

enum class Magnitude : int { Length, Coordinate, Angle, Real, Integer };

// A new literal of `magnitude` in `container` (value in stored units: millimetres, degrees), named
// `name`. Null when the container is null.
KVR_PLATFORM_API SpecFeature_var MakeLiteral(Container* container, Magnitude magnitude, double value,
                                             const std::string& name);
// What a literal records for tests: its magnitude as created, null for a non-literal.
KVR_PLATFORM_API const Magnitude* LiteralMagnitude(const KVRBaseUnknown* object);

} // namespace kvr

#pragma once
// A grid face answers the modeller's geometry, surface and plane interfaces through its delegate.

#include "KVRPlane.h"
#include "KVRPylDelegation.h"

KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRGeometry, WFXGridFace)
KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRPlane, WFXGridFace)
KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRSurface, WFXGridFace)

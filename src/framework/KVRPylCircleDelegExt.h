#pragma once
// A circle feature answers the modeller's geometry, curve and circle interfaces through its delegate.

#include "KVRCircle.h"
#include "KVRPylDelegation.h"

KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRCircle, WFXCircle)
KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRCurve, WFXCircle)
KVRPYL_DECLARE_DELEGATING_EXTENSION(KVRGeometry, WFXCircle)

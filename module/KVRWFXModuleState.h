#pragma once
// The module's only state beside the meta-object caches: set once at load, never written again.

#include "KVRUnicodeString.h"

namespace KVRWFXModuleState {
// The environment switch "YPF_BRQ_CIRCLE_CTR_RAD", read at load: 1 when set, else 0.
extern unsigned char circleCtrRadSwitch;

// Attribute names the cross-loft reaches by name.
extern const KVRUnicodeString XBooleanOperands;
extern const KVRUnicodeString XOffset1;
extern const KVRUnicodeString XOffset2;
extern const KVRUnicodeString XThickMode;
} // namespace KVRWFXModuleState

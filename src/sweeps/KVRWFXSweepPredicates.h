#pragma once
// Whether a feature is a sweep of a given profile kind, told from its kind code alone, without
// asking the feature for the kind's interface (every sweep answers all of them). Each takes the
// feature, or an object whose implementation is the feature; a null argument, a feature without
// attribute access or an unvalued kind is no sweep of any kind.

#include "KVRPylExtension.h"
#include "KVRTypes.h"

extern "C" {
KVRPYL_EXPORT KVRBoolean KVRWFXIsASweepUnspec(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsASweepSegment(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsASweepCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsASweepConic(KVRBaseUnknown* object);
}

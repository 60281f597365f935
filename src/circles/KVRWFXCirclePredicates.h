#pragma once
// Whether a feature is a circle of a given construction kind, told from its kind code alone,
// without asking the feature for the kind's interface. Each takes the feature, or an object whose
// implementation is the feature; a null argument, a feature without attribute access or an
// unvalued kind is no circle of any kind.

#include "KVRPylExtension.h"
#include "KVRTypes.h"

extern "C" {
KVRPYL_EXPORT KVRBoolean KVRWFXIsACtrRadCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsACtrPtCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsA2PointsRadCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsA3PointsCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsABitangentRadiusCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsABitangentPointCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsATritangentCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsACenterTangentCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsACenterAxisCircle(KVRBaseUnknown* object);
KVRPYL_EXPORT KVRBoolean KVRWFXIsAnExplicitCircle(KVRBaseUnknown* object);
}

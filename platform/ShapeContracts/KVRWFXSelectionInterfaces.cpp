/*
 * Defines the advanced far, extremum and polar extremum interfaces as siblings under
 * KVRBaseUnknown.
 */
#include "KVRIWFXAdvancedFar.h"
#include "KVRIWFXExtremum.h"
#include "KVRIWFXExtremumPolar.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXAdvancedFar, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtremum, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtremumPolar, KVRBaseUnknown)

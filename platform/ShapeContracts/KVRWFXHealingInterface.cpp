/*
 * Defines the healing interface, based directly on KVRBaseUnknown.
 */
#include "KVRIWFXHealing.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXHealing, KVRBaseUnknown)

/*
 * Defines the offset, rolling offset and bead interfaces as siblings under KVRBaseUnknown.
 */
#include "KVRIWFXBead.h"
#include "KVRIWFXOffset.h"
#include "KVRIWFXRollingOffset.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXOffset, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXRollingOffset, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXBead, KVRBaseUnknown)

/*
 * Defines the thickness interface, based directly on KVRBaseUnknown.
 */
#include "KVRIWFXThickness.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXThickness, KVRBaseUnknown)

/*
 * Defines the trim interface, based directly on KVRBaseUnknown.
 */
#include "KVRIWFXTrim.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXTrim, KVRBaseUnknown)

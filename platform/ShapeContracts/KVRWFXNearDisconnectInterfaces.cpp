/*
 * Defines the near and disconnect interfaces, both based on KVRBaseUnknown.
 */
#include "KVRIWFXDisconnect.h"
#include "KVRIWFXNear.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXNear, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXDisconnect, KVRBaseUnknown)

/*
 * Defines the type-object owner and tolerant modeling interfaces, both based on KVRBaseUnknown.
 */
#include "KVRIWFXInternalTypeObjectOwner.h"
#include "KVRIWFXTolerantModeling.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXInternalTypeObjectOwner, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXTolerantModeling, KVRBaseUnknown)

/*
 * Defines the four parameter interfaces, each based directly on KVRBaseUnknown.
 */
#include "KVRIKpvParm.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIParmValue, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIKpvRelation, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIKpvParm, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIParmAsStored, KVRBaseUnknown)

/*
 * Defines the two B-rep interfaces, each directly under the base unknown.
 */
#include "KVRIBRepAccess.h"
#include "KVRIYwBRep.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIBRepAccess, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIYwBRep, KVRBaseUnknown)

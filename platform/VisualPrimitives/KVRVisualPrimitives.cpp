/*
 * Defines the KVRIPathAccess interface, with KVRBaseUnknown as its base.
 */
#include "KVRIPathAccess.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIPathAccess, KVRBaseUnknown)

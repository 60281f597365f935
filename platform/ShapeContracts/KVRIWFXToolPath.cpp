/*
 * Defines the tool path interface that the header declares from its method table.
 */
#include "KVRIWFXToolPath.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXToolPath, KVRBaseUnknown)

/*
 * Defines the sketch and 3D behavior interfaces under the base unknown.
 */
#include "KVRISketch.h"
#include "KVRIYw3DBehavior.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRISketch, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIYw3DBehavior, KVRBaseUnknown)

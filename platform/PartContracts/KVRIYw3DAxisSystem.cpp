/*
 * Defines both axis-system interfaces as siblings under the base unknown.
 */
#include "KVRIYw3DAxisSystem.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIYw3DAxisSystem, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIYw3DAxisSystemBase, KVRBaseUnknown)

/*
 * Defines KVRIRedrawEvent through the platform macro, with KVRBaseUnknown as its base.
 */
#include "KVRIRedrawEvent.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIRedrawEvent, KVRBaseUnknown)

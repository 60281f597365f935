/*
 * Defines the assemble interface, with KVRBaseUnknown as its base.
 */
#include "KVRIWFXAssemble.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXAssemble, KVRBaseUnknown)

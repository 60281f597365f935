/*
 * Defines the fill interface, with KVRBaseUnknown as its base.
 */
#include "KVRIWFXFill.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXFill, KVRBaseUnknown)

/*
 * Defines the tweak face interface, with KVRBaseUnknown as its base.
 */
#include "KVRIWFXTweakFace.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXTweakFace, KVRBaseUnknown)

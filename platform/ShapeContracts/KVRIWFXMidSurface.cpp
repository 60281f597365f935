/*
 * Supplies the mid-surface interface's definition, naming the same base as its declaration.
 */
#include "KVRIWFXMidSurface.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXMidSurface, KVRBaseUnknown)

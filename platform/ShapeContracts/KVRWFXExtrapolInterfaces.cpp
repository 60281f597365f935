/*
 * Defines the public and private extrapolation interfaces, both directly on KVRBaseUnknown.
 */
#include "KVRIWFXExtrapol.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXExtrapol, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtrapolPrivate, KVRBaseUnknown)

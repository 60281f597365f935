/*
 * Supplies the interface's out-of-line definition, with KVRBaseUnknown as its base.
 */
#include "KVRIWFXUseMultiSelAccess.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXUseMultiSelAccess, KVRBaseUnknown)

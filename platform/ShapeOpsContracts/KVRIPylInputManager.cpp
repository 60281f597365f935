/*
 * Supplies the interface's out-of-line definition, with KVRBaseUnknown as its base.
 */
#include "KVRIPylInputManager.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIPylInputManager, KVRBaseUnknown)

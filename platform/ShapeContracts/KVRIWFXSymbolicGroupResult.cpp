/*
 * Defines the symbolic group result interface, with the same base as its header declaration.
 */
#include "KVRIWFXSymbolicGroupResult.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXSymbolicGroupResult, KVRBaseUnknown)

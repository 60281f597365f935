/*
 * Defines the split and approximation manager interfaces, both based on KVRBaseUnknown.
 */
#include "KVRIWFXApproxManager.h"
#include "KVRIWFXSplit.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXSplit, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXApproxManager, KVRBaseUnknown)

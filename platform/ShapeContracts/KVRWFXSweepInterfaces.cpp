#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"

KVR_DEFINE_INTERFACE(KVRIWFXSweep, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSweepCircle, KVRBaseUnknown)

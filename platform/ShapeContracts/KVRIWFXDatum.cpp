/*
 * Supplies the definitions behind both interfaces, each derived from KVRBaseUnknown.
 */
#include "KVRIWFXDatum.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXDatum, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXProceduralView, KVRBaseUnknown)

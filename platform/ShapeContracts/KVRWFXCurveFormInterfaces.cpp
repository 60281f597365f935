/*
 * Defines the interfaces of five curve forms: corner, helix, spiral, reflect line and silhouette,
 * each directly on KVRBaseUnknown.
 */
#include "KVRIWFXCorner.h"
#include "KVRIWFXHelix.h"
#include "KVRIWFXReflectLine.h"
#include "KVRIWFXSilhouette.h"
#include "KVRIWFXSpiral.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXCorner, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXHelix, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSpiral, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXReflectLine, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSilhouette, KVRBaseUnknown)

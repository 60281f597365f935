/*
 * Defines the general fillet interface and those for bitangent fillets, tritangent fillets and
 * tracks, each directly on KVRBaseUnknown.
 */
#include "KVRIWFXFillet.h"
#include "KVRIWFXFilletBiTangent.h"
#include "KVRIWFXFilletTrack.h"
#include "KVRIWFXFilletTriTangent.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXFillet, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXFilletBiTangent, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXFilletTriTangent, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXFilletTrack, KVRBaseUnknown)

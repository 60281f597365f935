#include "KVRIAlias.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIAlias, KVRBaseUnknown)

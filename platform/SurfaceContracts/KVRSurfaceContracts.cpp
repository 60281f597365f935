#include "KVRISurfacicIndustryContext.h"
#include "KVRIVXNConceptDirection.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRISurfacicIndustryContext, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIVXNConceptDirection, KVRBaseUnknown)

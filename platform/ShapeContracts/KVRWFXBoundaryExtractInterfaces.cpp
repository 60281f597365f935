/*
 * Defines the boundary interface and the two solid extraction interfaces, each directly on
 * KVRBaseUnknown.
 */
#include "KVRIWFXBoundary.h"
#include "KVRIWFXExtractSolide.h"
#include "KVRIWFXExtractSolideUpToElement.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXBoundary, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtractSolide, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtractSolideUpToElement, KVRBaseUnknown)

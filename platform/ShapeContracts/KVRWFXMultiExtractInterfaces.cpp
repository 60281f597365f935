/*
 * Defines the multi-extract interface and its private companion as separate KVRBaseUnknown
 * interfaces.
 */
#include "KVRIWFXExtractMulti.h"
#include "KVRIWFXExtractMultiPrivate.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXExtractMulti, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtractMultiPrivate, KVRBaseUnknown)

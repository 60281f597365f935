/*
 * Defines the two error classes, each derived directly from KVRError.
 */
#include "KVRPylErrors.h"

KVR_DEFINE_ERROR_CLASS(KVRPylInternalError, KVRError)
KVR_DEFINE_ERROR_CLASS(KVRPylInputError, KVRError)

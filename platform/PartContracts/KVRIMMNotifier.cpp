/*
 * Defines the notifier interface directly under the base unknown.
 */
#include "KVRIMMNotifier.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIMMNotifier, KVRBaseUnknown)

#pragma once
// A sketch: features answer it only when one is attached (host kit).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRISketch)
class KVR_PLATFORM_API KVRISketch : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISketch)
};
KVR_DECLARE_HANDLE(KVRISketch)

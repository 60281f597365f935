#pragma once
// A feature's reference direction (SetRefDir, GetRefDir). A tie interface: its method table
// and KVR_DECLARE_TIE come with the offsets that implement it; identity only until then.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIVXNConceptDirection)
class KVR_PLATFORM_API KVRIVXNConceptDirection : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIVXNConceptDirection)
};
KVR_DECLARE_HANDLE(KVRIVXNConceptDirection)

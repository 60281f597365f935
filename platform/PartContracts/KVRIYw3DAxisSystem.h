#pragma once
// The part's axis-system interface. Its 37 slots arrive with the framework's axis-system views;
// until then it carries its identity only, so that the registration rows serving it link.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIYw3DAxisSystem)
class KVR_PLATFORM_API KVRIYw3DAxisSystem : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIYw3DAxisSystem)
};
KVR_DECLARE_HANDLE(KVRIYw3DAxisSystem)

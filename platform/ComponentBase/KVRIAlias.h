#pragma once
// A feature's user-visible name, which the module's alias extensions serve on their late types.
// Identity only until the naming work gives it its methods.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIAlias)
class KVR_PLATFORM_API KVRIAlias : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIAlias)
};
KVR_DECLARE_HANDLE(KVRIAlias)

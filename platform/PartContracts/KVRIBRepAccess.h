#pragma once
// Access to a B-rep element of a part (a face, an edge or a vertex as the part names it). Its only
// query so far is the base one: IsNull.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIBRepAccess)
class KVR_PLATFORM_API KVRIBRepAccess : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIBRepAccess)
};
KVR_DECLARE_HANDLE(KVRIBRepAccess)

#pragma once
// The mark of a plane feature of the part (a datum plane, a reference plane). It has no methods of
// its own: the plane itself is read from the feature's geometric result. The stand-in answers it
// on the features the host kit marked (MarkAsPlane).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIYwPlane)
class KVR_PLATFORM_API KVRIYwPlane : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIYwPlane)
};
KVR_DECLARE_HANDLE(KVRIYwPlane)

namespace kvr {
// Host kit: the feature answers KVRIYwPlane from now on. False for an object that is not a store
// feature.
KVR_PLATFORM_API bool MarkAsPlane(const KVRBaseUnknown* object);
} // namespace kvr

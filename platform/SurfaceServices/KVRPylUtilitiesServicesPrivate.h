#pragma once
// Spec services the surface features keep to themselves: default reference directions of a
// centre-and-radius circle.

#include "KVRIWFXCircleCtrRad.h"
#include "KVRStoreObjects.h"

class KVR_PLATFORM_API KVRPylUtilitiesServicesPrivate {
public:
    // Stores a default first direction through the circle's own interface (SetFirstDirection): a
    // new "WFXDirection" of the circle's container, by the components its container's defaults give,
    // (1, 0, 0) unless the host kit set others. Journaled with the subject given; under the
    // container's "store nothing" switch it stops there with S_OK. E_FAIL for a null circle or one
    // outside any container; else the setter's result.
    static HRESULT KVRWFXCircleCtrRadExtSetDirection(const KVRIWFXCircleCtrRad_var& circle);
};

namespace kvr {
// The defaults of `container`'s direction service; they go with the container.
KVR_PLATFORM_API void SetCircleDefaultDirection(Container* container, double x, double y, double z);
KVR_PLATFORM_API void SetCircleDirectionStoresNothing(Container* container, bool on);
} // namespace kvr

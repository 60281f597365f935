#pragma once
// The part container's view of its part, and the part's model-event management. A container offers
// KVRIPrtContainer always; its part is none until the host kit attaches one, and the part answers
// KVRITqcPartModelEventManagement with the mode the test gave it (journaled).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIPrtContainer)
class KVR_PLATFORM_API KVRIPrtContainer : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIPrtContainer)
public:
    // The part feature, or null.
    virtual KVRBaseUnknown_var GetPartFeature() = 0;
};
KVR_DECLARE_HANDLE(KVRIPrtContainer)

KVR_INTERFACE_IID(KVRITqcPartModelEventManagement)
class KVR_PLATFORM_API KVRITqcPartModelEventManagement : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRITqcPartModelEventManagement)
public:
    virtual HRESULT GetEventMode(int& oMode) = 0;
    virtual HRESULT SetEventMode(int iMode) = 0;
};
KVR_DECLARE_HANDLE(KVRITqcPartModelEventManagement)

namespace kvr {
class Container;
// Host kit: gives the container a part whose event mode starts at `initialMode`; SetEventMode is
// journaled as "KVRITqcPartModelEventManagement::SetEventMode" (the mode) with the part for
// subject. A container whose part is attached again gets a new part.
KVR_PLATFORM_API KVRBaseUnknown_var AttachPartFeature(Container* container, int initialMode);
// The event mode of the container's part (-1 without part).
KVR_PLATFORM_API int PartEventMode(Container* container);
} // namespace kvr

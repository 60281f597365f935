#pragma once
// Events an object sends through its callback manager. In the stand-in an object answers
// KVRInterfaceEvents once the host kit attached it (AttachInterfaceEvents); its callback manager
// journals each dispatch as "KVRCallbackManager::DispatchCallbacks" with the event name, the
// object for subject.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRCallbackManager)
class KVR_PLATFORM_API KVRCallbackManager : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRCallbackManager)
public:
    virtual HRESULT DispatchCallbacks(const char* event, KVRBaseUnknown* notification,
                                      KVRBaseUnknown* data) = 0;
};
KVR_DECLARE_HANDLE(KVRCallbackManager)

KVR_INTERFACE_IID(KVRInterfaceEvents)
class KVR_PLATFORM_API KVRInterfaceEvents : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRInterfaceEvents)
public:
    // The object's callback manager, null when it has none.
    virtual KVRCallbackManager_var GetCallbackManager() = 0;
};
KVR_DECLARE_HANDLE(KVRInterfaceEvents)

namespace kvr {
// Host kit: `object` (a store feature) answers KVRInterfaceEvents from now on, with a callback
// manager or, `withManager` false, none. False for an object that is not a store feature.
KVR_PLATFORM_API bool AttachInterfaceEvents(const KVRBaseUnknown* object, bool withManager = true);
} // namespace kvr

#pragma once
// Publication of parameters: a feature that answers KVRIParmPublisher lists parameters among its
// own, in the order they were published. A published parameter is in use: the literal clean-up
// keeps it.

#include "KVRIKpvParm.h"

KVR_INTERFACE_IID(KVRIParmPublisher)

class KVR_PLATFORM_API KVRIParmPublisher : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIParmPublisher)
public:
    // Appends `parameter` to the published list; a parameter published twice is listed twice.
    // E_FAIL for a null parameter.
    virtual HRESULT Publish(const KVRIKpvParm_var& parameter) = 0;
    virtual int GetPublishedCount() const = 0;
    // 1-based; null out of range or for an entry whose parameter was removed.
    virtual KVRIKpvParm_var GetPublished(int position) const = 0;
};
KVR_DECLARE_HANDLE(KVRIParmPublisher)

class KVR_PLATFORM_API KVRKpvSharedServices {
public:
    // Publishes `element` on `publisher`: its result, E_FAIL when either is null.
    static HRESULT AppendElement(const KVRIParmPublisher_var& publisher, const KVRIKpvParm_var& element);
};

#pragma once
// Laws: store objects ("KvpLaw") that an attribute may hold where it would otherwise hold a
// parameter. A law is no parameter: it answers neither KVRIKpvParm nor KVRIParmAsStored, and the
// attribute set reads its value as 0.0. Callers tell the two apart by cast.

#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRIKpvLaw)

class KVR_PLATFORM_API KVRIKpvLaw : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIKpvLaw)
public:
    virtual KVRUnicodeString GetName() const = 0;
};
KVR_DECLARE_HANDLE(KVRIKpvLaw)

namespace kvr {
class Container;
// A new law in `container`, named `name` or "KvpLaw.<n>". Null when the container is null.
KVR_PLATFORM_API KVRISpecObject_var MakeLaw(Container* container, const std::string& name);
} // namespace kvr

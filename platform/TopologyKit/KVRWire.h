#pragma once
// A wire: a domain of dimension 1, a chain of edges.

#include "KVRDomain.h"
#include "KVREdge.h"

KVR_INTERFACE_IID(KVRWire)
class KVR_PLATFORM_API KVRWire : public KVRDomain {
    KVR_DECLARE_INTERFACE(KVRWire)
public:
    KVRWire(const std::vector<KVREdge_var>& edges, bool closed);
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    int IsClosed() const { return closed_ ? 1 : 0; }
    // Null for a wire without edges.
    KVREdge_var GetFirstEdge() const;

private:
    bool closed_;
};
KVR_DECLARE_HANDLE(KVRWire)

#pragma once
// The topological intersection of two bodies. The stand-in computes nothing: what each pair of
// bodies gives is scripted on the bodies by the host kit.

#include "KVRBody.h"
#include "KVRTopData.h"

KVR_INTERFACE_IID(KVRIZRMHybIntersect)
class KVR_PLATFORM_API KVRIZRMHybIntersect : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIZRMHybIntersect)
public:
    // Always S_OK.
    virtual HRESULT Compute() = 0;
    // A new body of the operator's factory holding the intersection's domains; null before Compute
    // and when the pair is scripted to give none. The caller owns it.
    virtual KVRBody_var GetOutputBody() = 0;
};
KVR_DECLARE_HANDLE(KVRIZRMHybIntersect)

// The operator for (first, second), as their script says: null for a null body or factory or when
// scripted so, and a platform error when scripted to raise one. An unscripted pair intersects in
// nothing (an output body without domain). The data is only passed along.
KVR_PLATFORM_API KVRIZRMHybIntersect_var KVRZRMCreateTopIntersect(KVRGeoFactory* factory, KVRTopData* data,
                                                                  KVRBody* first, KVRBody* second);

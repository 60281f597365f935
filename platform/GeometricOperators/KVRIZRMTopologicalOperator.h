#pragma once
// The modeller's general topological operator, used here to dispose of bodies an operation made
// and does not keep.

#include "KVRBody.h"
#include "KVRTopData.h"

#include <vector>

KVR_INTERFACE_IID(KVRIZRMTopologicalOperator)
class KVR_PLATFORM_API KVRIZRMTopologicalOperator : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIZRMTopologicalOperator)
public:
    // Journaled as "KVRIZRMTopologicalOperator::DisposeBody" with the body for subject; the body
    // itself stays as it is (the stand-in keeps no modeller state to free).
    virtual void DisposeBody(KVRBody* body) = 0;
};
KVR_DECLARE_HANDLE(KVRIZRMTopologicalOperator)

// A new operator working with `data` (the optional body is its model); null while the host kit's
// switch says it makes none.
KVR_PLATFORM_API KVRIZRMTopologicalOperator_var KVRZRMCreateTopologicalOperator(KVRGeoFactory* factory,
                                                                                KVRTopData* data,
                                                                                KVRBody* body = nullptr);

namespace kvr {
// One operator made, by identity: its factory and data, the configuration and journal the data
// held then, and whether it was released.
struct TopologicalCall {
    const void* factory = nullptr;
    const void* data = nullptr;
    const void* configuration = nullptr;
    const void* journal = nullptr;
    bool released = false;
};
KVR_PLATFORM_API void SetTopologicalOperatorMakesNone(bool on);
KVR_PLATFORM_API const std::vector<TopologicalCall>& TopologicalCalls();
// Operators made again, none recorded.
KVR_PLATFORM_API void ResetTopologicalOperator();
} // namespace kvr

#pragma once
// Laying a wire down on a support body. The stand-in computes nothing: what the operator gives is
// scripted by the host kit, and every operator records what it was made and run with.

#include "KVRBody.h"
#include "KVRTopData.h"

#include <optional>
#include <vector>

KVR_INTERFACE_IID(KVRIZRMLayDownOperator)
class KVR_PLATFORM_API KVRIZRMLayDownOperator : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIZRMLayDownOperator)
public:
    virtual void SetTolerance(double tolerance) = 0;
    // Raises a platform error when scripted to.
    virtual HRESULT Compute() = 0;
    // The scripted body once computed, else null. The caller holds its own reference.
    virtual KVRBody_var GetOutputBody() = 0;
};
KVR_DECLARE_HANDLE(KVRIZRMLayDownOperator)

// The operator laying `wire` down on `support`; null when scripted to make none.
KVR_PLATFORM_API KVRIZRMLayDownOperator_var KVRZRMCreateLayDownOperator(KVRGeoFactory* factory,
                                                                        KVRTopData* data, KVRBody* wire,
                                                                        KVRBody* support);

namespace kvr {
// What the next lay-downs give: the output body (null: none), no operator at all, or an error
// raised by Compute.
struct LayDownScript {
    KVRBody_var output;
    bool noOperator = false;
    bool computeThrows = false;
};
// One operator made, by identity: its arguments, the journal the data held when it was made and
// when it computed, the tolerance it was given, and whether it computed and was released.
struct LayDownCall {
    const void* factory = nullptr;
    const void* data = nullptr;
    const void* wire = nullptr;
    const void* support = nullptr;
    const void* journalAtCreation = nullptr;
    const void* journalAtCompute = nullptr;
    std::optional<double> tolerance;
    bool computed = false;
    bool released = false;
};
KVR_PLATFORM_API void ScriptLayDown(LayDownScript script);
KVR_PLATFORM_API const std::vector<LayDownCall>& LayDownCalls();
// No output body, no recorded operator.
KVR_PLATFORM_API void ResetLayDown();
} // namespace kvr

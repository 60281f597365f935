#pragma once
// The status of a wire body: what the modeller measures on it. The stand-in measures nothing: the
// length is the one the host kit planted on the body.

#include "KVRBody.h"

class KVR_PLATFORM_API KVRZRMWireStatus {
public:
    explicit KVRZRMWireStatus(double length);
    ~KVRZRMWireStatus();
    KVRZRMWireStatus(const KVRZRMWireStatus&) = delete;
    KVRZRMWireStatus& operator=(const KVRZRMWireStatus&) = delete;

    double GetLength() const { return length_; }

private:
    double length_;
};

// A new status of `wire`, which the caller deletes; null for a null body and for one without a
// planted length.
KVR_PLATFORM_API KVRZRMWireStatus* KVRZRMCreateWireStatus(KVRBody* wire);

namespace kvr {
// Statuses made and deleted since the last reset.
KVR_PLATFORM_API long WireStatusesMade();
KVR_PLATFORM_API long WireStatusesDeleted();
KVR_PLATFORM_API void ResetWireStatusCounts();
} // namespace kvr

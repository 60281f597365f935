/*
 * Builds wire statuses from planted lengths and counts constructions and destructions in file-wide
 * totals.
 */
#include "KVRZRMWireStatus.h"

namespace {
long g_made = 0;
long g_deleted = 0;
} // namespace

KVRZRMWireStatus::KVRZRMWireStatus(double length) : length_(length) { ++g_made; }

KVRZRMWireStatus::~KVRZRMWireStatus() { ++g_deleted; }

KVRZRMWireStatus* KVRZRMCreateWireStatus(KVRBody* wire)
{
    // Tests that a length is present, not its value: a planted 0.0 still gives a status.
    if (!wire || !wire->Script().wireLength) return nullptr;
    return new KVRZRMWireStatus(*wire->Script().wireLength);
}

namespace kvr {
long WireStatusesMade() { return g_made; }
long WireStatusesDeleted() { return g_deleted; }
void ResetWireStatusCounts() { g_made = g_deleted = 0; }
} // namespace kvr

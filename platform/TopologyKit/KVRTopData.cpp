/*
 * Counts KVRTopData constructions and destructions in two process-wide totals, and makes the empty
 * bodies of KVRZRMTopTools.
 */
#include "KVRTopData.h"

#include "KVRZRMTopTools.h"

namespace {
long g_made = 0;
long g_deleted = 0;
} // namespace

KVRTopData::KVRTopData(KVRSoftwareConfiguration* configuration, KVRTopJournal* journal)
    : configuration_(configuration), journal_(journal)
{
    ++g_made;
}

KVRTopData::~KVRTopData() { ++g_deleted; }

namespace kvr {
long TopDataMade() { return g_made; }
long TopDataDeleted() { return g_deleted; }
// Reset while none is alive: one made before and deleted after would read 0 made, 1 deleted.
void ResetTopDataCounts() { g_made = g_deleted = 0; }
} // namespace kvr

KVRBody_var KVRZRMTopTools::CreateBodyWithTheSameTypeOf(const KVRTopology_var& model,
                                                        const KVRGeoFactory_var& factory, int)
{
    // The model is only tested for null; its type does not affect the result.
    if (!model || !factory) return nullptr;
    return KVRBody_var::Adopt(new KVRBody(factory));
}

/*
 * Journals the request to store a tolerance and answers a preset result, writing nothing to the
 * feature.
 */
#include "KVRLive.h"
#include "KVRPylUtilitiesTolerantModeling.h"

namespace {
HRESULT g_storeResult = S_OK;
}

void kvr::SetTolerantLayDownStoreResult(HRESULT result) { g_storeResult = result; }

HRESULT KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(const KVRBaseUnknown_var& feature)
{
    const KVRISpecObject_var spec(feature);
    const KVRBaseUnknown* subject = feature.get();
    // The third field tells whether the caller's pointer differs from the object's identity; null
    // skips that comparison.
    kvr::JournalRecord({"KVRPylUtilitiesTolerantModeling::StoreTolerantLayDownTolerance",
                        subject,
                        subject && KVRIdentity(subject) != subject,
                        {spec ? spec->GetFeatureName().str() : std::string("null")}});
    return g_storeResult;
}

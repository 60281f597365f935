/*
 * Journals each request first, even one that then fails for want of a feature, and counts marks on
 * the feature, so repeated calls add up.
 */
#include "KVRYqbYqaFeatureCompatibility.h"

#include "KVRLive.h"
#include "KVRStoreObjects.h"

HRESULT KVRYqbYqaFeatureCompatibility::MakeYqaYqbHzqbIncompatible()
{
    kvr::SpecFeature* feature = kvr::AsSpecFeature(feature_.get());
    kvr::JournalRecord({"KVRYqbYqaFeatureCompatibility::MakeYqaYqbHzqbIncompatible",
                        feature ? static_cast<const KVRBaseUnknown*>(feature) : nullptr,
                        false,
                        {}});
    if (!feature) return E_FAIL;
    ++feature->olderGenerationMarks;
    return S_OK;
}

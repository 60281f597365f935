/*
 * Answers part-modelling questions from data kept on the feature itself. Contextual children live
 * in a facet reached through QueryInterface; the two set tests read flags of the underlying
 * SpecFeature.
 */
#include "KVRPylMecModServices.h"

#include "KVRStoreObjects.h"

namespace kvr {
ContextualChildren::ContextualChildren() { SetLiveCategory(KVRLiveCategory::Facet); }

KVRBaseUnknown* ContextualChildren::FindOwnInterface(const IID& iid)
{
    return iid == IID_KVRPlatformContextualChildren || iid == IID_KVRBaseUnknown ? this : nullptr;
}
} // namespace kvr

HRESULT KVRPylMecModServices::GetContextualChildren(const KVRISpecObject_var& feature,
                                                    KVRListValKVRISpecObject_var& children, int)
{
    if (!feature) return S_OK;
    void* out = nullptr;
    if (FAILED(feature->QueryInterface(kvr::IID_KVRPlatformContextualChildren, &out)) || !out) return S_OK;
    // The cast goes through KVRBaseUnknown because FindOwnInterface hands out the facet as that
    // base pointer.
    auto* table = static_cast<kvr::ContextualChildren*>(static_cast<KVRBaseUnknown*>(out));
    children.Append(table->children);
    // Gives back the query's reference, and only after the append, since the table may not outlive
    // it.
    table->Release();
    return S_OK;
}

int KVRPylMecModServices::IsAnHybridTool(const KVRISpecObject_var& feature)
{
    const kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    // A null f, from an object that is not a SpecFeature, gives 0 like a cleared flag.
    return f && f->hybridTool ? 1 : 0;
}

int KVRPylMecModServices::IsAnOGS(const KVRISpecObject_var& feature)
{
    const kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    return f && f->orderedSet ? 1 : 0;
}

#include "KVRPylUtilitiesServices.h"

#include "KVRSpecStore.h"

HRESULT KVRPylUtilitiesServices::Remove(const KVRISpecObject_var& feature)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    if (!f || f->IsDeleted() || !f->GetContainer()) return E_FAIL;
    f->GetContainer()->Remove(f);
    return S_OK;
}

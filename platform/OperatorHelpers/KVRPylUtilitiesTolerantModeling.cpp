/*
 * Reads the lay-down tolerance from a factory or from the attribute stored on a feature.
 */
#include "KVRPylUtilitiesTolerantModeling.h"

#include "KVRKeySetKVRMixedForm.h"

namespace {
constexpr double kDefaultLayDownTolerance = 0.001;
}

double KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(const KVRGeoFactory_var& factory)
{
    return factory ? factory->LayDownTolerance() : kDefaultLayDownTolerance;
}

HRESULT KVRPylUtilitiesTolerantModeling::GetStoredLayDownTolerance(const KVRBaseUnknown_var& feature,
                                                                   double& ioTolerance)
{
    const KVRISpecAttrAccess_var access(feature);
    KVRISpecAttrKey* key = kvr::CatalogKey("WFXGeom", "NewTMLayDownTolerance");
    // The tests run in this order because IsValuated needs both the access and the key;
    // ioTolerance is written only after all three pass.
    if (!access || !key || !access->IsValuated(key)) return E_FAIL;
    ioTolerance = access->GetReal(key, 0);
    return S_OK;
}

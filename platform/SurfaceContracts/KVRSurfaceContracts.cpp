/*
 * Defines three surface interfaces and the adapter that answers an auto-detected industry type.
 * The adapter asks its implementation object for a facet under a private identifier, and the facet
 * answers with the integer it was built with.
 */
#include "KVRISurfacicIndustryContext.h"
#include "KVRIVXNConceptDirection.h"
#include "KVRIWFXPreviewMultiple.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRISurfacicIndustryContext, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIVXNConceptDirection, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXPreviewMultiple, KVRBaseUnknown)

KVRESurfacicIndustryContextAdapter::KVRESurfacicIndustryContextAdapter() = default;
KVRESurfacicIndustryContextAdapter::~KVRESurfacicIndustryContextAdapter() = default;

HRESULT KVRESurfacicIndustryContextAdapter::GetAutoDetectIndustryContext(KVRSurfacicIndustryType& oType)
{
    // Written before the query, so an object without the facet still yields 0 with S_OK.
    oType = KVRSurfacicIndustryType_Undefined;
    void* raw = nullptr;
    if (SUCCEEDED(GetImpl(0)->QueryInterface(kvr::IID_PlantedIndustryType, &raw))) {
        // Adopt takes over the reference the query returned, so no explicit Release belongs here.
        const auto planted = KVR_var<kvr::PlantedIndustryType>::Adopt(
            static_cast<kvr::PlantedIndustryType*>(static_cast<KVRBaseUnknown*>(raw)));
        oType = static_cast<KVRSurfacicIndustryType>(planted->type);
    }
    return S_OK;
}

namespace kvr {
PlantedIndustryType::PlantedIndustryType(int t) : type(t) { SetLiveCategory(KVRLiveCategory::Facet); }

KVRBaseUnknown* PlantedIndustryType::FindOwnInterface(const IID& iid)
{
    return iid == IID_PlantedIndustryType || iid == IID_KVRBaseUnknown ? this : nullptr;
}
} // namespace kvr

#pragma once
// The industry context a surface feature was made in. Its values are the platform's; the features
// only store them.

#include "KVRTie.h"
#include "KVR_var.h"

enum KVRSurfacicIndustryType : int {
    KVRSurfacicIndustryType_Undefined = 0,
};

// clang-format off
#define KVRISurfacicIndustryContext_METHODS(M)                                                               \
    M(HRESULT, SetIndustryContext, (const KVRSurfacicIndustryType& iType), (iType))                          \
    M(HRESULT, GetIndustryContext, (KVRSurfacicIndustryType& oType), (oType))                                \
    M(HRESULT, GetAutoDetectIndustryContext, (KVRSurfacicIndustryType& oType), (oType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRISurfacicIndustryContext, KVRBaseUnknown,
                                 KVRISurfacicIndustryContext_METHODS)

// The base of the features' industry contexts: it answers the auto-detected context, which the
// platform works out from the feature itself (in the stand-in: the type the host kit planted on it,
// 0 when none), always with S_OK.
class KVR_PLATFORM_API KVRESurfacicIndustryContextAdapter : public KVRISurfacicIndustryContext {
public:
    KVRESurfacicIndustryContextAdapter();
    ~KVRESurfacicIndustryContextAdapter() override;
    HRESULT GetAutoDetectIndustryContext(KVRSurfacicIndustryType& oType) override;
};

namespace kvr {
// The private identifier under which a feature carries its planted auto-detected type.
inline constexpr IID IID_PlantedIndustryType = KVRMakeGUID("kvr::PlantedIndustryType");

class KVR_PLATFORM_API PlantedIndustryType : public KVRBaseUnknown {
public:
    explicit PlantedIndustryType(int type);
    const int type;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;
};
} // namespace kvr

#pragma once
// A feature of a part seen by the part's services: the part it belongs to. Every store feature
// answers it; the part is what the host kit attached (none by default).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIMechanicalFeature)
class KVR_PLATFORM_API KVRIMechanicalFeature : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIMechanicalFeature)
public:
    // The part, or null.
    virtual KVRBaseUnknown_var GetPart() = 0;
};
KVR_DECLARE_HANDLE(KVRIMechanicalFeature)

namespace kvr {
// The facet through which a feature names its part.
inline constexpr IID IID_KVRPlatformPartLink = KVRMakeGUID("KVRPlatformPartLink");
class KVR_PLATFORM_API PartLink : public KVRBaseUnknown {
public:
    explicit PartLink(const KVRBaseUnknown_var& linked) : part(linked)
    {
        SetLiveCategory(KVRLiveCategory::Facet);
    }
    KVRBaseUnknown_var part;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override;
};
} // namespace kvr

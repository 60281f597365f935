#pragma once
// A feature of a part seen by the part's services: the part it belongs to and the feature that
// aggregates it. Every store feature answers it; the part is what the host kit attached (none by
// default).

#include "KVRStoreInterfaces.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIMechanicalFeature)
class KVR_PLATFORM_API KVRIMechanicalFeature : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIMechanicalFeature)
public:
    // The part, or null.
    virtual KVRBaseUnknown_var GetPart() = 0;
    // The feature that aggregates this one, or null.
    virtual KVRISpecObject_var GetParentFeature() = 0;
    // Moves this feature under `parent`, last in its "_FtrList" (listed once); journaled with the edits.
    // E_FAIL for a null parent, this feature or one of its own sub-features, or a feature of another store.
    virtual HRESULT SetParentFeature(const KVRISpecObject_var& parent) = 0;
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

#pragma once
// A host-kit fake attached to a feature as a facet. It names its feature by address only: the
// feature keeps the facet alive, so a counted reference back would keep both alive.

#include "KVRBaseUnknown.h"

namespace KVRPlatformTest {
template <class I> class NamedFacet : public I {
public:
    explicit NamedFacet(const KVRBaseUnknown* feature) : feature_(feature)
    {
        this->SetLiveCategory(KVRLiveCategory::Facet);
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == I::ClassId() || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
    const KVRBaseUnknown* feature_;
};
} // namespace KVRPlatformTest

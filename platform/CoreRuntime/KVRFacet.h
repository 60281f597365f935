#pragma once
// An interface implemented inside another object (a feature's attribute access, a literal's
// parameter view): counting, queries and identity are the owner's, so the facet lives exactly as long.

#include "KVRBaseUnknown.h"

template <class I, class Owner> class KVRFacet : public I {
public:
    explicit KVRFacet(Owner& owner) : owner_(owner) { this->SetLiveCategory(KVRLiveCategory::Facet); }
    KVRFacet(const KVRFacet&) = delete;
    KVRFacet& operator=(const KVRFacet&) = delete;

    using I::QueryInterface;
    HRESULT QueryInterface(const IID& iid, void** out) override { return owner_.QueryInterface(iid, out); }
    // Owners of facets keep the base counting, so the facet counts on them directly.
    unsigned long AddRef() override { return owner_.CountUp(); }
    unsigned long Release() override { return owner_.CountDown(); }
    KVRBaseUnknown* GetImpl(int) const override { return &owner_; }

protected:
    Owner& owner_;
};

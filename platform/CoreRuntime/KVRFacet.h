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
    unsigned long AddRef() override { return owner_.AddRef(); }
    unsigned long Release() override { return owner_.Release(); }
    KVRBaseUnknown* GetImpl(int) const override { return &owner_; }

protected:
    Owner& owner_;
};

/*
 * Stores, reads and clears one tolerance per feature, with an older attribute as fallback. Setting
 * a value and unsetting it both end in DropLegacyAfter, which removes the older attribute only
 * once the catalog write has succeeded. Reading prefers the catalog value and changes nothing.
 * With 0.1 in the older attribute alone, a read gives 0.1; after SetLayDownTolerance(0.2) it gives
 * 0.2, and after a successful StoreLayDownTolerance(0) it fails.
 */
#include "KVRWFXTolerantModelingExt.h"

#include "KVRISpecAttribute.h"
#include "KVRPylAttr.h"
#include "KVRPylUtilitiesBody.h"
#include "KVRPylUtilitiesTolerantModeling.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXTolerantModelingExt, KVRIWFXTolerantModeling, TypeOfClass_CodeExtension,
                        KVRIWFXTolerantModeling::MetaObject(), "WFXGeom")
KVRPYL_BOA_CREATOR(KVRIWFXTolerantModeling, KVRWFXTolerantModelingExt)

using Ext = KVRWFXTolerantModelingExt;

namespace {
constexpr const char* kLegacyTolerance = "TMLayDownTolerance";

KVRPylAttr::Key ToleranceKey() { return WFX_KEY(Geom, NewTMLayDownTolerance); }

KVRISpecAttrKey_var FindLegacyKey(KVRISpecAttrAccess* access)
{
    return KVRISpecAttrKey_var::Adopt(access->FindKeyByName(kLegacyTolerance));
}
} // namespace

// A nonzero flag copies the tolerance current at the time of the call, so later changes to the
// current one do not reach the stored value.
HRESULT Ext::StoreLayDownTolerance(const unsigned char& iStore)
{
    if (iStore) {
        const KVRGeoFactory_var factory = KVRPylUtilitiesBody::GetGeoFactory(KVRISpecObject_var(this));
        return SetLayDownTolerance(KVRPylUtilitiesTolerantModeling::GetCurrentLayDownTolerance(factory));
    }
    const KVRISpecAttrAccess_var access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = ToleranceKey().Resolve(access.get());
    if (!key) return E_FAIL;
    // The older attribute must go here too: with the catalog value unset, the next read would fall
    // back to it and the cleared tolerance would reappear.
    return DropLegacyAfter(access.get(), access->UnsetValue(key));
}

// On failure ioTolerance keeps the caller's value, so a default set beforehand survives.
HRESULT Ext::GetLayDownTolerance(double& ioTolerance)
{
    if (const KVRISpecAttrAccess_var access = KVRPylAttr::Access(this)) {
        KVRISpecAttrKey* key = ToleranceKey().Resolve(access.get());
        if (access->IsValuated(key)) {
            ioTolerance = access->GetReal(key, 0);
            return S_OK;
        }
    }
    // The older storage, read where it stands: reading does not migrate it.
    const KVRISpecAttrAccess_var access(this);
    if (!access) return E_FAIL;
    const KVRISpecAttrKey_var legacy = FindLegacyKey(access.get());
    // An unvalued legacy attribute holds no tolerance: it counts as absent, not as 0.0.
    if (!legacy || !access->IsValuated(legacy.get())) return E_FAIL;
    ioTolerance = access->GetReal(legacy.get(), 0);
    return S_OK;
}

HRESULT Ext::SetLayDownTolerance(double iTolerance)
{
    const KVRISpecAttrAccess_var access(this);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* key = ToleranceKey().Resolve(access.get());
    if (!key) return E_FAIL;
    return DropLegacyAfter(access.get(), access->SetReal(key, iTolerance, 0));
}

// The older storage goes once the catalog attribute took its new state, so that a write the store
// refuses leaves the tolerance the feature had.
HRESULT Ext::DropLegacyAfter(KVRISpecAttrAccess* access, HRESULT written)
{
    if (SUCCEEDED(written)) RemoveLegacyTolerance(access);
    return written;
}

void Ext::RemoveLegacyTolerance(KVRISpecAttrAccess* access)
{
    const KVRISpecAttrKey_var legacy = FindLegacyKey(access);
    if (!legacy) return;
    const KVRISpecAttribute_var attribute(legacy);
    const KVRISpecObject_var feature(this);
    // The attribute itself is removed, not just its value.
    if (attribute && feature) feature->RemoveAttribute(attribute.get());
}

/*
 * Holds the process's one parameter dictionary and turns a valued real attribute into a new
 * literal in its feature's container.
 */
#include "KVRKpvGlobalFunctions.h"

KVRIParmDictionary::~KVRIParmDictionary() = default;

namespace {

class ParmDictionary final : public KVRIParmDictionary {
public:
    const char* GetReferenceParmType() const override { return referenceType; }
    const char* referenceType = nullptr;
};

ParmDictionary& TheDictionary()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static ParmDictionary dictionary;
    return dictionary;
}

} // namespace

KVRIParmDictionary* KVRKpvGlobalFunctions::GetParmDictionary() { return &TheDictionary(); }

namespace kvr {
// Only the pointer is kept, so the token must outlive its use here.
void SetReferenceParmType(const char* token) { TheDictionary().referenceType = token; }
} // namespace kvr

#include "KVRLiteral.h"
#include "KVRStoreObjects.h"

KVRIKpvParm_var KVRKpv_GetParm(KVRISpecAttrAccess* access, KVRISpecAttrKey* key, int)
{
    if (!access || !key || !access->IsValuated(key)) return {};
    void* out = nullptr;
    if (FAILED(access->QueryInterface(IID_KVRISpecObject, &out)) || !out) return {};
    // Adopt takes over the reference that QueryInterface added, so it is released with the handle.
    const KVRISpecObject_var feature =
        KVRISpecObject_var::Adopt(static_cast<KVRISpecObject*>(static_cast<KVRBaseUnknown*>(out)));
    kvr::SpecFeature* store = kvr::AsSpecFeature(feature.get());
    if (!store || !store->GetContainer()) return {};
    // Each call makes another literal from the value read now; writing to that literal does not
    // write the attribute.
    return KVRIKpvParm_var(
        kvr::MakeLiteral(store->GetContainer(), kvr::Magnitude::Real, access->GetReal(key, 0), key->GetName())
            .get());
}

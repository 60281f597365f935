#pragma once
// The key set of the catalog "KVRMixedForm": one static key per late type and keyed attribute,
// resolved on first use by GetCatalogKey. The keys belong to the key set; callers never release them.

#include "KVRStoreInterfaces.h"

namespace kvr {
// Set while some key is switched unresolvable: only then does a resolved key take the slow path.
extern KVR_PLATFORM_API bool g_keyFaultsArmed;
} // namespace kvr

class KVR_PLATFORM_API KVRKeySetKVRMixedForm {
public:
    // Resolves `*key` from the schema on first use and returns it; null for another catalog or an
    // unknown (late type, attribute) pair. `access` may be null.
    static KVRISpecAttrKey* GetCatalogKey(KVRISpecAttrKey** key, const char* catalog, const char* lateType,
                                          const char* attribute, KVRISpecAttrAccess* access)
    {
        if (key && *key && !kvr::g_keyFaultsArmed) return *key;
        return ResolveCatalogKey(key, catalog, lateType, attribute, access);
    }
    static KVRISpecAttrKey* ResolveCatalogKey(KVRISpecAttrKey** key, const char* catalog,
                                              const char* lateType, const char* attribute,
                                              KVRISpecAttrAccess* access);

#define WFX_LATE_TYPE(name, parent, kind)
#define WFX_ATTR(lateType, attr, cls, mult, access, ...) WFX_KEY_STATIC_##access(lateType, attr)
#define WFX_KEY_STATIC_Key(lateType, attr) static KVRISpecAttrKey* _key##lateType##attr;
#define WFX_KEY_STATIC_Name(lateType, attr)
#include "catalog/catalog.def"
#undef WFX_LATE_TYPE
#undef WFX_ATTR
#undef WFX_KEY_STATIC_Key
#undef WFX_KEY_STATIC_Name
};

class KVR_PLATFORM_API KVRKeySetMechMod {
public:
    // The read-only view of a feature's "_FtrList" aggregation list.
    static KVRISpecAttrKey* GetKeyMechanicalFeature_FtrList(KVRISpecAttrAccess* access);
};

namespace kvr {
// The immortal catalog key of (late type, attribute), or null when the schema does not declare it.
KVR_PLATFORM_API KVRISpecAttrKey* CatalogKey(const char* lateType, const char* attribute);
// Fault switch: GetCatalogKey of this pair gives null (and resets its static) while set.
KVR_PLATFORM_API void SetKeyUnresolvable(const char* lateType, const char* attribute, bool on);
KVR_PLATFORM_API void ClearUnresolvableKeys();
} // namespace kvr

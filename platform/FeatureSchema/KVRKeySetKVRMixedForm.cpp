/*
 * Resolves catalog keys on demand. GetCatalogKey in the header returns a filled static at once and
 * comes here when the static is empty or a fault is armed; ResolveCatalogKey then checks the
 * catalog name and the fault set before asking CatalogKey, which makes each key once and caches it
 * by pair. The fault set and its armed flag change together, so the fast path tests only the flag.
 */
#include "KVRKeySetKVRMixedForm.h"

#include "KVRAttrKey.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

#define WFX_LATE_TYPE(name, parent, kind)
#define WFX_ATTR(lateType, attr, cls, mult, access, ...) WFX_KEY_DEF_##access(lateType, attr)
// These definitions start null, so the first use of each keyed attribute resolves it.
#define WFX_KEY_DEF_Key(lateType, attr)                                                                      \
    KVRISpecAttrKey* KVRKeySetKVRMixedForm::_key##lateType##attr = nullptr;
#define WFX_KEY_DEF_Name(lateType, attr)
#include "catalog/catalog.def"
#undef WFX_LATE_TYPE
#undef WFX_ATTR

namespace {
using Pair = std::pair<std::string, std::string>;

std::set<Pair>& Unresolvable()
{
    static auto* pairs = new std::set<Pair>();
    return *pairs;
}
} // namespace

namespace kvr {

bool g_keyFaultsArmed = false;

KVRISpecAttrKey* CatalogKey(const char* lateType, const char* attribute)
{
    if (!lateType || !attribute) return nullptr;
    static auto* keys = new std::map<Pair, KVRISpecAttrKey*>();
    // The cache uses the late type asked for, not the declaring one: an attribute inherited by two
    // late types gets two key objects with the same declaring type and name id.
    const Pair pair{lateType, attribute};
    if (const auto it = keys->find(pair); it != keys->end()) return it->second;
    const schema::AttrDecl* decl = schema::FindAttr(lateType, attribute);
    // A miss is not cached, so a pair declared later can still resolve.
    if (!decl) return nullptr;
    // Catalog keys live as long as the process; the registry keeps their one reference.
    auto* key = new AttrKey(decl->lateType, decl->name, schema::ValueClassOf(decl->cls), decl->list,
                            decl->cls == schema::AttrClass::Sub, true);
    keys->emplace(pair, key);
    return key;
}

void SetKeyUnresolvable(const char* lateType, const char* attribute, bool on)
{
    if (!lateType || !attribute) return;
    if (on)
        Unresolvable().insert({lateType, attribute});
    else
        Unresolvable().erase({lateType, attribute});
    // With two pairs set, clearing one leaves the flag true.
    g_keyFaultsArmed = !Unresolvable().empty();
}

void ClearUnresolvableKeys()
{
    Unresolvable().clear();
    g_keyFaultsArmed = false;
}

} // namespace kvr

KVRISpecAttrKey* KVRKeySetKVRMixedForm::ResolveCatalogKey(KVRISpecAttrKey** key, const char* catalog,
                                                          const char* lateType, const char* attribute,
                                                          KVRISpecAttrAccess*)
{
    if (!catalog || std::strcmp(catalog, "KVRMixedForm") != 0) return nullptr;
    // While armed, even resolved keys pass through here. Clearing the static makes the next call
    // after disarming resolve again, and a key already cached comes back as the same object.
    if (lateType && attribute && Unresolvable().count({lateType, attribute})) {
        if (key) *key = nullptr;
        return nullptr;
    }
    KVRISpecAttrKey* resolved = kvr::CatalogKey(lateType, attribute);
    if (key) *key = resolved;
    return resolved;
}

KVRISpecAttrKey* KVRKeySetMechMod::GetKeyMechanicalFeature_FtrList(KVRISpecAttrAccess*)
{
    // Storage is by name, so this key reaches the "_FtrList" view of whatever feature it is used on.
    static KVRISpecAttrKey* const key =
        new kvr::AttrKey("", "_FtrList", kvr::schema::ValueClass::Object, true, false, true);
    return key;
}

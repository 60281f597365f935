#pragma once
// Attributes a feature gets by name on their first write rather than from its catalog: each is
// described once (name, type code, facet code) and found, or added and found again, through one
// lookup, so that every setter creates it the same way and an edit that fails can take the
// addition back.
//
//     const KVRISpecAttrKey_var key = KVRPylDynamicAttr::FindOrAdd(access.get(), feature, kTrack1, &undo);
//     if (!key) return E_FAIL;

#include "KVRStoreInterfaces.h"

namespace KVRPylAttr {
class Undo;
}

namespace KVRPylDynamicAttr {

// How the attribute is added: its name and the codes the store records with it.
struct Spec {
    const char* name;
    int type;
    int facet;
};

// The attribute's key, null when the feature has none by that name or there is no access.
KVRISpecAttrKey_var Find(KVRISpecAttrAccess* access, const char* name);

// The attribute's key; when the feature has none, the attribute is added on `feature` (the key the
// addition returns is released at once) and looked up by name again. Null when it can be neither
// found nor added. An attribute this call adds is removed again when `undo` reverts.
KVRISpecAttrKey_var FindOrAdd(KVRISpecAttrAccess* access, const KVRISpecObject_var& feature, const Spec& spec,
                              KVRPylAttr::Undo* undo = nullptr);

} // namespace KVRPylDynamicAttr

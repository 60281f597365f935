/*
 * Looks up attributes by name and adds missing ones, recording the removal when the caller passes
 * an undo.
 */
#include "KVRPylDynamicAttr.h"

#include "KVRPylAttrUndo.h"

#include <string>

namespace KVRPylDynamicAttr {

KVRISpecAttrKey_var Find(KVRISpecAttrAccess* access, const char* name)
{
    if (!access || !name) return {};
    return KVRISpecAttrKey_var::Adopt(access->FindKeyByName(name));
}

KVRISpecAttrKey_var FindOrAdd(KVRISpecAttrAccess* access, const KVRISpecObject_var& feature, const Spec& spec,
                              KVRPylAttr::Undo* undo)
{
    if (KVRISpecAttrKey_var found = Find(access, spec.name)) return found;
    if (!access || !feature) return {};
    KVRISpecAttrKey_var::Adopt(feature->AddAttribute(spec.name, spec.type, spec.facet));
    KVRISpecAttrKey_var added = Find(access, spec.name);
    // Only an attribute added here is recorded; one found earlier stays. The step owns a copy of
    // the name and looks the key up afresh, so it does nothing if the attribute is already gone.
    if (added && undo)
        undo->Then([feature, held = KVRISpecAttrAccess_var(access), name = std::string(spec.name)] {
            if (const KVRISpecAttrKey_var key = Find(held.get(), name.c_str()))
                feature->RemoveAttribute(key.get());
        });
    return added;
}

} // namespace KVRPylDynamicAttr

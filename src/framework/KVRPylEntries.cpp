/*
 * Finds the stored list entry that stands for a given curve. Locate walks the list and passes each
 * value through CurveOf, which unwraps what IsComponent recognises by its late type and hands back
 * the rest untouched, so bare curves and components compare alike. ListHolding stands apart: it
 * looks for the feature itself, with no unwrapping.
 */
#include "KVRPylEntries.h"

#include "KVRWFXNames.h"

using namespace KVRPylAttr;

namespace KVRPylEntries {

bool IsComponent(const KVRISpecObject_var& value, const EntryList& entries)
{
    return value && value->GetLateTypeName() == entries.componentType;
}

KVRISpecObject_var CurveOf(const KVRISpecObject_var& value, const EntryList& entries)
{
    if (!IsComponent(value, entries)) return value;
    const KVRISpecObject_var itself = entries.curvelessIsItself ? value : KVRISpecObject_var();
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(value.get());
    if (!access) return itself;
    KVRISpecAttrKey* k = entries.curve.Resolve(access.get());
    if (!k) return itself;
    KVRISpecObject_var curve = KVRISpecObject_var::Adopt(access->GetSpecObject(k, 0));
    return curve ? curve : itself;
}

Entry Locate(const KVRBaseUnknown* owner, const EntryList& entries, const KVRISpecObject_var& curve)
{
    Entry found;
    // A null curve must stop here: CurveOf can give null for a component without a curve, and the
    // two would compare equal.
    if (!curve) return found;
    const KVRISpecAttrAccess_var access = Access(owner);
    if (!access) return found;
    KVRISpecAttrKey* k = entries.list.Resolve(access.get());
    const int count = access->GetValueCount(k);
    for (int i = 1; i <= count; ++i) {
        KVRISpecObject_var value = KVRISpecObject_var::Adopt(access->GetSpecObject(k, i));
        if (!value) continue;
        if (CurveOf(value, entries) == curve) {
            // Positions count from 1: in a list of null, a component on c, then bare c, locating c
            // gives position 2 with component true.
            found.position = i;
            found.component = IsComponent(value, entries);
            found.value = std::move(value);
            return found;
        }
    }
    return found;
}

std::string ListHolding(const KVRISpecObject_var& owner, const KVRISpecObject_var& feature)
{
    const KVRISpecAttrAccess_var access = Query<KVRISpecAttrAccess>(owner.get());
    if (!access) return {};
    std::string name;
    // The loop runs on after a match, so a hit in the second list overwrites the first.
    for (const char* list : {strWFXCompo, "_FtrList"}) {
        const KVRISpecAttrKey_var key = KVRISpecAttrKey_var::Adopt(access->FindKeyByName(list));
        if (key && access->LocateSpecObject(key.get(), feature.get()) > 0) name = list;
    }
    return name;
}

} // namespace KVRPylEntries

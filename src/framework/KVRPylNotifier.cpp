/*
 * Each sender queries the extension's notifier afresh and answers a default Told without one:
 * `sent` false and `result` S_OK, so S_OK alone doesn't show that anybody was told.
 */
#include "KVRPylNotifier.h"

#include "KVRPylAttr.h"
#include "KVRPylUtilitiesServices.h"

namespace KVRPylNotifier {

Told Replace(const KVRBaseUnknown* extension, const KVRBaseUnknown_var& oldObject,
             const KVRBaseUnknown_var& newObject)
{
    const KVRIMMNotifier_var notifier = KVRPylAttr::Query<KVRIMMNotifier>(extension);
    if (!notifier) return {};
    return {true, notifier->NotifyReplace(oldObject, newObject)};
}

Told Create(const KVRBaseUnknown* extension, const KVRBaseUnknown_var& created)
{
    const KVRIMMNotifier_var notifier = KVRPylAttr::Query<KVRIMMNotifier>(extension);
    if (!notifier) return {};
    return {true, notifier->NotifyCreate(created)};
}

// FileCompanion calls this when filing fails, in place of Create.
void RemoveUnfiled(const KVRISpecObject_var& made) { KVRPylUtilitiesServices::Remove(made); }

} // namespace KVRPylNotifier

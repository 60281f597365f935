/*
 * Journals a datum request and returns, changing nothing on the feature itself.
 */
#include "KVRPylDatumServices.h"

HRESULT KVRPylDatumServices::SetDatum(const KVRBaseUnknown_var& feature, KVRBoolean datum)
{
    if (!feature) return E_FAIL;
    const KVRBaseUnknown* subject = feature.get();
    // The flag is true when the given object is not its own identity.
    kvr::JournalRecord(
        {"KVRPylDatumServices::SetDatum", subject, KVRIdentity(subject) != subject, {datum ? "1" : "0"}});
    return S_OK;
}

/*
 * Flag writes are skipped when the attribute already holds the value, and values are read through
 * the parameter's stored-unit view.
 */
#include "KVRPylThresholdActivity.h"

namespace KVRPylThreshold {

bool SetFlagOnChange(const KVRBaseUnknown* holder, const KVRPylAttr::Key& key, int flag)
{
    const KVRISpecAttrAccess_var access = KVRPylAttr::Access(holder);
    if (!access) return false;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (access->GetAttrActivity(k) != flag) access->SetAttrActivity(k, flag);
    return true;
}

HRESULT StoredValue(HRESULT got, const KVRIKpvParm_var& parameter, double& out)
{
    // On failure `out` keeps what the caller put there; GetValue puts 0.0 first.
    if (FAILED(got) || !parameter) return E_FAIL;
    const KVRIParmAsStored_var stored(parameter);
    if (!stored) return E_FAIL;
    out = stored->GetStoredValue();
    return S_OK;
}

} // namespace KVRPylThreshold

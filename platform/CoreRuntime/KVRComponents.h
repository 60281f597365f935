#pragma once
// Components the host instantiates by name (preference controllers and the like).

#include "KVR_var.h"

#include <string>

// Instantiates the component `name` and asks it for `iid`: S_OK with the interface AddRef'd in
// *oComponent, else E_FAIL (no such component, or it does not answer `iid`) with *oComponent null.
KVR_PLATFORM_API HRESULT KVRInstantiateComponent(const char* name, const IID& iid, void** oComponent);

namespace kvr {
// Host side: what KVRInstantiateComponent hands out for `name` (null: no such component).
KVR_PLATFORM_API void SetComponent(const std::string& name, const KVRBaseUnknown_var& component);
KVR_PLATFORM_API void ClearComponents();
} // namespace kvr

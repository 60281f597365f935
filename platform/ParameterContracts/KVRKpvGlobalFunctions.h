#pragma once
// The knowledge parameters' global services: the parameter dictionary, which names the reference
// parameter type. Types are tokens compared by identity with KVRIKpvParm::GetParmType.

#include "KVRTypes.h"

class KVR_PLATFORM_API KVRIParmDictionary {
public:
    virtual ~KVRIParmDictionary();
    // Null unless the host set one.
    virtual const char* GetReferenceParmType() const = 0;
};

class KVR_PLATFORM_API KVRKpvGlobalFunctions {
public:
    // The one dictionary of the process; never null, not counted, never released by callers.
    static KVRIParmDictionary* GetParmDictionary();
};

namespace kvr {
// Host side: the token GetReferenceParmType answers (null by default).
KVR_PLATFORM_API void SetReferenceParmType(const char* token);
} // namespace kvr

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"

// A real attribute read as a knowledge parameter: a real literal of the feature's container holding
// the attribute's value, named after it. Null for a null access or key, or an unvalued attribute.
// The flag is recorded only.
KVR_PLATFORM_API KVRIKpvParm_var KVRKpv_GetParm(KVRISpecAttrAccess* access, KVRISpecAttrKey* key, int flag);

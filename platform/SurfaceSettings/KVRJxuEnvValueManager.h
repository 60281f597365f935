#pragma once
// The surface environment switches.

#include "KVRTypes.h"
#include "KVRUnicodeString.h"

class KVR_PLATFORM_API KVRJxuEnvValueManager {
public:
    // TRUE when the environment variable is present and not empty; its text goes to `valueOut`.
    static KVRBoolean IsSurfacicVariableSet(const KVRUnicodeString& name,
                                            KVRUnicodeString* valueOut = nullptr);
};

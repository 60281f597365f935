/*
 * Looks a switch up in the process environment; an absent or empty variable gives FALSE and leaves
 * `valueOut` untouched.
 */
#include "KVRJxuEnvValueManager.h"

#include <cstdlib>

KVRBoolean KVRJxuEnvValueManager::IsSurfacicVariableSet(const KVRUnicodeString& name,
                                                        KVRUnicodeString* valueOut)
{
    const char* value = std::getenv(name.ConvertToChar());
    if (!value || !*value) return FALSE;
    if (valueOut) *valueOut = value;
    return TRUE;
}

#pragma once
// Clean-up services the operators call on the parameters they made.

#include "KVRIKpvParm.h"

// Removes `literal` when no live attribute or relation refers to it (S_OK), else keeps it (S_FALSE).
// E_INVALIDARG for null or for a parameter that is not a store object.
KVR_PLATFORM_API HRESULT DeleteLiteralIfUnused(const KVRIKpvParm_var& literal);

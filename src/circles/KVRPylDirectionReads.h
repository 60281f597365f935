#pragma once
// A direction's own reads, made inside the platform's exception frame: a direction whose reads raise
// a platform error counts as undefined, and the error stays in the method that asked.

#include "KVRError.h"
#include "KVRIWFXDirection.h"

inline bool KVRPylIsDefined(const KVRIWFXDirection_var& direction)
{
    bool defined = false;
    if (direction) KVRRunInFrame([&] { defined = direction->IsDefined() != 0; });
    return defined;
}

// E_FAIL, with the components as they stood, when the direction is null or raises.
inline HRESULT KVRPylGetComponents(const KVRIWFXDirection_var& direction, double& x, double& y, double& z)
{
    HRESULT hr = E_FAIL;
    if (direction) KVRRunInFrame([&] { hr = direction->GetComponents(x, y, z); });
    return hr;
}

#pragma once
// The direction kinds: a direction input is a feature stored in an attribute and seen through
// KVRIWFXDirection. Both casts, the stored feature to a direction and a direction to the feature
// written, are made inside the exception frame, so a value whose query raises counts as null.
// A stored feature that is not a direction reads as a null direction with the read's own result.

#include "KVRIWFXDirection.h"
#include "KVRPylAttr.h"

namespace KVRPylAttr {

// By catalog key, as the feature kinds.
inline HRESULT GetDirection(const KVRBaseUnknown* ext, const Key& key, KVRIWFXDirection_var& out,
                            Marks marks = {})
{
    return GetFeatureInFrame(ext, key, out, marks);
}
// A null direction, or one with no feature behind it, writes a null value.
inline HRESULT SetDirection(const KVRBaseUnknown* ext, const Key& key, const KVRIWFXDirection_var& value,
                            Marks marks = {})
{
    return SetFeature(ext, key, Query<KVRISpecObject>(value.get()), marks);
}

// By name: the handle is cleared first; the tool kit's result whatever the cast gives.
inline HRESULT GetDirectionByName(const KVRBaseUnknown* ext, const char* name, KVRIWFXDirection_var& out)
{
    return GetFeatureByNameInFrame(ext, name, out);
}
inline HRESULT SetDirectionByName(const KVRBaseUnknown* ext, const char* name,
                                  const KVRIWFXDirection_var& value)
{
    return SetFeatureByNameInFrame(ext, name, value);
}

} // namespace KVRPylAttr

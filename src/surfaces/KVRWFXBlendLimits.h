#pragma once
// What the blend's methods share: the limit lookup and the limits' keys. A limit is a
// "WFXBlendLimit" sub-feature the blend holds from its creation; the accessor kinds act on it as on
// a feature of its own.

#include "KVRPylTypeObject.h"

namespace KVRWFXBlend {

using KVRPylAttr::Key;

inline const Key kStartLimit = WFX_KEY(Blend, StartLimit);
inline const Key kEndLimit = WFX_KEY(Blend, EndLimit);
inline const Key kTensionType = WFX_KEY(BlendLimit, TensionType);
inline const Key kTensionValues = WFX_KEY(BlendLimit, TensionValues);

// The limit of number 1 (start) or 2 (end), read only when valued; null for any other number and
// for a missing limit.
inline KVRISpecObject_var Limit(const KVRBaseUnknown* blend, int number)
{
    if (number != 1 && number != 2) return {};
    return KVRPylTypeObject::Read(blend, number == 1 ? kStartLimit : kEndLimit);
}

// Both limits, index 0 for the start limit.
struct Limits {
    explicit Limits(const KVRBaseUnknown* blend) : limit{Limit(blend, 1), Limit(blend, 2)} {}
    // Each limit's attribute access; false, with none taken, while a limit is missing.
    bool TakeAccesses()
    {
        if (!limit[0] || !limit[1]) return false;
        for (int i = 0; i < 2; ++i)
            access[i] = KVRPylAttr::Access(limit[i].get());
        return access[0] && access[1];
    }
    KVRISpecObject_var limit[2];
    KVRISpecAttrAccess_var access[2];
};

// `edit` on the limit of `number`; E_FAIL, nothing done, without that limit.
template <class Edit> HRESULT OnLimit(const KVRBaseUnknown* blend, int number, Edit edit)
{
    const KVRISpecObject_var limit = Limit(blend, number);
    return limit ? edit(static_cast<const KVRBaseUnknown*>(limit.get())) : E_FAIL;
}

} // namespace KVRWFXBlend

#pragma once
// Inverting an orientation: seen as +1 / -1, the two swap and any other value stays as it is;
// stored as a boolean, its negation is written.

#include "KVRBaseUnknown.h"
#include "KVRPylAttr.h"

namespace KVRPylAttr {

constexpr int Inverted(int orientation)
{
    return orientation == 1 ? -1 : orientation == -1 ? 1 : orientation;
}

// Reads the orientation through the object's own getter and writes it inverted through its own
// setter, both called through `I`, so a class that overrides either is honoured. E_FAIL when the
// getter does not answer S_OK, else the setter's result.
template <class I> HRESULT InvertOrientation(I* object, HRESULT (I::*getter)(int&), HRESULT (I::*setter)(int))
{
    int orientation = 1;
    if ((object->*getter)(orientation) != S_OK) return E_FAIL;
    return (object->*setter)(Inverted(orientation));
}

// An orientation stored as a boolean, written negated every time; an unvalued one reads as
// `unvalued`. E_FAIL without access or key, else the write's result.
inline HRESULT InvertOrientation(const KVRBaseUnknown* ext, const Key& key, KVRBoolean unvalued)
{
    const KVRISpecAttrAccess_var access = Access(ext);
    if (!access) return E_FAIL;
    KVRISpecAttrKey* k = key.Resolve(access.get());
    if (!k) return E_FAIL;
    const KVRBoolean stored = access->IsValuated(k) ? access->GetBoolean(k, 0) : unvalued;
    return access->SetBoolean(k, stored ? FALSE : TRUE, 0);
}

} // namespace KVRPylAttr

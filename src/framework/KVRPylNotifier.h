#pragma once
// What an extension tells the part's other modules through its feature's notifier: an input
// replaced by another, a companion feature made and filed. The notifier is the extension's feature
// cast to KVRIMMNotifier; a feature that answers none is told nothing.

#include "KVRIMMNotifier.h"
#include "KVRStoreInterfaces.h"

namespace KVRPylNotifier {

// Whether the feature answered a notifier and, if so, what the notifier said.
struct Told {
    bool sent = false;
    HRESULT result = S_OK;
};

// Tells the notifier that `oldObject` was replaced by `newObject`; either may be null.
Told Replace(const KVRBaseUnknown* extension, const KVRBaseUnknown_var& oldObject,
             const KVRBaseUnknown_var& newObject);
// Announces a companion feature the extension's feature made.
Told Create(const KVRBaseUnknown* extension, const KVRBaseUnknown_var& created);

// Deletes a companion that never reached its owner.
void RemoveUnfiled(const KVRISpecObject_var& made);

// Files a companion just made (`file` stores it where its owner keeps it and gives the store's
// result, which is returned). A companion filed is announced; one that could not be filed is
// removed again and never announced, so no unreachable feature stays behind. A null companion is
// filed as it comes and announced to nobody.
template <class File>
HRESULT FileCompanion(const KVRBaseUnknown* extension, const KVRISpecObject_var& made, File file)
{
    const HRESULT hr = file();
    if (!made) return hr;
    if (FAILED(hr)) {
        RemoveUnfiled(made);
        return hr;
    }
    Create(extension, KVRBaseUnknown_var(made));
    return hr;
}
} // namespace KVRPylNotifier

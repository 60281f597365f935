#pragma once
// What the transformation extensions share: the creation mode and the element to transform.

#include "KVRStoreInterfaces.h"

namespace KVRPylTransfo {
// TRUE when the creation mode is not stored.
HRESULT GetCreationMode(const KVRBaseUnknown* ext, unsigned char& oMode);
// 0 when not stored, 1 for TRUE, 2 for FALSE.
HRESULT GetCreationModeKind(const KVRBaseUnknown* ext, int& oKind);
HRESULT SetCreationMode(const KVRBaseUnknown* ext, unsigned char iMode);
// Through the feature's own transformation interface.
HRESULT ForwardGetElemToTransfo(const KVRBaseUnknown* ext, KVRISpecObject_var& oElement);
HRESULT SetElemToTransfo(const KVRBaseUnknown* ext, const KVRISpecObject_var& iElement);
} // namespace KVRPylTransfo

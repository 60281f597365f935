#pragma once
// Edits of a feature's attributes found by name, lists outside the key set among them. Each reaches
// the slot the name finds on the feature (declared on its chain or dynamic): an absent name, a null
// feature or a feature outside the store gives E_FAIL with nothing changed. No exception frame.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRVXNDataModelServices {
public:
    // Writes `value` at `position` as the store's positional writes do (on a list, 0 and n + 1
    // append, 1..n replace; a single attribute takes it whatever the position). `mode` is not used.
    static HRESULT SetSpecObject(const KVRISpecObject_var& value, const KVRUnicodeString& name,
                                 const KVRISpecObject_var& feature, int position, int mode);
    // Takes the first entry that is `value` (by identity) out; a single attribute holding it goes
    // unvalued. E_FAIL when nothing holds it.
    static HRESULT RemoveSpec(const KVRISpecObject_var& value, const KVRUnicodeString& name,
                              const KVRISpecObject_var& feature);
    // The number of values held (0 when unvalued).
    static HRESULT GetListAttrSize(int& size, const KVRUnicodeString& name,
                                   const KVRISpecObject_var& feature);
    // Takes entry 1..n of a list out; E_FAIL for any other position or a single attribute.
    static HRESULT RemoveAtPosition(const KVRUnicodeString& name, const KVRISpecObject_var& feature,
                                    int position);
    // The value a read at `position` sees (a single attribute ignores it, a list takes 1..n), null
    // included; E_FAIL, `value` cleared, when nothing is held there.
    static HRESULT GetSpecObject(KVRISpecObject_var& value, const KVRUnicodeString& name,
                                 const KVRISpecObject_var& feature, int position);
};

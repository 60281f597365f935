#pragma once
// Access by name to attributes outside the key set. No exception frame of its own.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRWFXKeyToolKit {
public:
    static HRESULT GetAttrInteger(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                  int& value);
    static HRESULT SetAttrInteger(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name, int value);
    static HRESULT GetAttrString(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                 KVRUnicodeString& value);
    static HRESULT SetAttrString(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                 const KVRUnicodeString& value);
    static HRESULT GetAttrSpecObject(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                     KVRISpecObject_var& value);
    static HRESULT SetAttrSpecObject(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                     const KVRISpecObject_var& value);
    static HRESULT GetAttrSpecObjectList(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                         KVRListValKVRISpecObject_var& values);
};

namespace kvr {
// Fault switch: the tool kit treats `name` as absent on every feature while set.
KVR_PLATFORM_API void SetToolKitNameAbsent(const char* name, bool on);
KVR_PLATFORM_API void ClearToolKitFaults();
} // namespace kvr

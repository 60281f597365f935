#pragma once
// The platform's alias of a store feature: a user name stored with the feature, else the default
// display name T(late type) + "." + n (the late type's "KVRMixedFormNLS" text and the number the
// feature was named with). Alias extensions derive from it; the platform's own row on the root late
// type serves features without one.

#include "KVRIAlias.h"

class KVR_PLATFORM_API KVRYwAlias : public KVRIAlias {
public:
    // Stores the user name; journaled with the edits as "KVRIAlias::SetAlias" (the name) with the
    // feature for subject. E_FAIL when the extension is bound to no store feature.
    HRESULT SetAlias(const KVRUnicodeString& iName) override;
    KVRUnicodeString GetAlias() override;
};

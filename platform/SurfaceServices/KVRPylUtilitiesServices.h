#pragma once
// Spec utilities of surface modelling.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRPylUtilitiesServices {
public:
    // Removes the feature from its container: it is marked deleted, detached from its owner, its
    // aggregated sub-features go too, and every reference to it reads null afterwards.
    static HRESULT Remove(const KVRISpecObject_var& feature);
    // Announces that `owner` made `appended`: journaled as "KVRPylUtilitiesServices::SendIAppend"
    // with the appended feature's name ("null" for none), the subject being the owner. E_FAIL for a
    // null owner, journaling nothing.
    static HRESULT SendIAppend(const KVRBaseUnknown_var& owner, const KVRBaseUnknown_var& appended);
    // The name a feature is shown with: its feature name; empty for null.
    static KVRUnicodeString GetSpecDisplayName(const KVRBaseUnknown_var& feature);
};

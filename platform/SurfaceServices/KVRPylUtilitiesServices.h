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
    // Announces that `feature` now takes `newInput` where it took `oldInput`: journaled as
    // "KVRPylUtilitiesServices::SendIChangeMainInput" with the two inputs' names ("null" for none),
    // the subject being the feature. Answers the result the host set (S_OK unless set); E_FAIL for
    // a null feature, journaling nothing.
    static HRESULT SendIChangeMainInput(const KVRBaseUnknown_var& feature, const KVRBaseUnknown_var& oldInput,
                                        const KVRBaseUnknown_var& newInput);
    // The name a feature is shown with: its feature name; empty for null.
    static KVRUnicodeString GetSpecDisplayName(const KVRBaseUnknown_var& feature);
    // The components of an element's result (host kit: ScriptComponents), each as a
    // KVRISpecObject; a new list the caller deletes, null when none were planted. Journaled as
    // "KVRPylUtilitiesServices::GetAllComponents" with the element for subject and the count.
    static KVRListValKVRBaseUnknown_var* GetAllComponents(const KVRISpecObject_var& element);
};

namespace kvr {
// What SendIChangeMainInput answers from now on (S_OK after ResetFaults).
KVR_PLATFORM_API void SetChangeMainInputResult(HRESULT result);
} // namespace kvr

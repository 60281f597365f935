#pragma once
// The datum state of a feature: a datum keeps its result and forgets how it was built.

#include "KVRStoreInterfaces.h"

class KVR_PLATFORM_API KVRPylDatumServices {
public:
    // Journaled as "KVRPylDatumServices::SetDatum" with "1" or "0", the subject being the object
    // given (an extension is told from its feature). E_FAIL for null, journaling nothing.
    static HRESULT SetDatum(const KVRBaseUnknown_var& feature, KVRBoolean datum);
};

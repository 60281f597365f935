#pragma once
// An integrated law ("WFXIntegratedLaw"). Its points and parameters are parallel lists: every edit
// touches both, points first, and a failed edit of one leaves the other as it was.

#include "KVRIWFXIntegratedLaw.h"
#include "KVRPylExtension.h"

class KVRWFXIntegratedLawExt : public KVRIWFXIntegratedLaw {
    KVRPYL_DECLARE_EXTENSION(KVRWFXIntegratedLawExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXIntegratedLaw_METHODS)

    // Removes entry `position` of both lists; 0 empties both.
    HRESULT RemovePointAndParamAt(int position);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXIntegratedLaw, KVRWFXIntegratedLawExt)

#pragma once
// The container's dimension provider: told when a feature is about to replace one of its
// parameters, so that what the container keeps about that parameter can follow.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"

KVR_INTERFACE_IID(KVRIDimProvider)

class KVR_PLATFORM_API KVRIDimProvider : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIDimProvider)
public:
    // Journaled as "KVRIDimProvider::ParameterReplaced" with the feature as subject and the names
    // of the feature and the parameter ("null" for none); changes nothing; S_OK.
    virtual HRESULT ParameterReplaced(const KVRISpecObject_var& feature,
                                      const KVRIKpvParm_var& parameter) = 0;
};
KVR_DECLARE_HANDLE(KVRIDimProvider)

#pragma once
// A working support: its support element, reference point and origin, its grid (none or a
// cartesian one), its geometric data, whether it is its set's active one, and the features marked
// as lying on it.

#include "KVRIWFXWorkingSupport.h"
#include "KVRPylExtension.h"

class KVRWFXWorkingSupportExt : public KVRIWFXWorkingSupport {
    KVRPYL_DECLARE_EXTENSION(KVRWFXWorkingSupportExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXWorkingSupport_METHODS)

private:
    // S_OK when the marked element really lies on this working support's support.
    HRESULT ValidateElementOnSupport(const KVRISpecObject_var& element);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXWorkingSupport, KVRWFXWorkingSupportExt)

#pragma once
// The rolling offset's feature interface. Its getters fail when they have nothing to give, and its
// length value is read and written on the stored parameter only, in stored units: no literal is ever
// made for it.

#include "KVRIWFXRollingOffset.h"
#include "KVRPylExtension.h"

class KVRWFXRollingOffsetExt : public KVRIWFXRollingOffset {
    KVRPYL_DECLARE_EXTENSION(KVRWFXRollingOffsetExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXRollingOffset_METHODS)

private:
    // The length parameter's stored-unit view; E_FAIL with a null one when there is no parameter
    // or it has no such view.
    HRESULT StoredLength(KVRIParmAsStored_var& oStored);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXRollingOffset, KVRWFXRollingOffsetExt)

#pragma once
// The loft's restricted interface: trim codes of its first and last section, and the removal of
// the section components that have lost their curve.

#include "KVRIWFXLoftPrivate.h"
#include "KVRPylExtension.h"

class KVRWFXLoftPrivateExt : public KVRIWFXLoftPrivate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLoftPrivateExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXLoftPrivate_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXLoftPrivate, KVRWFXLoftPrivateExt)

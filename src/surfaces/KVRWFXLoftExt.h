#pragma once
// The loft's feature interface: sections and guides with their parallel data (orientations,
// closing points, tangents, couplings, start and end conditions), sections from faces, and the
// loft's options and smoothing parameters.

#include "KVRIWFXLoft.h"
#include "KVRPylExtension.h"

class KVRWFXLoftExt : public KVRIWFXLoft {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLoftExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXLoft_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXLoft, KVRWFXLoftExt)

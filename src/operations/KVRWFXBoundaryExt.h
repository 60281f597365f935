#pragma once
// A boundary ("WFXBoundary"): plain accessors of its elements, propagation kind and the two limits'
// orientations. The getters return their value: null, 0 and 1 when nothing is stored or without
// attribute access.

#include "KVRIWFXBoundary.h"
#include "KVRPylExtension.h"

class KVRWFXBoundaryExt : public KVRIWFXBoundary {
    KVRPYL_DECLARE_EXTENSION(KVRWFXBoundaryExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXBoundary_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXBoundary, KVRWFXBoundaryExt)

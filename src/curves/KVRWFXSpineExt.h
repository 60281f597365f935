#pragma once
// A spine ("WFXSpine"): sections and guides edited by reference to an entry already listed, and
// the start and end section tangents kept consistent when a section goes.
//
// A removed feature leaves a null entry in a list, so an entry is found and edited at its own
// stored position (its first occurrence), never at its rank among the non-null entries; the
// tangent rule counts ranks among the sections that are still there.

#include "KVRIWFXSpine.h"
#include "KVRPylExtension.h"

class KVRWFXSpineExt : public KVRIWFXSpine {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSpineExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSpine_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSpine, KVRWFXSpineExt)

#pragma once
// An intersection ("WFXIntersect") of two elements. Its intersect and extension modes move
// together: the intersect mode on goes with extension mode 3, any other extension mode switches it
// off. Getters always succeed.

#include "KVRIWFXIntersect.h"
#include "KVRIWFXPrivateIntersect.h"
#include "KVRPylExtension.h"

class KVRWFXIntersectExt : public KVRIWFXIntersect {
    KVRPYL_DECLARE_EXTENSION(KVRWFXIntersectExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXIntersect_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXIntersect, KVRWFXIntersectExt)

// The intersection's restricted switch.
class KVRWFXPrivateIntersectExt : public KVRIWFXPrivateIntersect {
    KVRPYL_DECLARE_EXTENSION(KVRWFXPrivateIntersectExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXPrivateIntersect_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXPrivateIntersect, KVRWFXPrivateIntersectExt)

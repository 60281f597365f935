#pragma once
// The multi-selection access of the intersection ("WFXIntersect").

#include "KVRPylCurveMultiSelKinds.h"
#include "KVRPylExtension.h"

class KVRWFXIntersectMS : public KVRPylTransfoMultiSel<KVRPylCurveMSKind::Intersect> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXIntersectMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXIntersectMS)

#pragma once
// The multi-selection access of the projection ("WFXProject").

#include "KVRPylCurveMultiSelKinds.h"
#include "KVRPylExtension.h"

class KVRWFXProjectMS : public KVRPylTransfoMultiSel<KVRPylCurveMSKind::Project> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXProjectMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXProjectMS)

#pragma once
// The multi-selection access of the curve smoothing ("WFXCurveSmooth").

#include "KVRPylCurveMultiSelKinds.h"
#include "KVRPylExtension.h"

class KVRWFXCurveSmoothMS : public KVRPylTransfoMultiSel<KVRPylCurveMSKind::CurveSmooth> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveSmoothMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXCurveSmoothMS)

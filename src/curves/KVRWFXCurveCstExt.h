#pragma once
// A curve constraint point ("WFXCurvePt"): a point a curve passes through, optionally with a
// tangent direction, its inversion flag and norm, and a curvature direction and radius. Only an
// inversion flag of -1 turns the tangent round.

#include "KVRIWFXCurveCst.h"
#include "KVRPylExtension.h"

class KVRWFXCurveCstExt : public KVRIWFXCurveCst {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveCstExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCurveCst_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCurveCst, KVRWFXCurveCstExt)

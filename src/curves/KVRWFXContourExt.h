#pragma once
// A contour ("WFXContour"): wires on a base surface, edited by 1-based position. A positional edit
// answers what the attribute set answers for that position.

#include "KVRIWFXContour.h"
#include "KVRPylExtension.h"

class KVRWFXContourExt : public KVRIWFXContour {
    KVRPYL_DECLARE_EXTENSION(KVRWFXContourExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXContour_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXContour, KVRWFXContourExt)

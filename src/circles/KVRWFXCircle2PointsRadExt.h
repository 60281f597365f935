#pragma once
// The circle through two points with a size (kind 2 of "WFXCircle", type object
// "WFXCircle2PointsRad"): one size literal, a radius or a diameter after DiameterMode, on a support,
// and an orientation that picks one of the two circles the points and the size allow.

#include "KVRIWFXCircle2PointsRad.h"
#include "KVRPylExtension.h"

class KVRWFXCircle2PointsRadExt : public KVRIWFXCircle2PointsRad {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircle2PointsRadExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircle2PointsRad_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle2PointsRad, KVRWFXCircle2PointsRadExt)

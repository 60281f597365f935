#pragma once
// A parallel curve ("WFXCurvePar").
//
// Both sides: the curve may own a twin on the other side of its reference curve, in OtherSide.
// SetBothSides makes it through the current feature factory, copies the inputs to it in a fixed
// order and removes it again; every mirrored setter writes this curve first, then the twin, through
// the same per-feature writer. A curve that is a secondary output (the twin itself, as the factory
// marks it) takes no edit through its mirrored setters: its owner keeps it in step.
//
// Legacy distance: older features keep their first distance in "Length", outside the key set. The
// distance getters consult it before or after Length1, as each states; it is only ever read.

#include "KVRIWFXCurvePar.h"
#include "KVRPylExtension.h"

class KVRWFXCurveParExt : public KVRIWFXCurvePar {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCurveParExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCurvePar_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCurvePar, KVRWFXCurveParExt)

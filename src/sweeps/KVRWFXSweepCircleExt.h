#pragma once
// The circle sweep: the inputs of a circular profile on the sweep's type object (guides, spine,
// reference, relimiters, mode and choice, radius and angles as values or laws, smoothing, guide
// deviation, trim, canonical shapes, context). A volume in mode 5 spans a full turn: setting that
// context switches the angles off at 0 and 360 degrees and locks them while the state lasts.

#include "KVRIWFXSweepCircle.h"
#include "KVRPylExtension.h"

class KVRWFXSweepCircleExt : public KVRIWFXSweepCircle {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSweepCircleExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSweepCircle_METHODS)

    // Volume context and mode 5: the angle setters refuse.
    bool AnglesLocked();
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSweepCircle, KVRWFXSweepCircleExt)

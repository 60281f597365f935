#pragma once
// The line sweep: the inputs of a segment profile on the sweep's type object (two guide lists, spine,
// relimiters, mode and a choice of three or five numbers, angle and two lengths as values or laws,
// length definitions, draft, smoothing, guide deviation, trim flags, canonical shapes, context and
// solution number).

#include "KVRIWFXSweepSegment.h"
#include "KVRPylExtension.h"

class KVRWFXSweepSegmentExt : public KVRIWFXSweepSegment {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSweepSegmentExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSweepSegment_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSweepSegment, KVRWFXSweepSegmentExt)

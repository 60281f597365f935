#pragma once
// The sweep ("WFXSweep") as a whole, whatever its profile: the kind switch, which replaces the type
// object holding the kind's inputs, and the options all kinds share (cut and fill point pairs,
// setback, C0-vertices mode, twisted-areas fill).

#include "KVRIWFXSweep.h"
#include "KVRPylExtension.h"

class KVRWFXSweepExt : public KVRIWFXSweep {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSweepExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSweep_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSweep, KVRWFXSweepExt)

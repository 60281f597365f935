#pragma once
// A healing ("WFXHealing"): its bodies to heal, fixed elements and sharp edges, the caller's own
// parameters and four integer settings stored as given. The bodies are read with their null
// entries, the other lists without; removing a fixed element or sharp edge at a position the list
// does not hold has nothing to do. A change of the first body to heal is told to the notifier.

#include "KVRIWFXHealing.h"
#include "KVRPylExtension.h"

class KVRWFXHealingExt : public KVRIWFXHealing {
    KVRPYL_DECLARE_EXTENSION(KVRWFXHealingExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXHealing_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXHealing, KVRWFXHealingExt)

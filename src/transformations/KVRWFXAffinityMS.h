#pragma once
// The multi-selection access of the affinity feature ("WFXAffinity").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXAffinityMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::Affinity> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAffinityMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXAffinityMS)

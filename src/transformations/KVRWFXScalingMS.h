#pragma once
// The multi-selection access of the scaling feature ("WFXScaling").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXScalingMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::Scaling> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXScalingMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXScalingMS)

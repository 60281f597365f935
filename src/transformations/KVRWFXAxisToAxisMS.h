#pragma once
// The multi-selection access of the axis-to-axis feature ("WFXAxisToAxis").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXAxisToAxisMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::AxisToAxis> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAxisToAxisMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXAxisToAxisMS)

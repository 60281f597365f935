#pragma once
// The multi-selection access of the rotation feature ("WFXRotate").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXRotateMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::Rotate> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXRotateMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXRotateMS)

#pragma once
// The multi-selection access of the symmetry feature ("WFXSymmetry").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXSymmetryMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::Symmetry> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSymmetryMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXSymmetryMS)

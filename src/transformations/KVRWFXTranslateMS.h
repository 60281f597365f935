#pragma once
// The multi-selection access of the translation feature ("WFXTranslate").

#include "KVRPylExtension.h"
#include "KVRPylTransfoMultiSelKinds.h"

class KVRWFXTranslateMS : public KVRPylTransfoMultiSel<KVRPylTransfoMSKind::Translate> {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTranslateMS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXTranslateMS)

#pragma once
// An extrusion ("WFXExtrude"). Its limit types switch the lengths, and its mirrored extent is a
// relation that makes the second length follow the first.

#include "KVRIWFXExtrude.h"
#include "KVRPylExtension.h"

class KVRWFXExtrudeExt : public KVRIWFXExtrude {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtrudeExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtrude_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtrude, KVRWFXExtrudeExt)

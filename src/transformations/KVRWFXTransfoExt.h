#pragma once
// The transformation interface on every "WFXTransfo" feature: the exported adapter, as an extension.

#include "KVRPylTransfoAdapter.h"

class KVRWFXTransfoExt : public KVRPylTransfoAdapter {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTransfoExt)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTransfo, KVRWFXTransfoExt)

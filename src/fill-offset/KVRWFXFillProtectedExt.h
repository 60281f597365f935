#pragma once
// The fill's marker interface: it has no method; a fill answering it is all it gives.

#include "KVRPylExtension.h"
#include "KVRWFXInterfaceIdentities.h"

class KVRWFXFillProtectedExt : public KVRIWFXFillProtected {
    KVRPYL_DECLARE_EXTENSION(KVRWFXFillProtectedExt)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXFillProtected, KVRWFXFillProtectedExt)

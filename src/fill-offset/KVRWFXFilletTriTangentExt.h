#pragma once
// The fillet on three elements, on every fillet whatever its kind: its inputs and options on the
// type object.

#include "KVRIWFXFilletTriTangent.h"
#include "KVRPylExtension.h"

class KVRWFXFilletTriTangentExt : public KVRIWFXFilletTriTangent {
    KVRPYL_DECLARE_EXTENSION(KVRWFXFilletTriTangentExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXFilletTriTangent_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXFilletTriTangent, KVRWFXFilletTriTangentExt)

#pragma once
// The fillet between two elements, on every fillet whatever its kind: its inputs and options on the
// type object. The same class serves the fillet's tracks through a tie; they are attributes of the
// fillet itself, not of the type object.

#include "KVRIWFXFilletBiTangent.h"
#include "KVRIWFXFilletTrack.h"
#include "KVRPylExtension.h"

class KVRWFXFilletBiTangentExt : public KVRIWFXFilletBiTangent {
    KVRPYL_DECLARE_EXTENSION(KVRWFXFilletBiTangentExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXFilletBiTangent_METHODS)
    KVR_DECLARE_METHODS(KVRIWFXFilletTrack_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXFilletBiTangent, KVRWFXFilletBiTangentExt)
KVRPYL_DECLARE_TIE_CREATOR(KVRIWFXFilletTrack, KVRWFXFilletBiTangentExt)

#pragma once
// A disconnect ("WFXDisconnect"): the surface and the wire by key; the faces in a list reached by
// name only. The edits of the faces (and the surface, when everything is removed) go through the
// by-name services: the first edit the store refuses ends the call with its failure and puts back
// what the call had removed, while a face that is not listed is nothing to remove.

#include "KVRIWFXDisconnect.h"
#include "KVRPylExtension.h"

class KVRWFXDisconnectExt : public KVRIWFXDisconnect {
    KVRPYL_DECLARE_EXTENSION(KVRWFXDisconnectExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXDisconnect_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXDisconnect, KVRWFXDisconnectExt)

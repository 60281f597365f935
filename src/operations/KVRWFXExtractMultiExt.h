#pragma once
// The multi-extract ("WFXMultiExtract"): its constraints, read and edited by their position in the
// list, and, on a second interface, the domain-merging ban and the result type.
//
// A list entry is a constraint ("WFXMultiExtractConstraint") holding its element, or a bare
// element that an add of that element turns into a constraint in place. Every positional accessor
// reaches the entry through one lookup; an entry that is not a constraint reads as unvalued and
// takes no write, so a constraint's settings never land on an input element.

#include "KVRIWFXExtractMulti.h"
#include "KVRIWFXExtractMultiPrivate.h"
#include "KVRPylExtension.h"

class KVRWFXExtractMultiExt : public KVRIWFXExtractMulti {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtractMultiExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtractMulti_METHODS)
};

class KVRWFXExtractMultiPrivateExt : public KVRIWFXExtractMultiPrivate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXExtractMultiPrivateExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXExtractMultiPrivate_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtractMulti, KVRWFXExtractMultiExt)
KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXExtractMultiPrivate, KVRWFXExtractMultiPrivateExt)

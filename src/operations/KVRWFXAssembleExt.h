#pragma once
// A join ("WFXAssemble"). The first element of "Elements" is followed by the part's other modules:
// the edits that change it tell the feature's notifier. The merging distance and the angular
// tolerance are made, with their range, the first time they are asked for. Several methods answer
// with the platform's outcome codes, naming this class.

#include "KVRIWFXAssemble.h"
#include "KVRPylExtension.h"

class KVRWFXAssembleExt : public KVRIWFXAssemble {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAssembleExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXAssemble_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAssemble, KVRWFXAssembleExt)

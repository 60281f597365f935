#pragma once
// The translation feature ("WFXTranslate"): a vector by direction and distance (mode 0), from a
// first to a second point (mode 1), or by coordinates read in an optional reference axis (mode 2).

#include "KVRIWFXTranslate.h"
#include "KVRPylExtension.h"

class KVRWFXTranslateExt : public KVRIWFXTranslate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTranslateExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXTranslate_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTranslate, KVRWFXTranslateExt)

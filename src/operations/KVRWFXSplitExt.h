#pragma once
// The split ("WFXSplit"): the element to cut with its replacement notice, the cutting elements and
// their orientations in two parallel lists, the support, the sub-elements to keep and remove, the
// extrapolation kind and the options. Its setters keep two kinds of companions in step: the other
// side (a second split holding the same inputs with the last orientation inverted) and one
// intersection feature per cutting element (KVRWFXSplitCompanions.cpp).

#include "KVRIWFXSplit.h"
#include "KVRPylExtension.h"

class KVRWFXSplitExt : public KVRIWFXSplit {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSplitExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXSplit_METHODS)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSplit, KVRWFXSplitExt)

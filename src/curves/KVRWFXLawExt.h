#pragma once
// A law feature ("WFXLaw"): the interface has no method of its own; the extension only makes a law
// feature answer KVRIWFXLaw.

#include "KVRPylExtension.h"
#include "KVRWFXInterfaceIdentities.h"

class KVRWFXLawExt : public KVRIWFXLaw {
    KVRPYL_DECLARE_EXTENSION(KVRWFXLawExt)
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXLaw, KVRWFXLawExt)

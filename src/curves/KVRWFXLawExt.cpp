#include "KVRWFXLawExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXLawExt, KVRIWFXLaw, TypeOfClass_CodeExtension, KVRIWFXLaw::MetaObject(),
                        "WFXLaw")
KVRPYL_BOA_CREATOR(KVRIWFXLaw, KVRWFXLawExt)

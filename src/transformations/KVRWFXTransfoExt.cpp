/*
 * Binds the inherited adapter to "WFXTransfo" and adds no behaviour itself.
 */
#include "KVRWFXTransfoExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXTransfoExt, KVRIWFXTransfo, TypeOfClass_CodeExtension,
                        KVRPylTransfoAdapter::MetaObject(), "WFXTransfo")
KVRPYL_BOA_CREATOR(KVRIWFXTransfo, KVRWFXTransfoExt)

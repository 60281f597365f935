/*
 * Binds the fill's marker interface to the "WFXFill" type; no behaviour is added.
 */
#include "KVRWFXFillProtectedExt.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXFillProtectedExt, KVRIWFXFillProtected, TypeOfClass_CodeExtension,
                        KVRIWFXFillProtected::MetaObject(), "WFXFill")
KVRPYL_BOA_CREATOR(KVRIWFXFillProtected, KVRWFXFillProtectedExt)

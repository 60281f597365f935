/*
 * Binds the Translate variant of the shared multi-selection template to "WFXTranslate".
 */
#include "KVRWFXTranslateMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXTranslateMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXTranslate")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXTranslateMS)

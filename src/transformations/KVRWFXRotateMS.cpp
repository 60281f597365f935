/*
 * Ties the multi-selection interface to "WFXRotate"; the template base supplies the behaviour.
 */
#include "KVRWFXRotateMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXRotateMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXRotate")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXRotateMS)

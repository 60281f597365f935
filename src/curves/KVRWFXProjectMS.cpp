/*
 * Ties KVRWFXProjectMS to WFXProject features; its behaviour comes from the base template.
 */
#include "KVRWFXProjectMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXProjectMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXProject")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXProjectMS)

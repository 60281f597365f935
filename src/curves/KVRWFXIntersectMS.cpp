/*
 * Ties KVRWFXIntersectMS to WFXIntersect features; its behaviour comes from the base template.
 */
#include "KVRWFXIntersectMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXIntersectMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXIntersect")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXIntersectMS)

/*
 * Registers multi-selection for "WFXScaling", with no method bodies beyond the template base's.
 */
#include "KVRWFXScalingMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXScalingMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXScaling")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXScalingMS)

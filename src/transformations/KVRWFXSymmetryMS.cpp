/*
 * Makes "WFXSymmetry" answer the multi-selection interface through the template base's Symmetry
 * kind.
 */
#include "KVRWFXSymmetryMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXSymmetryMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXSymmetry")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXSymmetryMS)

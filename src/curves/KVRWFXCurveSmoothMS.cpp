/*
 * Registers the multi-selection access of the curve smoothing, whose behaviour comes from its base
 * template.
 */
#include "KVRWFXCurveSmoothMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXCurveSmoothMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXCurveSmooth")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXCurveSmoothMS)

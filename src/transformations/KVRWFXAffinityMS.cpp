/*
 * Defines the "WFXAffinity" multi-selection extension and its creator; the behaviour is inherited
 * from KVRPylTransfoMultiSel.
 */
#include "KVRWFXAffinityMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXAffinityMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXAffinity")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXAffinityMS)

/*
 * Defines the "WFXAxisToAxis" multi-selection extension and its creator; the behaviour is
 * inherited from KVRPylTransfoMultiSel.
 */
#include "KVRWFXAxisToAxisMS.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXAxisToAxisMS, KVRIWFXMultiSelAccess, TypeOfClass_CodeExtension,
                        KVRIWFXMultiSelAccess::MetaObject(), "WFXAxisToAxis")
KVRPYL_BOA_CREATOR(KVRIWFXMultiSelAccess, KVRWFXAxisToAxisMS)

/*
 * Supplies the definitions behind the tool flag interface, without implementing its methods.
 */
#include "KVRIWFXTool.h"

#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXTool, KVRBaseUnknown)

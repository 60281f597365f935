/*
 * Expands the shared interface list into definitions matching the header's declarations.
 */
#include "KVRWFXInterfaceIdentities.h"

#include "KVRMetaClass.h"

#define WFX_INTERFACE(Name, Base) KVR_DEFINE_INTERFACE(Name, Base)
#include "KVRWFXInterfaceIdentities.def"
#undef WFX_INTERFACE

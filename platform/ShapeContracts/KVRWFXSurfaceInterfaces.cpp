/*
 * Defines five surface interfaces for blends, couplings and lofts. All are siblings under
 * KVRBaseUnknown, so the private loft interface does not extend the public one.
 */
#include "KVRIWFXBlend.h"
#include "KVRIWFXCoupling.h"
#include "KVRIWFXLoft.h"
#include "KVRIWFXLoftPrivate.h"
#include "KVRIWFXXLoft.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXBlend, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCoupling, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLoft, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLoftPrivate, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXXLoft, KVRBaseUnknown)

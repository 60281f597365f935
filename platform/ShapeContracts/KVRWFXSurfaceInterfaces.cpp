#include "KVRIWFXCoupling.h"
#include "KVRIWFXCylinder.h"
#include "KVRIWFXExtrude.h"
#include "KVRIWFXLoft.h"
#include "KVRIWFXLoftPrivate.h"
#include "KVRIWFXRevol.h"
#include "KVRIWFXSphere.h"
#include "KVRIWFXXLoft.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXCoupling, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLoft, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLoftPrivate, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXXLoft, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXExtrude, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXRevol, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCylinder, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSphere, KVRBaseUnknown)

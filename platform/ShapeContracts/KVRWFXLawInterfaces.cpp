/*
 * Defines six interfaces for laws, curve equations, polylines and inversion. Each names
 * KVRBaseUnknown as its base, so the local inverse does not derive from the plain one.
 */
#include "KVRIWFXCurveEquations.h"
#include "KVRIWFXIntegratedLaw.h"
#include "KVRIWFXInverse.h"
#include "KVRIWFXInverseLocal.h"
#include "KVRIWFXLawDistProj.h"
#include "KVRIWFXPolyline.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXCurveEquations, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXIntegratedLaw, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXLawDistProj, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXPolyline, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXInverse, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXInverseLocal, KVRBaseUnknown)

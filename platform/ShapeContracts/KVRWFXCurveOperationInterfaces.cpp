/*
 * Defines the curve smoothing, intersection and projection interfaces; the private intersection
 * one is based on KVRBaseUnknown, not KVRIWFXIntersect.
 */
#include "KVRIWFXCurveSmooth.h"
#include "KVRIWFXIntersect.h"
#include "KVRIWFXPrivateIntersect.h"
#include "KVRIWFXProject.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXCurveSmooth, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXIntersect, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXPrivateIntersect, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXProject, KVRBaseUnknown)

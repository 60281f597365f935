/*
 * Defines the general circle interface and seven more for particular kinds of circle. Each has
 * KVRBaseUnknown as its base: no kind names KVRIWFXCircle there, so the general interface and a
 * kind's own stay separate.
 */
#include "KVRIWFXCircle.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircle3Points.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleCtrPt.h"
#include "KVRIWFXCircleCtrRad.h"

KVR_DEFINE_INTERFACE(KVRIWFXCircle, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircleCtrRad, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircleCtrPt, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircle2PointsRad, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircle3Points, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircleBitangentRadius, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircleBitangentPoint, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCircleCenterTangent, KVRBaseUnknown)

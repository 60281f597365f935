/*
 * Ties each geometry interface to its direct base, with a base listed ahead of the interfaces that
 * derive from it.
 */
#include "KVRCircle.h"
#include "KVRLine.h"
#include "KVRPlane.h"
#include "KVRPoint.h"

KVR_DEFINE_INTERFACE(KVRGeometry, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRPoint, KVRGeometry)
KVR_DEFINE_INTERFACE(KVRCurve, KVRGeometry)
KVR_DEFINE_INTERFACE(KVRLine, KVRCurve)
KVR_DEFINE_INTERFACE(KVRCircle, KVRCurve)
KVR_DEFINE_INTERFACE(KVRSurface, KVRGeometry)
KVR_DEFINE_INTERFACE(KVRPlane, KVRSurface)

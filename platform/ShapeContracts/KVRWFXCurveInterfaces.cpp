/*
 * Defines the interfaces for offset, combined, connecting, contour and parallel curves, for spines
 * and for secondary outputs. All seven sit directly on KVRBaseUnknown, with none based on another.
 */
#include "KVRIWFX3DCurveOffset.h"
#include "KVRIWFXCombine.h"
#include "KVRIWFXConnect.h"
#include "KVRIWFXContour.h"
#include "KVRIWFXCurvePar.h"
#include "KVRIWFXSecondaryOutput.h"
#include "KVRIWFXSpine.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFX3DCurveOffset, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCombine, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXConnect, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXContour, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCurvePar, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSpine, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSecondaryOutput, KVRBaseUnknown)

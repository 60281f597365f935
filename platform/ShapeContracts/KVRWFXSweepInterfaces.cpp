/*
 * Defines the sweep interfaces and the multiple-solutions manager. The circle, conic and segment
 * sweeps are based on KVRBaseUnknown, not on the general sweep.
 */
#include "KVRIWFXMultipleSolutionsManager.h"
#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"
#include "KVRIWFXSweepConic.h"
#include "KVRIWFXSweepSegment.h"

KVR_DEFINE_INTERFACE(KVRIWFXSweep, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSweepCircle, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSweepConic, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXSweepSegment, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXMultipleSolutionsManager, KVRBaseUnknown)

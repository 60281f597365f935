/*
 * Defines the ten grid and working-support interfaces, from grid faces and subsets to Cartesian
 * grids. Each names KVRBaseUnknown as its base, so none of them inherits from another, not even
 * the protected variants from their plain counterparts.
 */
#include "KVRIWFXCartesianGrid.h"
#include "KVRIWFXGrid.h"
#include "KVRIWFXGridSet.h"
#include "KVRIWFXWorkingSupport.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIWFXGridFace, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGridFaceProtected, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGridSubset, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGridSet, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGridSetProtected, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGrid, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXGridProperties, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXWorkingSupport, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXWorkingSupportSet, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRIWFXCartesianGrid, KVRBaseUnknown)

#pragma once
// The geometric factory of a feature and the geometry of bodies and cells, as the operators read
// them. Body answers come from the body's script (host kit); each call is journaled while queries
// are traced.

#include "KVRBody.h"
#include "KVRMathDirection.h"
#include "KVRStoreInterfaces.h"

// The default factory of the container holding `feature`; null for a null or orphaned feature and
// under the "no geometric factory" switch.
KVR_PLATFORM_API KVRGeoFactory_var KVRWFXGetCurrentGeoFactory(const KVRISpecObject_var& feature);
// The body's geometry of dimension `dim`; null when none was planted or for a null body.
KVR_PLATFORM_API KVRGeometry_var KVRWFXGetGeoFromBody(const KVRBody_var& body, int dim);
// The cell's own geometry; null for a null cell.
KVR_PLATFORM_API KVRGeometry_var KVRWFXGetGeoFromCellule(const KVRCell_var& cell);
// The body's direction; E_FAIL, `direction` untouched, when none was planted or for a null body.
KVR_PLATFORM_API HRESULT KVRWFXGetMathDirectionFromBody(const KVRBody_var& body, KVRMathDirection& direction);

namespace kvr {
// Fault switch: no feature reaches a geometric factory.
KVR_PLATFORM_API void SetNoGeoFactory(bool on);
} // namespace kvr

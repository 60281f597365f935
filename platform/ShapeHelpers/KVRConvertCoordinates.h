#pragma once
// Coordinates in an axis system, as a vector of the absolute space.

#include "KVRMathAxis.h"

// global = local.x.e1 + local.y.e2 + local.z.e3 with the axis' directions as stored. The origin is
// left out on purpose: what is converted is a translation, not a position. The two int arguments
// change nothing. Always S_OK.
KVR_PLATFORM_API HRESULT ConvertCoordinates(const KVRMathAxis& axis, int, int, const KVRMathVector& local,
                                            KVRMathPoint& global);

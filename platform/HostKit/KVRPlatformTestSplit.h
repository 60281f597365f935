#pragma once
// Host-side API of the services split and trim features call beyond the curves' ones (notifier,
// creation hook: KVRPlatformTestCurves.h): the approximation manager a feature may answer.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// The feature answers KVRIWFXApproxManager; GetApproxElement hands out `element` (null allowed)
// and answers `result`.
void AttachApproxManager(const KVRISpecObject_var& feature, const KVRISpecObject_var& element,
                         HRESULT result = S_OK);

} // namespace KVRPlatformTest

#pragma once
// Host-side API of the compatibility mark: how often a feature was marked as using an option the
// older product generation cannot read.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {
int OlderGenerationMarks(const KVRISpecObject_var& feature);
} // namespace KVRPlatformTest

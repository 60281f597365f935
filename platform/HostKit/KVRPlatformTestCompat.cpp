/*
 * Reads the older-generation mark count straight from the store feature, and gives 0 when the
 * object is not one.
 */
#include "KVRPlatformTestCompat.h"

namespace KVRPlatformTest {
int OlderGenerationMarks(const KVRISpecObject_var& feature)
{
    const kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    return f ? f->olderGenerationMarks : 0;
}
} // namespace KVRPlatformTest

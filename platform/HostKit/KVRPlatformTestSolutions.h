#pragma once
// Host-side API of what a multiple-solution manager reaches: the scripted preview of a feature's
// solutions, the line table behind the line interfaces, and bodies outside any factory.

#include "KVRIWFXLine.h"
#include "KVRPlatformTest.h"

#include <vector>

namespace KVRPlatformTest {

// What the feature's preview answers on every call: the bodies appended (null entries too), the
// descriptors copied into a fresh new int[] (none when empty, leaving the pointer as it was), then
// the count, or a platform error raised after the bodies and the array were handed over.
struct PreviewScript {
    std::vector<KVRBody_var> bodies;
    std::vector<int> descriptors;
    int count = 0;
    bool throws = false;
};
// The feature answers KVRIWFXPreviewMultiple from `script`; planting again replaces the script but
// keeps the bodies of the earlier ones alive with the feature. Each call is journaled as
// "KVRIWFXPreviewMultiple::ComputeAllSolutions" with the feature for subject and the count.
void AttachPreview(const KVRISpecObject_var& feature, PreviewScript script);

// The line's table (kind, solution choices, the setters' result), planted or read back.
void PlantLine(const KVRISpecObject_var& line, const kvr::LineTable& table);
kvr::LineTable LineOf(const KVRISpecObject_var& line);

// A body that belongs to no geometric factory.
KVRBody_var MakeBodyWithoutFactory();

} // namespace KVRPlatformTest

#pragma once
// Host-side API of the services a multi-selection calls: B-rep selections, contextual managers and
// children, and operations that answer only the mechanical-feature twin of the multi-selection
// access. What is attached to a feature goes with it.

#include "KVRPlatformTest.h"

#include <vector>

namespace KVRPlatformTest {

// A feature of the stand-in late type "KVRBRepSelection" answering KVRIYwBRep (IsSameBRep: non-zero
// for selections of the same token) and KVRIBRepAccess (IsNull answers `isNull`).
KVRISpecObject_var MakeBRepSelection(const Container_var& container, int token, bool isNull = false);

// Makes the feature answer KVRITqaContextualManager: mode 0 until set; SetContextualMode is journaled
// as "KVRITqaContextualManager::SetContextualMode" (the mode) with the feature for subject.
void AttachContextualManager(const KVRISpecObject_var& feature);
int ContextualMode(const KVRISpecObject_var& feature);

// Makes the feature answer KVRISketch.
void AttachSketch(const KVRISpecObject_var& feature);
// Makes the feature answer KVRIYw3DBehavior; IsASolid answers `isASolid`, the others E_FAIL.
void Attach3DBehavior(const KVRISpecObject_var& feature, HRESULT isASolid);
// What KVRPylMecModServices::IsAnHybridTool and IsAnOGS report for the feature.
void SetGeometricalSetKind(const KVRISpecObject_var& feature, bool hybridTool, bool orderedSet);

// What KVRPylMecModServices::GetContextualChildren gives for the feature.
void SetContextualChildren(const KVRISpecObject_var& feature,
                           const std::vector<KVRISpecObject_var>& children);

// An operation answering KVRIWFXUseMultiSelAccess only.
struct UseMultiSelScript {
    // Inputs by index 1 and 2; an index without an input is refused with E_FAIL.
    std::vector<KVRISpecObject_var> inputs;
    // Appended by GetMultiSelParts, which answers `partsResult`.
    std::vector<KVRISpecObject_var> part1, part2;
    HRESULT partsResult = S_OK;
};
// SetMultiSelInput is journaled as "KVRIWFXUseMultiSelAccess::SetMultiSelInput" (element name or
// "null", index) with the feature for subject, and stores the input at that index.
void AttachUseMultiSelAccess(const KVRISpecObject_var& feature, UseMultiSelScript script);

} // namespace KVRPlatformTest

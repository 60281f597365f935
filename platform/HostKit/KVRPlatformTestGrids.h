#pragma once
// Host-side API of the services grid sets call: the part's model-event mode, the show state that
// KVRIGraphicProperties answers, and the tools framework's flag. What is attached to a feature goes
// with it; a container's part goes with the container.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// Gives the container a part (KVRIPrtContainer::GetPartFeature) answering
// KVRITqcPartModelEventManagement, its mode starting at `initialMode`; SetEventMode is journaled
// as "KVRITqcPartModelEventManagement::SetEventMode" (the mode).
KVRBaseUnknown_var AttachPartFeature(const Container_var& container, int initialMode = 0);
// The mode of the container's part, -1 without one.
int PartEventMode(const Container_var& container);

// What KVRIGraphicProperties::IsShown answers for the feature (shown until set).
void SetShown(const KVRISpecObject_var& feature, bool shown);

// Makes the feature answer KVRIWFXTool with `flag`; SetToolFlag is journaled as
// "KVRIWFXTool::SetToolFlag" (the flag) with the feature for subject.
void AttachTool(const KVRISpecObject_var& feature, int flag = 0);
// The feature's tool flag, 0 without the facet.
int ToolFlag(const KVRISpecObject_var& feature);

} // namespace KVRPlatformTest

#pragma once
// Host-side API of the services working supports call: the container's working-support set, the
// interface events of a feature, the plane mark, the components of an element and whether it can
// be laid down on a support. What is attached to a feature goes with it; the set goes with the
// container.

#include "KVRPlatformTest.h"

namespace KVRPlatformTest {

// The set KVRIWFXWorkingSupportFactory::GetWorkingSupportSet(0) answers from now on (null: none).
void PlantWorkingSupportSet(const Container_var& container, const KVRISpecObject_var& set);
// The feature answers KVRInterfaceEvents; its callback manager (none when `withManager` is false)
// journals "KVRCallbackManager::DispatchCallbacks" with the event name, "null"/"notification" and
// "null"/"data", the feature for subject.
void AttachInterfaceEvents(const KVRISpecObject_var& feature, bool withManager = true);
// The feature answers KVRIYwPlane.
void MarkAsPlane(const KVRISpecObject_var& feature);
// What KVRPylUtilitiesServices::GetAllComponents lists for the element (an empty list included).
void ScriptComponents(const KVRISpecObject_var& element, std::vector<KVRISpecObject_var> components);
// What KVRPylUtilitiesOperators::CanBeFullyLaidDown answers for the element: its result and, unless
// -1, the diagnostic it hands back.
void ScriptFullLayDown(const KVRISpecObject_var& element, HRESULT result, int diagnostic);

} // namespace KVRPlatformTest

#pragma once
// Host-side API of the services curve features call: laws, the secondary-output marker, the
// notifier, the results of the change-of-input and lay-down services, and the public factory's
// creation hook. What is set on a container or feature goes with it; the service results go with
// ResetFaults.

#include "KVRPlatformTest.h"

#include <functional>
#include <string>

namespace KVRPlatformTest {

// A law ("KvpLaw"): answers KVRIKpvLaw, never KVRIKpvParm nor KVRIParmAsStored.
KVRISpecObject_var MakeLaw(const Container_var& container, const std::string& name = "");
// The feature answers the marker KVRIWFXSecondaryOutput.
void MarkSecondaryOutput(const KVRISpecObject_var& feature);
// The feature answers KVRIMMNotifier. Both methods are journaled with the feature as subject
// ("KVRIMMNotifier::NotifyCreate": the created feature's name; "KVRIMMNotifier::NotifyReplace":
// old and new names; "null" for none) and answer `result`.
void AttachNotifier(const KVRISpecObject_var& feature, HRESULT result = S_OK);
void SetChangeMainInputResult(HRESULT result);
void SetTolerantLayDownStoreResult(HRESULT result);
// Called with each feature the container's public factory makes, before its caller sees it. The
// hook belongs to the container, so it must not hold the container's features.
void SetFactoryCreationHook(const Container_var& container,
                            std::function<void(const KVRISpecObject_var&)> hook);

} // namespace KVRPlatformTest

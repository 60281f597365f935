#pragma once
// Host-side API of the services circle features call: the replacement verdicts of type objects,
// input managers, and the default-direction service of centre-and-radius circles. What is set on a
// container goes with it.

#include "KVRPlatformTest.h"

#include <string>
#include <vector>

namespace KVRPlatformTest {

// On features of `lateType` of this container, KVRIReplace accepts for `attribute` the inputs of
// these late types (or of late types derived from them). Unset pairs accept nothing.
void AcceptReplacement(const Container_var& container, const std::string& lateType,
                       const std::string& attribute, std::vector<std::string> inputLateTypes);
// Catalog sub-features answer KVRIReplace; this adds a test late type.
void AnswerReplaceOn(const std::string& lateType);

// Makes the feature answer KVRIPylInputManager. Both methods are journaled with the feature as
// subject ("KVRIPylInputManager::TransferInputs": old object's name, key's attribute name;
// "KVRIPylInputManager::ReleaseContextualChild": child's name; "null" for none) and answer `result`.
void AttachInputManager(const KVRISpecObject_var& feature, HRESULT result = S_OK);

// The first direction the default-direction service stores, (1, 0, 0) unless set.
void SetCircleDefaultDirection(const Container_var& container, double x, double y, double z);
// The service is still journaled but stores nothing.
void SetCircleDirectionStoresNothing(const Container_var& container, bool on);

} // namespace KVRPlatformTest

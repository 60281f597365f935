#pragma once
// Whether an input may take the place of an attribute of a type object. Type objects (sub-features)
// answer it; the verdicts come from the replacement table of the feature's container, which the
// host kit fills and which goes with the container.

#include "KVRStoreInterfaces.h"
#include "KVRStoreObjects.h"

#include <string>
#include <vector>

KVR_INTERFACE_IID(KVRIReplace)

class KVR_PLATFORM_API KVRIReplace : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIReplace)
public:
    // `verdict` 1 when the table accepts, for this feature's late type and `attribute`, a late type
    // that `input` is of (its own or an ancestor), else 0; `message` says why not, and is emptied on
    // acceptance. E_FAIL with verdict 0 for a null input or a feature outside any container. The
    // context is not used.
    virtual HRESULT IsReplacementValid(const KVRUnicodeString& attribute, const KVRISpecObject_var& input,
                                       KVRUnicodeString& message, int& verdict, KVRBaseUnknown* context) = 0;
};
KVR_DECLARE_HANDLE(KVRIReplace)

namespace kvr {
// Table entry of `container`: on features of `lateType`, `attribute` accepts inputs of these late
// types. Replaces any earlier entry for the pair; an empty list accepts nothing.
KVR_PLATFORM_API void SetReplacementAccepted(Container* container, const std::string& lateType,
                                             const std::string& attribute,
                                             std::vector<std::string> acceptedLateTypes);
// Makes features of a test late type answer KVRIReplace too; the catalog's sub-feature late types
// answer it from the start.
KVR_PLATFORM_API void AnswerReplaceOn(const std::string& lateType);
} // namespace kvr

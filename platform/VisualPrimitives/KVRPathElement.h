#pragma once
// A path in the display tree, here only the object at its end.

#include "KVR_var.h"

class KVR_PLATFORM_API KVRPathElement {
public:
    explicit KVRPathElement(KVRBaseUnknown* object) : object_(object) {}
    KVRBaseUnknown* GetObject() const { return object_.get(); }

private:
    KVRBaseUnknown_var object_;
};

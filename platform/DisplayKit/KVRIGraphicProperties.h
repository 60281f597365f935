#pragma once
// Whether an object is shown. Every store feature answers it through a platform row on the root
// late type: shown unless a test scripted otherwise (host kit).

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIGraphicProperties)
class KVR_PLATFORM_API KVRIGraphicProperties : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIGraphicProperties)
public:
    // Non-zero when shown.
    virtual int IsShown() = 0;
};
KVR_DECLARE_HANDLE(KVRIGraphicProperties)

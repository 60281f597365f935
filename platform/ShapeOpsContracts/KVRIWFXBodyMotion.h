#pragma once
// How a body travels (through axis systems, along a curve or through parameter lists), as the
// tool path's sub-features define it. Identity only until the body motions are built.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIWFXBodyMotion)
class KVR_PLATFORM_API KVRIWFXBodyMotion : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIWFXBodyMotion)
};
KVR_DECLARE_HANDLE(KVRIWFXBodyMotion)

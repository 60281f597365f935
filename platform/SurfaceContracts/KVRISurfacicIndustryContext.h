#pragma once
// The industry context a surface feature reports. Identity only until the industry contexts
// are built.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRISurfacicIndustryContext)
class KVR_PLATFORM_API KVRISurfacicIndustryContext : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRISurfacicIndustryContext)
};
KVR_DECLARE_HANDLE(KVRISurfacicIndustryContext)

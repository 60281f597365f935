#pragma once
// A feature of a part seen as a mechanical feature. Every store feature answers it; its identity
// is the feature's, so a handle of either kind names the same object.

#include "KVRLists.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRITqaMechanicalFeature)
class KVR_PLATFORM_API KVRITqaMechanicalFeature : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRITqaMechanicalFeature)
};
KVR_DECLARE_HANDLE(KVRITqaMechanicalFeature)
using KVRListValKVRITqaMechanicalFeature_var = KVRListVal<KVRITqaMechanicalFeature_var>;

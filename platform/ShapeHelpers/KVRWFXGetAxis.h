#pragma once
// The plane of a support element, as features that lie on a support derive their default
// directions from it.

#include "KVRMathPlane.h"
#include "KVRSoftwareConfiguration.h"
#include "KVRStoreInterfaces.h"

// The plane of the support's geometric result when that is a plane (host kit:
// ScriptGeometricResult with a plane), else the default plane (origin, I, J). `feature`, `mode`,
// `flag` and `configuration` change nothing here; with queries traced the call is journaled as
// "KVRWFXGetAxis" with the support for subject and the feature's name ("null"), the mode, the
// flag and "config" or "null".
KVR_PLATFORM_API KVRMathPlane KVRWFXGetAxis(const KVRISpecObject_var& support,
                                            const KVRISpecObject_var& feature, int mode, int flag,
                                            KVRSoftwareConfiguration* configuration);

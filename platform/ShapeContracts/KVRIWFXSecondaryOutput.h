#pragma once
// Marker of a feature that is the secondary output of another one (the other side of a parallel
// curve): its owner keeps it in step, so it takes no edit of its own. Only asked, never called.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXSecondaryOutput_METHODS(M)
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXSecondaryOutput, KVRBaseUnknown, KVRIWFXSecondaryOutput_METHODS)

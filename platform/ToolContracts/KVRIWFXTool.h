#pragma once
// The tools framework's flag of a feature that serves as a tool. Features answer it only when the
// host kit attached it.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXTool_METHODS(M)                                                                               \
    M(HRESULT, GetToolFlag, (int& oFlag), (oFlag))                                                           \
    M(HRESULT, SetToolFlag, (int iFlag), (iFlag))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXTool, KVRBaseUnknown, KVRIWFXTool_METHODS)

#pragma once
// A feature with a topological result. The stand-in answers it on every feature that carries a
// geometry script.

#include "KVRBody.h"
#include "KVRTie.h"

// clang-format off
#define KVRIGeometricalElement_METHODS(M)                                                                    \
    M(HRESULT, GetResultBody, (KVRBody_var& oBody), (oBody))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIGeometricalElement, KVRBaseUnknown, KVRIGeometricalElement_METHODS)

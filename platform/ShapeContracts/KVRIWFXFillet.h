#pragma once
// The fillet ("WFXFillet") as a whole: its kind, a code (Type) with the kind's inputs in a type
// object ("WFXFilletBiTangent" or "WFXFilletTriTangent"). Every fillet also answers both kind
// interfaces and the track, whatever its kind.

#include "KVRTie.h"
#include "KVR_var.h"

// clang-format off
#define KVRIWFXFillet_METHODS(M)                                                                             \
    M(HRESULT, GetType, (int& oType), (oType))                                                               \
    M(HRESULT, SetType, (int iType), (iType))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXFillet, KVRBaseUnknown, KVRIWFXFillet_METHODS)

#pragma once
// A boundary ("WFXBoundary"): a curve following the boundary of a support from a boundary element,
// by a propagation kind, between a "from" and a "to" limit, each with its orientation (+1 or -1).
// The getters return their value.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXBoundary_METHODS(M)                                                                           \
    M(KVRISpecObject_var, GetBoundary, (), ())                                                               \
    M(KVRISpecObject_var, GetSupport, (), ())                                                                \
    M(KVRISpecObject_var, GetBoundaryTo, (), ())                                                             \
    M(KVRISpecObject_var, GetBoundaryFrom, (), ())                                                           \
    M(int, GetTypeExtrapol, (), ())                                                                          \
    M(int, GetBoundaryOrientationFrom, (), ())                                                               \
    M(int, GetBoundaryOrientationTo, (), ())                                                                 \
    M(HRESULT, SetBoundary, (KVRISpecObject_var iBoundary), (iBoundary))                                     \
    M(HRESULT, SetSupport, (KVRISpecObject_var iSupport), (iSupport))                                        \
    M(HRESULT, SetBoundaryTo, (KVRISpecObject_var iLimit), (iLimit))                                         \
    M(HRESULT, SetBoundaryFrom, (KVRISpecObject_var iLimit), (iLimit))                                       \
    M(HRESULT, SetTypeExtrapol, (int iType), (iType))                                                        \
    M(HRESULT, SetBoundaryOrientationFrom, (int iOrientation), (iOrientation))                               \
    M(HRESULT, SetBoundaryOrientationTo, (int iOrientation), (iOrientation))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXBoundary, KVRBaseUnknown, KVRIWFXBoundary_METHODS)

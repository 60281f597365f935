#pragma once
// A contour ("WFXContour"): an ordered list of wires on a base surface, edited by 1-based
// position, with an extrapolation length.

#include "KVRIKpvParm.h"
#include "KVRStoreInterfaces.h"
#include "KVRTie.h"
#include "KVRVqtBaseVector.h"

// clang-format off
#define KVRIWFXContour_METHODS(M)                                                                            \
    M(KVRISpecObject_var, GetBaseSurface, (), ())                                                            \
    M(HRESULT, SetBaseSurface, (KVRISpecObject_var iSurface), (iSurface))                                    \
    M(HRESULT, ReplaceWire, (KVRISpecObject_var iWire, int iPosition), (iWire, iPosition))                   \
    M(HRESULT, InsertWireBefore, (KVRISpecObject_var iWire, int iPosition), (iWire, iPosition))              \
    M(HRESULT, InsertWireAfter, (KVRISpecObject_var iWire, int iPosition), (iWire, iPosition))               \
    M(HRESULT, RemoveWire, (int iPosition), (iPosition))                                                     \
    M(HRESULT, GetWires, (KVRVqtBaseVector& oWires), (oWires))                                               \
    M(HRESULT, AddWire, (KVRISpecObject_var iWire), (iWire))                                                 \
    M(HRESULT, GetExtrapolLength, (KVRIKpvParm_var& oLength), (oLength))                                     \
    M(HRESULT, SetExtrapolLength, (KVRIKpvParm_var iLength), (iLength))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXContour, KVRBaseUnknown, KVRIWFXContour_METHODS)

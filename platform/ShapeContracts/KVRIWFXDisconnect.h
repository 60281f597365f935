#pragma once
// A disconnect ("WFXDisconnect"): a surface cut along a wire, and the faces it gives. The faces are
// listed in an attribute reached by name only; the list getter appends the surface and then the
// faces to the caller's list.

#include "KVRStoreInterfaces.h"
#include "KVRTie.h"

// clang-format off
#define KVRIWFXDisconnect_METHODS(M)                                                                         \
    M(HRESULT, GetSurfaceToDisconnect, (KVRISpecObject_var& oSurface), (oSurface))                           \
    M(HRESULT, SetSurfaceToDisconnect, (const KVRISpecObject_var& iSurface), (iSurface))                     \
    M(HRESULT, GetDisconnectingWire, (KVRISpecObject_var& oWire), (oWire))                                   \
    M(HRESULT, SetDisconnectingWire, (const KVRISpecObject_var& iWire), (iWire))                             \
    M(HRESULT, GetDisconnectedElements, (KVRListValKVRISpecObject_var& oElements), (oElements))              \
    M(HRESULT, AddDisconnectedFace, (const KVRISpecObject_var& iFace), (iFace))                              \
    M(HRESULT, RemoveAllDisconnectedElements, (), ())                                                        \
    M(HRESULT, RemoveDisconnectedFaces, (KVRListValKVRISpecObject_var iFaces), (iFaces))
// clang-format on

KVR_DECLARE_INTERFACE_FROM_TABLE(KVRIWFXDisconnect, KVRBaseUnknown, KVRIWFXDisconnect_METHODS)

#pragma once
// A result that is a coordinate system: it gives its axis. In the stand-in, bodies the host kit
// builds as coordinate systems answer it.

#include "KVRMathAxis.h"
#include "KVR_var.h"

KVR_INTERFACE_IID(KVRCoordinateSystem)
class KVR_PLATFORM_API KVRCoordinateSystem : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRCoordinateSystem)
public:
    virtual HRESULT GetAxis(KVRMathAxis& oAxis) = 0;
};
KVR_DECLARE_HANDLE(KVRCoordinateSystem)

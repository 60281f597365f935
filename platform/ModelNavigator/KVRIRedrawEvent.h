#pragma once
// Asks the viewers of an object to draw it again. Features answer it only when one is attached.

#include "KVR_var.h"

KVR_INTERFACE_IID(KVRIRedrawEvent)
class KVR_PLATFORM_API KVRIRedrawEvent : public KVRBaseUnknown {
    KVR_DECLARE_INTERFACE(KVRIRedrawEvent)
public:
    virtual HRESULT Redraw() = 0;
};
KVR_DECLARE_HANDLE(KVRIRedrawEvent)

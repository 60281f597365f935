#pragma once
// The axis-to-axis feature ("WFXAxisToAxis"): moves the element from one axis system ("AxisOrigin")
// to another ("Axis").

#include "KVRIWFXAxisToAxis.h"
#include "KVRPylExtension.h"

class KVRWFXAxisToAxisExt : public KVRIWFXAxisToAxis {
    KVRPYL_DECLARE_EXTENSION(KVRWFXAxisToAxisExt)
public:
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT GetAxisOrigin(KVRISpecObject_var& oAxis) override;
    HRESULT SetAxisOrigin(KVRISpecObject_var iAxis) override;
    HRESULT GetAxis(KVRISpecObject_var& oAxis) override;
    HRESULT SetAxis(KVRISpecObject_var iAxis) override;
    HRESULT GetCreationMode(unsigned char& oCreationMode) override;
    HRESULT SetCreationMode(unsigned char iCreationMode) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXAxisToAxis, KVRWFXAxisToAxisExt)

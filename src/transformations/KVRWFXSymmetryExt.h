#pragma once
// The symmetry feature ("WFXSymmetry"): a mirror image about a point, a curve or a surface.

#include "KVRIWFXSymmetry.h"
#include "KVRPylExtension.h"

class KVRWFXSymmetryExt : public KVRIWFXSymmetry {
    KVRPYL_DECLARE_EXTENSION(KVRWFXSymmetryExt)
public:
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT GetReference(KVRISpecObject_var& oReference) override;
    HRESULT SetReference(KVRISpecObject_var iReference) override;
    HRESULT GetCreationMode(unsigned char& oCreationMode) override;
    HRESULT SetCreationMode(unsigned char iCreationMode) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXSymmetry, KVRWFXSymmetryExt)

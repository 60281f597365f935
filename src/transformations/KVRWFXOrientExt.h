#pragma once
// The orient feature ("WFXOrient"): an element, a reference direction, an optional reference point
// and a sign, all stored by name. An element of several domains cannot keep a reference point.

#include "KVRIWFXOrient.h"
#include "KVRPylExtension.h"

class KVRWFXOrientExt : public KVRIWFXOrient {
    KVRPYL_DECLARE_EXTENSION(KVRWFXOrientExt)
public:
    HRESULT SetToOrient(const KVRISpecObject_var& iElement) override;
    HRESULT GetToOrient(KVRISpecObject_var& oElement) override;
    HRESULT SetRefDir(KVRIWFXDirection_var iDirection) override;
    HRESULT GetRefDir(KVRIWFXDirection_var& oDirection) override;
    HRESULT SetOrientation(const int& iOrientation) override;
    HRESULT GetOrientation(int& oOrientation) override;
    HRESULT SetRefPoint(const KVRISpecObject_var& iPoint) override;
    HRESULT GetRefPoint(KVRISpecObject_var& oPoint) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXOrient, KVRWFXOrientExt)

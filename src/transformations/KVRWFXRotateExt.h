#pragma once
// The rotation feature ("WFXRotate"): about an axis by an angle (rotation type 0), about an axis by
// the angle between two elements (1), or through three points (2).

#include "KVRIWFXRotate.h"
#include "KVRPylExtension.h"

class KVRWFXRotateExt : public KVRIWFXRotate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXRotateExt)
public:
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT GetAxis(KVRISpecObject_var& oAxis) override;
    HRESULT GetAngle(KVRIKpvParm_var& oAngle) override;
    HRESULT GetAngleValue(double& oValue) override;
    HRESULT GetCreationModeKind(int& oKind) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT SetAxis(KVRISpecObject_var iAxis) override;
    HRESULT SetAngle(KVRIKpvParm_var iAngle) override;
    HRESULT SetAngleValue(double iValue) override;
    HRESULT SetCreationMode(unsigned char iCreationMode) override;
    HRESULT GetRotationType(int& oRotationType) override;
    HRESULT SetRotationType(int iRotationType) override;
    HRESULT GetElement1(KVRISpecObject_var& oElement) override;
    HRESULT GetElement2(KVRISpecObject_var& oElement) override;
    HRESULT SetElement1(KVRISpecObject_var iElement) override;
    HRESULT SetElement2(KVRISpecObject_var iElement) override;
    HRESULT GetPoint1(KVRISpecObject_var& oPoint) override;
    HRESULT GetPoint2(KVRISpecObject_var& oPoint) override;
    HRESULT GetPoint3(KVRISpecObject_var& oPoint) override;
    HRESULT SetPoint1(KVRISpecObject_var iPoint) override;
    HRESULT SetPoint2(KVRISpecObject_var iPoint) override;
    HRESULT SetPoint3(KVRISpecObject_var iPoint) override;
    HRESULT GetOrientation1(unsigned char& oOrientation1) override;
    HRESULT GetOrientation2(unsigned char& oOrientation2) override;
    HRESULT SetOrientation1(unsigned char iOrientation1) override;
    HRESULT SetOrientation2(unsigned char iOrientation2) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXRotate, KVRWFXRotateExt)

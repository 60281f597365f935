#pragma once
// The translation feature ("WFXTranslate"): a vector by direction and distance (mode 0), from a
// first to a second point (mode 1), or by coordinates read in an optional reference axis (mode 2).

#include "KVRIWFXTranslate.h"
#include "KVRPylExtension.h"

class KVRWFXTranslateExt : public KVRIWFXTranslate {
    KVRPYL_DECLARE_EXTENSION(KVRWFXTranslateExt)
public:
    HRESULT GetType(int& oType) override;
    HRESULT GetElemToTransfo(KVRISpecObject_var& oElement) override;
    HRESULT GetFirstPoint(KVRISpecObject_var& oPoint) override;
    HRESULT GetSecondPoint(KVRISpecObject_var& oPoint) override;
    HRESULT GetDirection(KVRIWFXDirection_var& oDirection) override;
    HRESULT GetDistance(KVRIKpvParm_var& oDistance) override;
    HRESULT GetDistanceValue(double& oValue) override;
    HRESULT GetCoordX(KVRIKpvParm_var& oCoord) override;
    HRESULT GetCoordXValue(double& oValue) override;
    HRESULT GetCoordY(KVRIKpvParm_var& oCoord) override;
    HRESULT GetCoordYValue(double& oValue) override;
    HRESULT GetCoordZ(KVRIKpvParm_var& oCoord) override;
    HRESULT GetCoordZValue(double& oValue) override;
    HRESULT GetCreationModeKind(int& oKind) override;
    HRESULT SetType(int iType) override;
    HRESULT SetElemToTransfo(KVRISpecObject_var iElement) override;
    HRESULT SetFirstPoint(KVRISpecObject_var iPoint) override;
    HRESULT SetSecondPoint(KVRISpecObject_var iPoint) override;
    HRESULT SetDirection(KVRIWFXDirection_var iDirection) override;
    HRESULT SetDistance(KVRIKpvParm_var iDistance) override;
    HRESULT SetDistanceValue(double iValue) override;
    HRESULT SetCoordX(KVRIKpvParm_var iCoord) override;
    HRESULT SetCoordXValue(double iValue) override;
    HRESULT SetCoordY(KVRIKpvParm_var iCoord) override;
    HRESULT SetCoordYValue(double iValue) override;
    HRESULT SetCoordZ(KVRIKpvParm_var iCoord) override;
    HRESULT SetCoordZValue(double iValue) override;
    HRESULT SetCreationMode(unsigned char iMode) override;
    HRESULT GetRefAxis(KVRISpecObject_var& oAxis) override;
    HRESULT SetRefAxis(KVRISpecObject_var& iAxis) override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXTranslate, KVRWFXTranslateExt)

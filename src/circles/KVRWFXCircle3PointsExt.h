#pragma once
// The circle through three points (kind 3 of "WFXCircle", type object "WFXCircle3Points"), with an
// optional support that RemoveSupport takes away again.

#include "KVRIWFXCircle3Points.h"
#include "KVRPylExtension.h"

class KVRWFXCircle3PointsExt : public KVRIWFXCircle3Points {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircle3PointsExt)
public:
    HRESULT GetElement1(KVRISpecObject_var& oPoint) override;
    HRESULT SetElement1(KVRISpecObject_var iPoint) override;
    HRESULT GetElement2(KVRISpecObject_var& oPoint) override;
    HRESULT SetElement2(KVRISpecObject_var iPoint) override;
    HRESULT GetElement3(KVRISpecObject_var& oPoint) override;
    HRESULT SetElement3(KVRISpecObject_var iPoint) override;
    HRESULT GetSupport(KVRISpecObject_var& oSupport) override;
    HRESULT SetSupport(KVRISpecObject_var iSupport) override;
    HRESULT RemoveSupport() override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle3Points, KVRWFXCircle3PointsExt)

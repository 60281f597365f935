#pragma once
// The circle ("WFXCircle") as a whole, whatever its construction: the kind switch, which replaces
// the type object holding the kind's inputs; the limits, angles and reference direction all kinds
// share; the stored description of the computed circle; and the axis lines and centre point the
// circle makes and owns.

#include "KVRIWFXCircle.h"
#include "KVRPylExtension.h"

class KVRWFXCircleExt : public KVRIWFXCircle {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleExt)
public:
    HRESULT GetType(int& oType) override;
    HRESULT SetType(int iType, KVRListValKVRISpecObject_var* iInputs, int* ioPositions) override;
    HRESULT GetCenterMath(double& oX, double& oY, double& oZ) override;
    HRESULT GetCenterMathRadius(double& oRadius) override;
    HRESULT GetCenterMathNormal(double& oX, double& oY, double& oZ) override;
    HRESULT GetLimits(int& oLimits) override;
    HRESULT SetLimits(int iLimits) override;
    HRESULT GetAngles(KVRIKpvParm_var& oStart, KVRIKpvParm_var& oEnd) override;
    HRESULT SetAngles(KVRIKpvParm_var iStart, KVRIKpvParm_var iEnd) override;
    HRESULT SetAxisComputation(unsigned char iAxisComputation) override;
    HRESULT GetAxisComputation(unsigned char& oAxisComputation) override;
    HRESULT SetCenterComputation(unsigned char iCenterComputation) override;
    HRESULT GetCenterComputation(unsigned char& oCenterComputation) override;
    HRESULT GetDirection(KVRIWFXDirection_var& oDirection) override;
    HRESULT SetDirection(KVRIWFXDirection_var iDirection) override;
    HRESULT GetAxis(int iIndex, KVRISpecObject_var& oAxis) override;
    HRESULT GetComputedCenter(KVRISpecObject_var& oCenter) override;

private:
    // The owned features. Axis i is made with axis kind code i and sits at Axes position 4 - i.
    HRESULT CreateAxis(int position, const KVRIWFXDirection_var& direction);
    HRESULT CreateComputedCenter();
    // Position 0 empties Axes.
    HRESULT RemoveAxis(int position, KVRISpecObject_var& ioAxis);
    HRESULT RemoveComputedCenter(KVRISpecObject_var& ioCenter);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle, KVRWFXCircleExt)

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
    KVR_DECLARE_OVERRIDES(KVRIWFXCircle_METHODS)

private:
    // The owned features. Axis i is made with axis kind code i and sits at Axes position 4 - i.
    HRESULT CreateAxis(int position, const KVRIWFXDirection_var& direction);
    HRESULT CreateComputedCenter();
    // Position 0 empties Axes.
    HRESULT RemoveAxis(int position, KVRISpecObject_var& ioAxis);
    HRESULT RemoveComputedCenter(KVRISpecObject_var& ioCenter);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle, KVRWFXCircleExt)

#pragma once
// The circle ("WFXCircle") as a whole, whatever its construction: the kind switch, which replaces
// the type object holding the kind's inputs; the limits, angles and reference direction all kinds
// share; the stored description of the computed circle; and the axis lines and centre point the
// circle makes and owns.

#include "KVRIWFXCircle.h"
#include "KVRPylAttrUndo.h"
#include "KVRPylExtension.h"

#include <vector>

class KVRWFXCircleExt : public KVRIWFXCircle {
    KVRPYL_DECLARE_EXTENSION(KVRWFXCircleExt)
public:
    KVR_DECLARE_OVERRIDES(KVRIWFXCircle_METHODS)

private:
    // The owned features. Axis i is made with axis kind code i and sits at Axes position 4 - i. What
    // is made goes again through `undo`; what is taken out of its place is added to `taken`, for the
    // caller to delete once its edit stood.
    HRESULT CreateAxis(int position, const KVRIWFXDirection_var& direction, KVRPylAttr::Undo& undo);
    HRESULT CreateComputedCenter(KVRPylAttr::Undo& undo);
    // Position 0 empties Axes.
    HRESULT RemoveAxis(int position, const KVRISpecObject_var& axis, std::vector<KVRISpecObject_var>& taken);
    HRESULT RemoveComputedCenter(const KVRISpecObject_var& center, std::vector<KVRISpecObject_var>& taken);
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXCircle, KVRWFXCircleExt)

#pragma once
// The multiple-solution manager of circles ("WFXCircle"): the tangent and two-point kinds, whose
// orientations, solution index and begin of circle pick one of the solutions.

#include "KVRPylExtension.h"
#include "KVRPylSolutionLayout.h"

class KVRWFXMultipleSolutionsManagerCircleExt : public KVRPylSolutionTableManager {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMultipleSolutionsManagerCircleExt)
protected:
    const KVRPylSolutionLayout::Table& Layout() const override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCircleExt)

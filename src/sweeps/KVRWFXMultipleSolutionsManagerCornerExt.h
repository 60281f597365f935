#pragma once
// The multiple-solution manager of corners ("WFXCorner"): orientations, solution index and begin of corner.

#include "KVRPylExtension.h"
#include "KVRPylSolutionLayout.h"

class KVRWFXMultipleSolutionsManagerCornerExt : public KVRPylSolutionTableManager {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMultipleSolutionsManagerCornerExt)
protected:
    const KVRPylSolutionLayout::Table& Layout() const override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCornerExt)

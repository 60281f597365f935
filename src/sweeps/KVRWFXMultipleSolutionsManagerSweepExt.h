#pragma once
// The multiple-solution manager of sweeps ("WFXSweep"): the choice numbers of a line or circle sweep, by
// mode.

#include "KVRPylExtension.h"
#include "KVRPylSolutionLayout.h"

class KVRWFXMultipleSolutionsManagerSweepExt : public KVRPylSolutionTableManager {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMultipleSolutionsManagerSweepExt)
protected:
    const KVRPylSolutionLayout::Table& Layout() const override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerSweepExt)

#pragma once
// The multiple-solution manager of lines ("WFXLine"): the solution choice of a line at an angle, a bitangent
// line and a bisecting line.

#include "KVRPylExtension.h"
#include "KVRPylSolutionLayout.h"

class KVRWFXMultipleSolutionsManagerLineExt : public KVRPylSolutionTableManager {
    KVRPYL_DECLARE_EXTENSION(KVRWFXMultipleSolutionsManagerLineExt)
protected:
    const KVRPylSolutionLayout::Table& Layout() const override;
};

KVRPYL_DECLARE_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerLineExt)

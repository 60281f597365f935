#include "KVRWFXMultipleSolutionsManagerCornerExt.h"

#include "KVRIWFXCorner.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXMultipleSolutionsManagerCornerExt, KVRIWFXMultipleSolutionsManager,
                        TypeOfClass_TransientExtension, KVRIWFXMultipleSolutionsManager::MetaObject(),
                        "WFXCorner")
KVRPYL_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCornerExt)

namespace {

using namespace KVRPylSolutionLayout;

// Every corner has the one layout.
Kind AnyCorner(KVRBaseUnknown*) { return {0, kAnyMode}; }

constexpr int kIndexSol = 4;
constexpr When kChosen = When::EntryNonZero;

// While the corner has no solution index its tangent orientations are unused, so only the
// orientations tell its solution; an index or begin of 0 in a descriptor is no choice and leaves
// the corner's own.
const Row kRows[] = {
    {0,
     kAnyMode,
     &IID_KVRIWFXCorner,
     6,
     FirstEntries(4),
     {WFX_SOLUTION_CALL(KVRIWFXCorner, Orientation1, 0), WFX_SOLUTION_CALL(KVRIWFXCorner, Orientation2, 1),
      WFX_SOLUTION_CALL(KVRIWFXCorner, TangentOrientation1, 2),
      WFX_SOLUTION_CALL(KVRIWFXCorner, TangentOrientation2, 3),
      WFX_SOLUTION_CALL_WHEN(KVRIWFXCorner, IndexSol, kChosen, kIndexSol),
      WFX_SOLUTION_CALL_WHEN(KVRIWFXCorner, BeginOfCorner, kChosen, 5)},
     {Test::CurrentEntryZero, kIndexSol, Entries({0, 1}), ~0u}},
};

const Table kTable{&AnyCorner, SignRule::BySign, false, kRows};

} // namespace

const KVRPylSolutionLayout::Table& KVRWFXMultipleSolutionsManagerCornerExt::Layout() const { return kTable; }

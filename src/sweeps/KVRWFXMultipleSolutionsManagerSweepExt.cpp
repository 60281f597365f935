/*
 * Tells the shared solution manager how the solution of a line or circle sweep is read and
 * written. SweepKind turns the feature into a pair of sweep type and mode, and each row of kRows
 * names, for one such pair, the interface and the choice call that carry its numbers. Layout hands
 * both to the base class as one constant table.
 */
#include "KVRWFXMultipleSolutionsManagerSweepExt.h"

#include "KVRIWFXSweep.h"
#include "KVRIWFXSweepCircle.h"
#include "KVRIWFXSweepSegment.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXMultipleSolutionsManagerSweepExt, KVRIWFXMultipleSolutionsManager,
                        TypeOfClass_TransientExtension, KVRIWFXMultipleSolutionsManager::MetaObject(),
                        "WFXSweep")
KVRPYL_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerSweepExt)

namespace {

using namespace KVRPylSolutionLayout;

using Segment = KVRIWFXSweepSegment;
using Circle = KVRIWFXSweepCircle;

constexpr int kLineSweep = 1;
constexpr int kCircleSweep = 2;

// Gives 0 when the feature does not offer interface I. No row in kRows lists mode 0.
template <class I> int ModeOf(KVRBaseUnknown* feature)
{
    int mode = 0;
    if (const KVR_var<I> kind(feature); kind) kind->GetMode(mode);
    return mode;
}

// The kind, and the mode its own interface gives.
Kind SweepKind(KVRBaseUnknown* feature)
{
    Kind kind{0, 0};
    if (const KVRIWFXSweep_var sweep(feature); sweep) sweep->GetSweepType(kind.kind);
    // The mode counts only together with the type: mode 7 of type 1 has the row with five choice
    // numbers, mode 7 of type 2 the row with one. Other types keep mode 0.
    if (kind.kind == kLineSweep) kind.mode = ModeOf<Segment>(feature);
    if (kind.kind == kCircleSweep) kind.mode = ModeOf<Circle>(feature);
    return kind;
}

// The choices are written as they are, and a choice getter that fails tells no current solution.
const Row kRows[] = {
    {kLineSweep, 5, &IID_KVRIWFXSweepSegment, 3, 0, {WFX_SOLUTION_CALL(Segment, ChoiceNo, 0, 1, 2)}},
    {kLineSweep, 7, &IID_KVRIWFXSweepSegment, 5, 0, {WFX_SOLUTION_CALL(Segment, ChoiceNo5, 0, 1, 2, 3, 4)}},
    {kCircleSweep, 8, &IID_KVRIWFXSweepCircle, 3, 0, {WFX_SOLUTION_CALL(Circle, ChoiceNo, 0, 1, 2)}},
    {kCircleSweep, 3, &IID_KVRIWFXSweepCircle, 1, 0, {WFX_SOLUTION_CALL(Circle, Choice, 0)}},
    {kCircleSweep, 7, &IID_KVRIWFXSweepCircle, 1, 0, {WFX_SOLUTION_CALL(Circle, Choice, 0)}},
    {kCircleSweep, 9, &IID_KVRIWFXSweepCircle, 1, 0, {WFX_SOLUTION_CALL(Circle, Choice, 0)}},
};

const Table kTable{&SweepKind, SignRule::BySign, true, kRows};

} // namespace

const KVRPylSolutionLayout::Table& KVRWFXMultipleSolutionsManagerSweepExt::Layout() const { return kTable; }

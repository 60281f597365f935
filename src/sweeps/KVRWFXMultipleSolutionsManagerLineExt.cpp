#include "KVRWFXMultipleSolutionsManagerLineExt.h"

#include "KVRIWFXLine.h"

KVRPYL_DEFINE_EXTENSION(KVRWFXMultipleSolutionsManagerLineExt, KVRIWFXMultipleSolutionsManager,
                        TypeOfClass_TransientExtension, KVRIWFXMultipleSolutionsManager::MetaObject(),
                        "WFXLine")
KVRPYL_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerLineExt)

namespace {

using namespace KVRPylSolutionLayout;

Kind LineKind(KVRBaseUnknown* feature)
{
    Kind kind{0, kAnyMode};
    if (const KVRIWFXLine_var line(feature); line) line->GetType(kind.kind);
    return kind;
}

// A bitangent line takes its solution index before its four orientations; its descriptor lists
// them the other way round.
const Row kRows[] = {
    {2, kAnyMode, &IID_KVRIWFXLineAngle, 1, 0, {WFX_SOLUTION_CALL(KVRIWFXLineAngle, SolutionChoice, 0)}},
    {5,
     kAnyMode,
     &IID_KVRIWFXLineBiTangent,
     5,
     FirstEntries(4),
     {WFX_SOLUTION_CALL(KVRIWFXLineBiTangent, SolutionChoice, 4, 0, 1, 2, 3)}},
    {6,
     kAnyMode,
     &IID_KVRIWFXLineBisecting,
     1,
     0,
     {WFX_SOLUTION_CALL(KVRIWFXLineBisecting, SolutionChoice, 0)}},
};

// The line feature takes an orientation other than -1 as +1.
const Table kTable{&LineKind, SignRule::MinusOneOnly, false, kRows};

} // namespace

const KVRPylSolutionLayout::Table& KVRWFXMultipleSolutionsManagerLineExt::Layout() const { return kTable; }

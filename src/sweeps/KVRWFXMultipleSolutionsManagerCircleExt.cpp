/*
 * Describes, for circle features, how a computed solution is laid out as a row of ints and which
 * orientation, index and begin-of-circle calls of the circle's interface belong to which int.
 * CircleKind reads the feature's type, the rows of kRows are keyed by that type, and Layout hands
 * both out as one table. A new circle type is added as a row, whose int count has to exceed the
 * highest slot its calls name: type 6 has 8 ints and uses slots 0 to 7.
 */
#include "KVRWFXMultipleSolutionsManagerCircleExt.h"

#include "KVRIWFXCircle.h"
#include "KVRIWFXCircle2PointsRad.h"
#include "KVRIWFXCircleBitangentPoint.h"
#include "KVRIWFXCircleBitangentRadius.h"
#include "KVRIWFXCircleCenterTangent.h"
#include "KVRIWFXCircleTritangent.h"

// Ties the class to the WFXCircle type as a transient extension. The creator line after it names
// the same interface and class, so the two have to change together.
KVRPYL_DEFINE_EXTENSION(KVRWFXMultipleSolutionsManagerCircleExt, KVRIWFXMultipleSolutionsManager,
                        TypeOfClass_TransientExtension, KVRIWFXMultipleSolutionsManager::MetaObject(),
                        "WFXCircle")
KVRPYL_BOA_CREATOR(KVRIWFXMultipleSolutionsManager, KVRWFXMultipleSolutionsManagerCircleExt)

namespace {

using namespace KVRPylSolutionLayout;

using TwoPoints = KVRIWFXCircle2PointsRad;
using BitangentRadius = KVRIWFXCircleBitangentRadius;
using BitangentPoint = KVRIWFXCircleBitangentPoint;
using Tritangent = KVRIWFXCircleTritangent;
using CenterTangent = KVRIWFXCircleCenterTangent;

Kind CircleKind(KVRBaseUnknown* feature)
{
    // Stays 0, which no row carries, when the feature offers no circle view. The mode is fixed
    // because the circle rows do not tell modes apart.
    Kind kind{0, kAnyMode};
    if (const KVRIWFXCircle_var circle(feature); circle) circle->GetType(kind.kind);
    return kind;
}

// Two orientations and their tangent orientations, then the solution index and the begin of circle.
constexpr EntrySet kTwoPairs = FirstEntries(4);
// Guards slots 1 and 3 of type 4, the second orientations. When the second element is not a curve,
// slots 0, 2, 4 and 5 remain to be compared, but the solution still takes six ints.
constexpr When kCurve = When::ElementIsCurve;

// The second element of a bitangent circle with a radius decides whether its second orientations
// count; the first element of a centre-and-tangent circle, which of its two pairs is compared
// (both are recorded).
const Row kRows[] = {
    {2,
     kAnyMode,
     &IID_KVRIWFXCircle2PointsRad,
     1,
     Entries({0}),
     {WFX_SOLUTION_CALL(TwoPoints, Orientation, 0)}},
    {4,
     kAnyMode,
     &IID_KVRIWFXCircleBitangentRadius,
     6,
     kTwoPairs,
     {WFX_SOLUTION_CALL(BitangentRadius, Orientation, 0),
      WFX_SOLUTION_CALL(BitangentRadius, TangentOrientation, 2),
      WFX_SOLUTION_CALL_WHEN(BitangentRadius, Orientation2, kCurve, 1),
      WFX_SOLUTION_CALL_WHEN(BitangentRadius, TangentOrientation2, kCurve, 3),
      WFX_SOLUTION_CALL(BitangentRadius, IndexSol, 4), WFX_SOLUTION_CALL(BitangentRadius, BeginOfCircle, 5)},
     {Test::ElementIsCurve, 0, ~0u, Entries({0, 2, 4, 5})},
     &ElementDimOf<BitangentRadius, &BitangentRadius::GetElement2>},
    {5,
     kAnyMode,
     &IID_KVRIWFXCircleBitangentPoint,
     6,
     kTwoPairs,
     {WFX_SOLUTION_CALL(BitangentPoint, Orientation, 0), WFX_SOLUTION_CALL(BitangentPoint, Orientation2, 1),
      WFX_SOLUTION_CALL(BitangentPoint, TangentOrientation, 2),
      WFX_SOLUTION_CALL(BitangentPoint, TangentOrientation2, 3),
      WFX_SOLUTION_CALL(BitangentPoint, IndexSol, 4), WFX_SOLUTION_CALL(BitangentPoint, BeginOfCircle, 5)}},
    {6,
     kAnyMode,
     &IID_KVRIWFXCircleTritangent,
     8,
     FirstEntries(6),
     {WFX_SOLUTION_CALL(Tritangent, Orientation, 0), WFX_SOLUTION_CALL(Tritangent, Orientation2, 1),
      WFX_SOLUTION_CALL(Tritangent, Orientation3, 2), WFX_SOLUTION_CALL(Tritangent, TangentOrientation, 3),
      WFX_SOLUTION_CALL(Tritangent, TangentOrientation2, 4),
      WFX_SOLUTION_CALL(Tritangent, TangentOrientation3, 5), WFX_SOLUTION_CALL(Tritangent, IndexSol, 6),
      WFX_SOLUTION_CALL(Tritangent, BeginOfCircle, 7)}},
    {7,
     kAnyMode,
     &IID_KVRIWFXCircleCenterTangent,
     6,
     kTwoPairs,
     {WFX_SOLUTION_CALL(CenterTangent, Orientation2, 1),
      WFX_SOLUTION_CALL(CenterTangent, TangentOrientation2, 3),
      WFX_SOLUTION_CALL(CenterTangent, Orientation, 0),
      WFX_SOLUTION_CALL(CenterTangent, TangentOrientation, 2), WFX_SOLUTION_CALL(CenterTangent, IndexSol, 4),
      WFX_SOLUTION_CALL(CenterTangent, BeginOfCircle, 5)},
     {Test::ElementIsCurve, 0, Entries({1, 3, 4, 5}), Entries({0, 2, 4, 5})},
     &ElementDimOf<CenterTangent, &CenterTangent::GetElement1>},
};

// Built after kRows in the same file, which fixes the order of initialisation between them.
const Table kTable{&CircleKind, SignRule::BySign, false, kRows};

} // namespace

// The table has static storage, so the reference stays valid after the extension object is gone,
// and all circle features share it.
const KVRPylSolutionLayout::Table& KVRWFXMultipleSolutionsManagerCircleExt::Layout() const { return kTable; }

/*
 * Tells how a circle is constructed by testing its stored Type against one fixed number per
 * predicate.
 */
#include "KVRWFXCirclePredicates.h"

#include "KVRPylTypeObject.h"

namespace {
// The numbers are those KVRWFXCircleExt::SetType stores under the same key, so a kind renumbered
// there must change here too.
KVRBoolean IsCircleOfKind(const KVRBaseUnknown* object, int kind)
{
    return KVRPylTypeObject::HasKind(object, WFX_KEY(Circle, Type), kind);
}
} // namespace

KVRBoolean KVRWFXIsACtrRadCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 0); }
KVRBoolean KVRWFXIsACtrPtCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 1); }
KVRBoolean KVRWFXIsA2PointsRadCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 2); }
KVRBoolean KVRWFXIsA3PointsCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 3); }
KVRBoolean KVRWFXIsABitangentRadiusCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 4); }
KVRBoolean KVRWFXIsABitangentPointCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 5); }
KVRBoolean KVRWFXIsATritangentCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 6); }
KVRBoolean KVRWFXIsACenterTangentCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 7); }
KVRBoolean KVRWFXIsACenterAxisCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 8); }
// Explicit is 30, the value of kExplicit in KVRWFXCircleExt.cpp, and does not follow on from 8; a
// successful SetType(30) is what this test detects.
KVRBoolean KVRWFXIsAnExplicitCircle(KVRBaseUnknown* object) { return IsCircleOfKind(object, 30); }

/*
 * Tells a sweep's profile kind by testing its stored Type for one code per function: 0 unspec, 1
 * segment, 2 circle, 3 conic; another code matches none of them.
 */
#include "KVRWFXSweepPredicates.h"

#include "KVRPylTypeObject.h"

namespace {
KVRBoolean IsSweepOfKind(const KVRBaseUnknown* object, int kind)
{
    return KVRPylTypeObject::HasKind(object, WFX_KEY(Sweep, Type), kind);
}
} // namespace

KVRBoolean KVRWFXIsASweepUnspec(KVRBaseUnknown* object) { return IsSweepOfKind(object, 0); }
KVRBoolean KVRWFXIsASweepSegment(KVRBaseUnknown* object) { return IsSweepOfKind(object, 1); }
KVRBoolean KVRWFXIsASweepCircle(KVRBaseUnknown* object) { return IsSweepOfKind(object, 2); }
KVRBoolean KVRWFXIsASweepConic(KVRBaseUnknown* object) { return IsSweepOfKind(object, 3); }

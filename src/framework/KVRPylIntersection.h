#pragma once
// Filling an intersection feature that an owner keeps beside its inputs: what it lacks is taken
// from the owner, what it holds is never replaced.

#include "KVRStoreInterfaces.h"

namespace KVRPylIntersection {

// A null first element of `intersection` becomes `first`, a null second element `second`; an
// element already set stays. The intersection's own results are not looked at. False when
// `intersection` is null or answers no intersection interface (nothing is written then).
bool Fill(const KVRBaseUnknown_var& intersection, const KVRISpecObject_var& first,
          const KVRISpecObject_var& second);

} // namespace KVRPylIntersection

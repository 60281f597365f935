#include "KVRPylIntersection.h"

#include "KVRIWFXIntersect.h"
#include "KVRPylAttr.h"

namespace KVRPylIntersection {

bool Fill(const KVRBaseUnknown_var& intersection, const KVRISpecObject_var& first,
          const KVRISpecObject_var& second)
{
    const KVRIWFXIntersect_var inter = KVRPylAttr::Query<KVRIWFXIntersect>(intersection.get());
    if (!inter) return false;
    // The getters leave a handle that holds something as it is: each reads into a fresh one.
    KVRISpecObject_var held;
    inter->GetToIntersect1(held);
    if (!held) inter->SetToIntersect1(first);
    held = nullptr;
    inter->GetToIntersect2(held);
    if (!held) inter->SetToIntersect2(second);
    return true;
}

} // namespace KVRPylIntersection

/*
 * Marks store features as planes by giving them a facet that has no data and answers the plane
 * IID.
 */
#include "KVRIYwPlane.h"

#include "KVRMetaClass.h"
#include "KVRStoreObjects.h"

KVR_DEFINE_INTERFACE(KVRIYwPlane, KVRBaseUnknown)

namespace kvr {
namespace {
class PlaneMark final : public KVRIYwPlane {
public:
    PlaneMark() { SetLiveCategory(KVRLiveCategory::Object); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIYwPlane || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};
} // namespace

bool MarkAsPlane(const KVRBaseUnknown* object)
{
    SpecFeature* f = AsSpecFeature(object);
    if (!f) return false;
    // Facets are keyed by IID, so marking a feature again replaces its earlier mark.
    f->facets[IID_KVRIYwPlane] = KVRBaseUnknown_var::Adopt(new PlaneMark());
    return true;
}
} // namespace kvr

/*
 * Implements the container service that makes cartesian grids and hands out a planted
 * working-support set. Static initialisation registers MakeFactory under the interface's IID;
 * PlantWorkingSupportSet later reaches the factory through the container's QueryInterface and
 * stores the set that GetWorkingSupportSet returns.
 */
#include "KVRIWFXWorkingSupportFactory.h"

#include "KVRIWFXFactory.h"
#include "KVRMetaClass.h"
#include "KVRStoreContainer.h"

KVR_DEFINE_INTERFACE(KVRIWFXWorkingSupportFactory, KVRBaseUnknown)

namespace kvr {
namespace {

class WorkingSupportFactory final : public KVRIWFXWorkingSupportFactory, public ContainerBound {
public:
    explicit WorkingSupportFactory(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    KVRISpecObject_var CreateCartesianGrid() override
    {
        // Recorded ahead of the checks below, so a call that returns null is journaled too.
        if (JournalEdits())
            JournalRecord({"KVRIWFXWorkingSupportFactory::CreateCartesianGrid",
                           static_cast<const KVRIWFXWorkingSupportFactory*>(this),
                           false,
                           {}});
        if (!container || CreatorMakesNone(container, "CreateCartesianGrid")) return {};
        // Made for a working support: the write into its "GridIn" aggregates it there.
        const SpecFeature_var grid = container->CreateFeature("WFXCartGrid");
        if (grid) grid->factoryCompanion = true;
        return KVRISpecObject_var(grid.get());
    }
    KVRISpecObject_var GetWorkingSupportSet(int mode) override
    {
        // A mode other than 0 gives null even when a set is planted.
        if (mode != 0) return {};
        return set;
    }

    KVRISpecObject_var set;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXWorkingSupportFactory || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakeFactory(Container* container) { return new WorkingSupportFactory(container); }
const bool g_registered = (RegisterContainerService(IID_KVRIWFXWorkingSupportFactory, &MakeFactory), true);

} // namespace

bool PlantWorkingSupportSet(Container* container, const KVRISpecObject_var& set)
{
    if (!container) return false;
    void* out = nullptr;
    if (FAILED(container->QueryInterface(IID_KVRIWFXWorkingSupportFactory, &out)) || !out) return false;
    // The void pointer goes back to the interface type first, then down to the class; this holds
    // only while MakeFactory builds a WorkingSupportFactory.
    auto* factory = static_cast<WorkingSupportFactory*>(static_cast<KVRIWFXWorkingSupportFactory*>(out));
    factory->set = set;
    // Gives back the reference that QueryInterface took.
    factory->Release();
    return true;
}

} // namespace kvr

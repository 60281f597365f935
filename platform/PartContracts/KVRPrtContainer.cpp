/*
 * Gives a container its part and keeps that part's event mode. A registered factory builds the
 * PrtContainer service, ServiceOf finds it by query, and AttachPartFeature and PartEventMode both
 * go through it to the part it holds. Until a part is attached, GetPartFeature returns null and
 * PartEventMode returns -1.
 */
#include "KVRIPrtContainer.h"

#include "KVRLive.h"
#include "KVRMetaClass.h"
#include "KVRStoreContainer.h"

#include <string>

KVR_DEFINE_INTERFACE(KVRIPrtContainer, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRITqcPartModelEventManagement, KVRBaseUnknown)

namespace kvr {
namespace {

class PartEvents final : public KVRITqcPartModelEventManagement {
public:
    explicit PartEvents(int mode) : mode_(mode) { SetLiveCategory(KVRLiveCategory::Object); }
    HRESULT GetEventMode(int& oMode) override
    {
        oMode = mode_;
        return S_OK;
    }
    HRESULT SetEventMode(int iMode) override
    {
        // Recorded on each call, even when the mode stays the same.
        JournalRecord(
            {"KVRITqcPartModelEventManagement::SetEventMode", this, false, {std::to_string(iMode)}});
        mode_ = iMode;
        return S_OK;
    }
    int mode_;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRITqcPartModelEventManagement || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

class PrtContainer final : public KVRIPrtContainer, public ContainerBound {
public:
    explicit PrtContainer(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }
    KVRBaseUnknown_var GetPartFeature() override { return part; }
    KVRBaseUnknown_var part;

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIPrtContainer || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakePrtContainer(Container* container) { return new PrtContainer(container); }
// The comma expression runs the registration during static initialization and then yields true for
// the flag.
const bool g_registered = (RegisterContainerService(IID_KVRIPrtContainer, &MakePrtContainer), true);

PrtContainer* ServiceOf(Container* container)
{
    if (!container) return nullptr;
    void* out = nullptr;
    if (FAILED(container->QueryInterface(IID_KVRIPrtContainer, &out)) || !out) return nullptr;
    // Goes through the interface type first, because PrtContainer has two bases and a direct cast
    // from void* would adjust no offset.
    auto* service = static_cast<PrtContainer*>(static_cast<KVRIPrtContainer*>(out));
    // Gives back the query's reference, so callers get a borrowed pointer and must not release it.
    service->Release();
    return service;
}

} // namespace

KVRBaseUnknown_var AttachPartFeature(Container* container, int initialMode)
{
    PrtContainer* service = ServiceOf(container);
    if (!service) return {};
    // Replaces any earlier part. A caller still holding the old one keeps its mode, but
    // PartEventMode reads the new one.
    service->part = KVRBaseUnknown_var::Adopt(new PartEvents(initialMode));
    return service->part;
}

int PartEventMode(Container* container)
{
    PrtContainer* service = ServiceOf(container);
    if (!service || !service->part) return -1;
    // The downcast relies on AttachPartFeature having stored a PartEvents here.
    return static_cast<PartEvents*>(static_cast<KVRITqcPartModelEventManagement*>(service->part.get()))
        ->mode_;
}

} // namespace kvr

/*
 * Lets a store feature answer KVRInterfaceEvents by placing a facet in its facet table. A caller
 * gets the facet from the feature, asks it for the callback manager, and dispatches through that;
 * the dispatch ends in a journal record and calls no listener.
 */
#include "KVRInterfaceEvents.h"

#include "KVRMetaClass.h"
#include "KVRStoreObjects.h"

KVR_DEFINE_INTERFACE(KVRCallbackManager, KVRBaseUnknown)
KVR_DEFINE_INTERFACE(KVRInterfaceEvents, KVRBaseUnknown)

namespace kvr {
namespace {

class CallbackManager final : public KVRCallbackManager {
public:
    explicit CallbackManager(const void* subject) : subject_(subject)
    {
        SetLiveCategory(KVRLiveCategory::Object);
    }
    HRESULT DispatchCallbacks(const char* event, KVRBaseUnknown* notification, KVRBaseUnknown* data) override
    {
        // Null arguments are written as the word null, so the record shows which ones were given;
        // the pointers themselves are not kept.
        JournalRecord(
            {"KVRCallbackManager::DispatchCallbacks",
             subject_,
             false,
             {event ? event : "null", notification ? "notification" : "null", data ? "data" : "null"}});
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRCallbackManager || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    const void* subject_;
};

// The facet the feature answers KVRInterfaceEvents with; its manager journals with the feature
// for subject (held by identity, not counted: the feature owns the facet).
class InterfaceEvents final : public KVRInterfaceEvents {
public:
    InterfaceEvents(const void* subject, bool withManager)
    {
        SetLiveCategory(KVRLiveCategory::Object);
        // Without a manager the handle stays null, and callers of GetCallbackManager must be ready
        // for that.
        if (withManager) manager_ = KVRCallbackManager_var::Adopt(new CallbackManager(subject));
    }
    KVRCallbackManager_var GetCallbackManager() override { return manager_; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRInterfaceEvents || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRCallbackManager_var manager_;
};

} // namespace

bool AttachInterfaceEvents(const KVRBaseUnknown* object, bool withManager)
{
    SpecFeature* f = AsSpecFeature(object);
    if (!f) return false;
    // The table is keyed by interface, so attaching again replaces the earlier facet and the last
    // withManager value counts.
    f->facets[IID_KVRInterfaceEvents] =
        KVRBaseUnknown_var::Adopt(new InterfaceEvents(KVRIdentity(object), withManager));
    return true;
}

} // namespace kvr

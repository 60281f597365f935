/*
 * Makes topological operators and keeps a record of each one, while disposals go to the shared
 * journal instead. An operator knows its record by position and touches it once more, on
 * destruction, to mark the release. The switch and the records are file-wide state that lasts
 * until reset.
 */
#include "KVRIZRMTopologicalOperator.h"

#include "KVRLive.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIZRMTopologicalOperator, KVRBaseUnknown)

namespace {
bool g_makesNone = false;
std::vector<kvr::TopologicalCall> g_calls;

class TopologicalOperator final : public KVRIZRMTopologicalOperator {
public:
    explicit TopologicalOperator(std::size_t call) : call_(call)
    {
        SetLiveCategory(KVRLiveCategory::Geometry);
    }
    ~TopologicalOperator() override
    {
        // The records may have been cleared while the operator lived, so the index is checked
        // before use.
        if (call_ < g_calls.size()) g_calls[call_].released = true;
    }
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    void DisposeBody(KVRBody* body) override
    {
        // Only the body's identity is recorded; nothing is called on the body to dispose of it.
        kvr::JournalRecord({"KVRIZRMTopologicalOperator::DisposeBody", KVRIdentity(body), false, {}});
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIZRMTopologicalOperator || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    std::size_t call_;
};
} // namespace

KVRIZRMTopologicalOperator_var KVRZRMCreateTopologicalOperator(KVRGeoFactory* factory, KVRTopData* data,
                                                               KVRBody*)
{
    // A refused creation returns before the push and so adds no record.
    if (g_makesNone) return nullptr;
    g_calls.push_back({factory, data, data ? data->GetSoftwareConfiguration() : nullptr,
                       data ? data->GetJournal() : nullptr, false});
    return KVRIZRMTopologicalOperator_var::Adopt(new TopologicalOperator(g_calls.size() - 1));
}

namespace kvr {
void SetTopologicalOperatorMakesNone(bool on) { g_makesNone = on; }
const std::vector<TopologicalCall>& TopologicalCalls() { return g_calls; }
void ResetTopologicalOperator()
{
    g_makesNone = false;
    g_calls.clear();
}
} // namespace kvr

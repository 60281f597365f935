/*
 * Makes lay-down operators that replay a script and log how they are used. Creation copies the
 * current script into the operator and appends a record, which the operator then finds by index to
 * note its tolerance, computation and release. Script and records are unlocked globals, so a
 * script has to be set before the operator it is meant for is created.
 */
#include "KVRIZRMLayDownOperator.h"

#include "KVRError.h"
#include "KVRMetaClass.h"

KVR_DEFINE_INTERFACE(KVRIZRMLayDownOperator, KVRBaseUnknown)

namespace {
kvr::LayDownScript g_script;
std::vector<kvr::LayDownCall> g_calls;

// A call recorded before the last reset is no longer there to be marked.
kvr::LayDownCall* CallAt(std::size_t index) { return index < g_calls.size() ? &g_calls[index] : nullptr; }

class LayDown final : public KVRIZRMLayDownOperator {
public:
    LayDown(KVRTopData* data, const kvr::LayDownScript& script, std::size_t call)
        : data_(data), script_(script), call_(call)
    {
        SetLiveCategory(KVRLiveCategory::Geometry);
    }
    ~LayDown() override
    {
        if (kvr::LayDownCall* call = CallAt(call_)) call->released = true;
    }
    KVRMetaClass* GetMetaObject() const override { return MetaObject(); }

    void SetTolerance(double tolerance) override
    {
        if (kvr::LayDownCall* call = CallAt(call_)) call->tolerance = tolerance;
    }
    HRESULT Compute() override
    {
        // The journal is read again here because the data may hold another one than at creation.
        if (kvr::LayDownCall* call = CallAt(call_)) {
            call->computed = true;
            call->journalAtCompute = data_ ? data_->GetJournal() : nullptr;
        }
        // Thrown after the record is marked but before computed_ is set: a failed run shows as
        // computed in the log, yet GetOutputBody still gives null.
        if (script_.computeThrows)
            KVRError::Throw(new KVRError("KVRIZRMLayDownOperator", "Compute"), __FILE__, __LINE__);
        computed_ = true;
        return S_OK;
    }
    KVRBody_var GetOutputBody() override { return computed_ ? script_.output : nullptr; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIZRMLayDownOperator || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    KVRTopData* data_;
    // A copy, so scripting again does not alter operators already made.
    kvr::LayDownScript script_;
    // An index rather than a pointer, since push_back may move the records.
    std::size_t call_;
    bool computed_ = false;
};
} // namespace

KVRIZRMLayDownOperator_var KVRZRMCreateLayDownOperator(KVRGeoFactory* factory, KVRTopData* data,
                                                       KVRBody* wire, KVRBody* support)
{
    // Checked before recording, so a refused creation leaves no record.
    if (g_script.noOperator) return nullptr;
    kvr::LayDownCall call;
    call.factory = factory;
    call.data = data;
    call.wire = wire;
    call.support = support;
    call.journalAtCreation = data ? data->GetJournal() : nullptr;
    g_calls.push_back(call);
    return KVRIZRMLayDownOperator_var::Adopt(new LayDown(data, g_script, g_calls.size() - 1));
}

namespace kvr {
void ScriptLayDown(LayDownScript script) { g_script = std::move(script); }
const std::vector<LayDownCall>& LayDownCalls() { return g_calls; }
void ResetLayDown()
{
    g_script = {};
    g_calls.clear();
}
} // namespace kvr

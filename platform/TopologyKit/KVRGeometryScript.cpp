/*
 * Finds or attaches the script in the feature's facet map under IID_GeometryScript, so a feature
 * carries at most one and repeated calls reach the same object. The script makes its configuration
 * on demand and releases it in its destructor. Query tracing stands apart: one process-wide switch
 * that TraceQuery reads before it writes to the journal.
 */
#include "KVRGeometryScript.h"

#include "KVRStoreObjects.h"

namespace kvr {
namespace {
bool g_traceQueries = false;
}

GeometryScript::GeometryScript() { SetLiveCategory(KVRLiveCategory::Geometry); }

GeometryScript::~GeometryScript()
{
    if (configuration_) configuration_->ReleaseOwned();
}

KVRSoftwareConfiguration& GeometryScript::Configuration(const void* feature)
{
    // Only the first call's `feature` counts: later calls get the same configuration, whatever
    // they pass.
    if (!configuration_) configuration_ = KVRSoftwareConfiguration::MakeOwned(feature);
    return *configuration_;
}

KVRBaseUnknown* GeometryScript::FindOwnInterface(const IID& iid)
{
    return iid == IID_GeometryScript || iid == IID_KVRBaseUnknown ? this : nullptr;
}

GeometryScript* FindGeometryScript(const KVRBaseUnknown* feature)
{
    SpecFeature* f = AsSpecFeature(feature);
    if (!f) return nullptr;
    const auto it = f->facets.find(IID_GeometryScript);
    return it == f->facets.end() ? nullptr : static_cast<GeometryScript*>(it->second.get());
}

GeometryScript* EnsureGeometryScript(const KVRBaseUnknown* feature)
{
    if (GeometryScript* script = FindGeometryScript(feature)) return script;
    SpecFeature* f = AsSpecFeature(feature);
    if (!f) return nullptr;
    auto script = KVR_var<GeometryScript>::Adopt(new GeometryScript());
    if (!script) return nullptr;
    // The map's handle keeps the script alive once the local one is gone, so the raw pointer
    // returned stays valid.
    f->facets[IID_GeometryScript] = KVRBaseUnknown_var(script.get());
    return script.get();
}

void SetTraceQueries(bool on) { g_traceQueries = on; }
bool TracingQueries() { return g_traceQueries; }

void TraceQuery(const char* service, const KVRBaseUnknown* subject, std::vector<std::string> args)
{
    if (g_traceQueries) JournalRecord({service, KVRIdentity(subject), false, std::move(args)});
}

} // namespace kvr

/*
 * Reference-counted configurations, the totals of references taken and released, and the lookup
 * that hands a feature's configuration to a caller. The reference a script holds bypasses both
 * totals, through MakeOwned and ReleaseOwned, so they balance on callers' references alone. For
 * example, MakeOwned, HandOut, Release and ReleaseOwned take refs_ through 1, 2, 1 and 0, with one
 * acquire and one release counted.
 */
#include "KVRSoftwareConfiguration.h"

#include "KVRGeometryScript.h"
#include "KVRLive.h"
#include "KVRStoreObjects.h"
#include "KVRYwAlgoConfigServices.h"

namespace {
long g_acquires = 0;
long g_releases = 0;
bool g_noConfiguration = false;
} // namespace

namespace kvr {
long ConfigurationAcquires() { return g_acquires; }
long ConfigurationReleases() { return g_releases; }
void ResetConfigurationCounts()
{
    g_acquires = 0;
    g_releases = 0;
}
void SetNoConfiguration(bool on) { g_noConfiguration = on; }
} // namespace kvr

KVRSoftwareModification KVRSoftwareModification::GetModification(const char* guid)
{
    return {guid ? guid : ""};
}

// Configurations are live objects, so one never released shows in the leak check.
KVRSoftwareConfiguration::KVRSoftwareConfiguration()
{
    // The creator holds the initial reference (refs_ starts at 1) and owes a Release, so
    // construction counts as an acquire.
    ++g_acquires;
    kvr::LiveAdd(KVRLiveCategory::Object, 1);
}

KVRSoftwareConfiguration::KVRSoftwareConfiguration(Owned, const void* feature) : feature_(feature)
{
    kvr::LiveAdd(KVRLiveCategory::Object, 1);
}

KVRSoftwareConfiguration::~KVRSoftwareConfiguration() { kvr::LiveAdd(KVRLiveCategory::Object, -1); }

void KVRSoftwareConfiguration::AddRef()
{
    ++g_acquires;
    ++refs_;
}

void KVRSoftwareConfiguration::Release()
{
    ++g_releases;
    Drop();
}

void KVRSoftwareConfiguration::Drop()
{
    // The object may be gone after this, so callers must touch no member once Drop returns.
    if (--refs_ == 0) delete this;
}

int KVRSoftwareConfiguration::GetModificationLevel(const KVRSoftwareModification& modification) const
{
    // Uses find because operator[] would insert a level for each modification asked about.
    const auto it = levels_.find(modification.id);
    return it == levels_.end() ? 0 : it->second;
}

KVRSoftwareConfiguration* KVRSoftwareConfiguration::MakeOwned(const void* feature)
{
    return new KVRSoftwareConfiguration(Owned{}, feature);
}

void KVRSoftwareConfiguration::ReleaseOwned() { Drop(); }

KVRSoftwareConfiguration* KVRSoftwareConfiguration::HandOut()
{
    ++g_acquires;
    ++refs_;
    return this;
}

// --- the feature's configuration ---

HRESULT KVRYwAlgoConfigServices::GetConfiguration(const KVRISpecObject_var& feature,
                                                  KVRSoftwareConfiguration*& config, int& flag)
{
    // Clearing both outputs first makes every failure path return null and 0.
    config = nullptr;
    flag = 0;
    if (g_noConfiguration) return E_FAIL;
    kvr::GeometryScript* script = kvr::EnsureGeometryScript(feature.get());
    if (!script) return E_FAIL;
    config = script->Configuration(KVRIdentity(feature.get())).HandOut();
    flag = script->configurationFlag;
    return S_OK;
}

KVRSoftwareConfiguration* KVRYwAlgoConfigServices::GetConfiguration(const KVRISpecObject_var& feature)
{
    KVRSoftwareConfiguration* config = nullptr;
    int flag = 0;
    // The result can be ignored because a failed call leaves config null.
    GetConfiguration(feature, config, flag);
    return config;
}

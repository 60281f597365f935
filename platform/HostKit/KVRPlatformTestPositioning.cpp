/*
 * Prepares what a profile positioning reads: default axes, passed on to the kvr layer, and a sweep
 * fake that holds one profile. Code under test gets and sets that profile through
 * KVRIWFXSweepUnspec, which leaves journal entries. SweepProfile looks into the same fake
 * directly, so checking the result adds no entry to the journal.
 */
#include "KVRPlatformTestPositioning.h"

#include "KVRIWFXDefaultPositioner.h"
#include "KVRIWFXSweepUnspec.h"

#include <string>

namespace KVRPlatformTest {
namespace {

// Every method but the profile's answers E_NOTIMPL.
class SweepUnspecFakeBase : public KVRIWFXSweepUnspec {
public:
    KVRIWFXSweepUnspec_METHODS(KVR_TABLE_NOTIMPL_)
};

class SweepUnspecFake final : public SweepUnspecFakeBase {
public:
    SweepUnspecFake(const KVRBaseUnknown* sweep, const KVRISpecObject_var& profile)
        : sweep_(sweep), profile_(profile)
    {
        SetLiveCategory(KVRLiveCategory::Facet);
    }

    HRESULT GetProfile(KVRISpecObject_var& oProfile) override
    {
        Record("GetProfile", profile_);
        // Assigned before the result is decided, so with no profile held the caller's variable
        // becomes null along with the E_FAIL.
        oProfile = profile_;
        return profile_ ? S_OK : E_FAIL;
    }
    HRESULT SetProfile(KVRISpecObject_var iProfile) override
    {
        // Names the incoming profile, not the one being replaced; a null one is accepted, and
        // makes the next GetProfile fail.
        Record("SetProfile", iProfile);
        profile_ = iProfile;
        return S_OK;
    }

    const KVRISpecObject_var& Profile() const { return profile_; }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        // Only these two ids are answered by the fake itself; for other ids it returns null.
        return iid == IID_KVRIWFXSweepUnspec || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    void Record(const char* method, const KVRISpecObject_var& profile) const
    {
        // The subject is the sweep and not this object, so entries can be matched to the feature.
        kvr::JournalRecord({std::string("KVRIWFXSweepUnspec::") + method,
                            sweep_,
                            false,
                            {profile ? profile->GetFeatureName().str() : std::string("null")}});
    }

    // The sweep keeps its fake alive, so the fake only names the sweep.
    const KVRBaseUnknown* sweep_;
    // A counted reference, unlike sweep_: the fake keeps the profile alive for as long as it holds
    // it.
    KVRISpecObject_var profile_;
};

} // namespace

void PlantDefaultAxes(const KVRISpecObject_var& positioner, const KVRMathAxis& first,
                      const KVRMathAxis& second)
{
    kvr::PlantDefaultAxes(positioner.get(), first, second);
}

void FailDefaultAxis(const KVRISpecObject_var& positioner, int which, bool on)
{
    kvr::SetDefaultAxisFails(positioner.get(), which, on);
}

void AttachSweepUnspec(const KVRISpecObject_var& sweep, const KVRISpecObject_var& profile)
{
    if (!sweep) return;
    AttachFacet(sweep, IID_KVRIWFXSweepUnspec,
                KVRBaseUnknown_var::Adopt(new SweepUnspecFake(KVRIdentity(sweep.get()), profile)));
}

KVRISpecObject_var SweepProfile(const KVRISpecObject_var& sweep)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(sweep.get());
    if (!f) return nullptr;
    // Looks in the facet table instead of querying the interface, and gives null at each step that
    // finds nothing.
    const auto it = f->facets.find(IID_KVRIWFXSweepUnspec);
    if (it == f->facets.end()) return nullptr;
    // The cast is unchecked and relies on AttachSweepUnspec being what files facets under this id.
    // Attaching another class under it would break this read.
    return static_cast<SweepUnspecFake*>(it->second.get())->Profile();
}

} // namespace KVRPlatformTest

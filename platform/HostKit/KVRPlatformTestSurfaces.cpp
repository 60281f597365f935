/*
 * Provides the datum, procedural view and preference services a surface calls, with their calls
 * journaled, plus switches and a range reader that forward to the kvr layer. Datum and view fakes
 * sit on a feature and journal it as subject. The preferences fake is registered as a component
 * under a name instead. The datum fake depends on the view fake: a copy it makes receives a view
 * of its own when the original has one.
 */
#include "KVRPlatformTestSurfaces.h"

#include "KVRComponents.h"
#include "KVRHostKitFacet.h"
#include "KVRITqaPartInfrastructurePreferencesAtt.h"
#include "KVRIWFXDatum.h"
#include "KVRLiteral.h"
#include "KVRWfxJournaling.h"

#include <string>

namespace KVRPlatformTest {
namespace {

constexpr const char* kPreferencesComponent = "KVRTqbPartInfrastructurePreferencesCtrl";

std::string NameOf(const KVRISpecObject_var& feature)
{
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

// Turns the stored identity back into a feature reference. The const has to be cast away because
// the fakes keep a const pointer while the reference is built from a non-const one.
KVRISpecObject_var FeatureAt(const KVRBaseUnknown* identity)
{
    return KVRISpecObject_var(const_cast<KVRBaseUnknown*>(identity));
}

class ProceduralViewFake final : public NamedFacet<KVRIWFXProceduralView> {
public:
    using NamedFacet::NamedFacet;
    HRESULT AddToProceduralView(const KVRISpecObject_var& iParent, int iMode,
                                const KVRISpecObject_var& iBefore) override
    {
        kvr::JournalRecord({"KVRIWFXProceduralView::AddToProceduralView",
                            feature_,
                            false,
                            {NameOf(iParent), std::to_string(iMode), NameOf(iBefore)}});
        return S_OK;
    }
};

class DatumFake final : public NamedFacet<KVRIWFXDatum> {
public:
    DatumFake(const KVRBaseUnknown* feature, bool makesCopy) : NamedFacet(feature), makesCopy_(makesCopy) {}
    HRESULT MakeDatum(KVRListValKVRISpecObject_var& ioList, int iMode) override
    {
        kvr::JournalRecord({"KVRIWFXDatum::MakeDatum", feature_, false, {std::to_string(iMode)}});
        // Still a success: the caller gets S_OK with its list unchanged and has to cope with no
        // copy being added.
        if (!makesCopy_) return S_OK;
        const KVRISpecObject_var original = FeatureAt(feature_);
        const kvr::SpecFeature* stored = kvr::AsSpecFeature(original.get());
        // The copy is created in the original's own container, so a feature outside any container
        // cannot be copied.
        if (!stored || !stored->GetContainer()) return E_FAIL;
        // A feature named "Fill.1" gives a copy named "Fill.1.Datum" of the same late type.
        const KVRISpecObject_var copy(
            stored->GetContainer()->CreateFeature(stored->LateType(), NameOf(original) + ".Datum").get());
        if (!copy) return E_FAIL;
        // Only the view is carried over. The copy gets no datum facet here, so it does not answer
        // KVRIWFXDatum through this code.
        if (KVRIWFXProceduralView_var(original)) AttachProceduralView(copy);
        // Reached only once the copy is complete, so a failure leaves the list as it was. Earlier
        // entries are kept.
        ioList.Append(copy);
        return S_OK;
    }
    HRESULT PlaceDatum(const KVRListValKVRISpecObject_var& iList) override
    {
        // Records the size only; the list is neither changed nor checked, and an empty one
        // succeeds with "0".
        kvr::JournalRecord({"KVRIWFXDatum::PlaceDatum", feature_, false, {std::to_string(iList.Size())}});
        return S_OK;
    }

private:
    bool makesCopy_;
};

class PreferencesFake final : public KVRITqaPartInfrastructurePreferencesAtt {
public:
    // Counted as an object and not as a facet, since it belongs to no feature.
    explicit PreferencesFake(int mode) : mode_(mode) { SetLiveCategory(KVRLiveCategory::Object); }
    HRESULT GetDatumMode(int& oMode) override
    {
        // With no feature to name, the component itself is the subject of the entry.
        kvr::JournalRecord(
            {"KVRITqaPartInfrastructurePreferencesAtt::GetDatumMode", this, false, {std::to_string(mode_)}});
        oMode = mode_;
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRITqaPartInfrastructurePreferencesAtt || iid == IID_KVRBaseUnknown ? this
                                                                                               : nullptr;
    }

private:
    int mode_;
};

} // namespace

void AttachDatum(const KVRISpecObject_var& feature, bool makesCopy)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRIWFXDatum,
                KVRBaseUnknown_var::Adopt(new DatumFake(KVRIdentity(feature.get()), makesCopy)));
}

void AttachProceduralView(const KVRISpecObject_var& feature)
{
    if (!feature) return;
    AttachFacet(feature, IID_KVRIWFXProceduralView,
                KVRBaseUnknown_var::Adopt(new ProceduralViewFake(KVRIdentity(feature.get()))));
}

void SetDatumPreference(int mode)
{
    // The mode is fixed at construction, so changing the preference means registering a new
    // component.
    kvr::SetComponent(kPreferencesComponent, KVRBaseUnknown_var::Adopt(new PreferencesFake(mode)));
}

void SetUpdateJournalActive(bool on) { kvr::SetUpdateJournalActive(on); }

void SetGetRangeGivesNull(bool on) { kvr::SetLiteralsGiveNoRange(on); }

const kvr::RangeRecord* AppliedRange(const KVRBaseUnknown_var& parameter)
{
    const kvr::Literal* literal = kvr::AsLiteral(parameter.get());
    // A parameter that is not a literal, or a literal without a range, gives null before
    // RangeRecordOf is reached. The result is a plain pointer and keeps nothing alive, so read it
    // while the parameter still exists.
    return literal && literal->range ? kvr::RangeRecordOf(literal->range.get()) : nullptr;
}

} // namespace KVRPlatformTest

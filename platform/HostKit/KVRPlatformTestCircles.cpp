/*
 * Sets up replacement and circle direction behaviour for tests. Most of it hands settings to kvr,
 * keyed by container or late type; the input manager is instead a fake attached to one feature as
 * a facet, which journals its calls and returns a preset result.
 */
#include "KVRPlatformTestCircles.h"

#include "KVRIPylInputManager.h"
#include "KVRIReplace.h"
#include "KVRPylUtilitiesServicesPrivate.h"

namespace KVRPlatformTest {
namespace {

// A null handle is written as "null", so a call made without an object still leaves a readable
// journal entry.
std::string JournalName(const KVRISpecObject_var& feature)
{
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

// Stands in for a feature's input manager: both calls are recorded with the feature as subject and
// then answered with the same preset result. No inputs are moved and no child is released, so
// tests check the journal for the effect.
class InputManagerFake final : public KVRIPylInputManager {
public:
    InputManagerFake(const KVRBaseUnknown* feature, HRESULT result) : feature_(feature), result_(result)
    {
        SetLiveCategory(KVRLiveCategory::Facet);
    }

    HRESULT TransferInputs(const KVRISpecObject_var& oldObject, KVRISpecAttrKey* key) override
    {
        // Recorded before the result is returned, so a manager set to fail still shows the call.
        // The arguments are the old object's name, then the key's name.
        kvr::JournalRecord({"KVRIPylInputManager::TransferInputs",
                            feature_,
                            false,
                            {JournalName(oldObject), key ? key->GetName() : "null"}});
        return result_;
    }

    HRESULT ReleaseContextualChild(const KVRISpecObject_var& child) override
    {
        kvr::JournalRecord(
            {"KVRIPylInputManager::ReleaseContextualChild", feature_, false, {JournalName(child)}});
        return result_;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIPylInputManager || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // The feature keeps its manager alive, so the manager only names the feature.
    const KVRBaseUnknown* feature_;
    // Fixed at construction; to change the answer, attach another manager, which replaces this
    // one.
    HRESULT result_;
};

} // namespace

void AcceptReplacement(const Container_var& container, const std::string& lateType,
                       const std::string& attribute, std::vector<std::string> inputLateTypes)
{
    kvr::SetReplacementAccepted(container.get(), lateType, attribute, std::move(inputLateTypes));
}

void AnswerReplaceOn(const std::string& lateType) { kvr::AnswerReplaceOn(lateType); }

void AttachInputManager(const KVRISpecObject_var& feature, HRESULT result)
{
    // A null feature is ignored, so no manager is made for it.
    if (!feature) return;
    AttachFacet(feature, IID_KVRIPylInputManager,
                KVRBaseUnknown_var::Adopt(new InputManagerFake(KVRIdentity(feature.get()), result)));
}

void SetCircleDefaultDirection(const Container_var& container, double x, double y, double z)
{
    kvr::SetCircleDefaultDirection(container.get(), x, y, z);
}

void SetCircleDirectionStoresNothing(const Container_var& container, bool on)
{
    kvr::SetCircleDirectionStoresNothing(container.get(), on);
}

} // namespace KVRPlatformTest

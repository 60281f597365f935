/*
 * Plants what curve features get back from laws, markers, notifiers and service results. Markers
 * and notifiers are small facet objects handed to AttachFacet under an interface id, so a feature
 * queried for that id answers with the fake. The notifier writes each call to the shared journal
 * before it answers. The other setters pass their values on to the kvr services, where the law,
 * the results and the factory hook are kept.
 */
#include "KVRPlatformTestCurves.h"

#include "KVRIKpvLaw.h"
#include "KVRIMMNotifier.h"
#include "KVRIWFXFactory.h"
#include "KVRIWFXSecondaryOutput.h"
#include "KVRPylUtilitiesServices.h"
#include "KVRPylUtilitiesTolerantModeling.h"

namespace KVRPlatformTest {
namespace {

// Asking for the feature interface gives a null handle both for a null object and for one that is
// not a feature, so both are journaled as "null".
std::string JournalName(const KVRBaseUnknown_var& object)
{
    const KVRISpecObject_var feature(object);
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

class SecondaryOutputMarker final : public KVRIWFXSecondaryOutput {
public:
    SecondaryOutputMarker() { SetLiveCategory(KVRLiveCategory::Facet); }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIWFXSecondaryOutput || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

class NotifierFake final : public KVRIMMNotifier {
public:
    NotifierFake(const KVRBaseUnknown* feature, HRESULT result) : feature_(feature), result_(result)
    {
        SetLiveCategory(KVRLiveCategory::Facet);
    }

    HRESULT NotifyCreate(const KVRBaseUnknown_var& created) override
    {
        // The record is written before the result is returned, so a notifier set to fail still
        // leaves its call in the journal.
        kvr::JournalRecord({"KVRIMMNotifier::NotifyCreate", feature_, false, {JournalName(created)}});
        return result_;
    }
    HRESULT NotifyReplace(const KVRBaseUnknown_var& oldObject, const KVRBaseUnknown_var& newObject) override
    {
        kvr::JournalRecord({"KVRIMMNotifier::NotifyReplace",
                            feature_,
                            false,
                            {JournalName(oldObject), JournalName(newObject)}});
        return result_;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIMMNotifier || iid == IID_KVRBaseUnknown ? this : nullptr;
    }

private:
    // The feature keeps its notifier alive, so the notifier only names the feature.
    const KVRBaseUnknown* feature_;
    HRESULT result_;
};

} // namespace

KVRISpecObject_var MakeLaw(const Container_var& container, const std::string& name)
{
    return kvr::MakeLaw(container.get(), name);
}

void MarkSecondaryOutput(const KVRISpecObject_var& feature)
{
    if (feature)
        AttachFacet(feature, IID_KVRIWFXSecondaryOutput,
                    KVRBaseUnknown_var::Adopt(new SecondaryOutputMarker()));
}

void AttachNotifier(const KVRISpecObject_var& feature, HRESULT result)
{
    // A null feature is ignored. The notifier gets the identity pointer, so the journal subject is
    // the same whichever interface the feature was passed through.
    if (feature)
        AttachFacet(feature, IID_KVRIMMNotifier,
                    KVRBaseUnknown_var::Adopt(new NotifierFake(KVRIdentity(feature.get()), result)));
}

void SetChangeMainInputResult(HRESULT result) { kvr::SetChangeMainInputResult(result); }
void SetTolerantLayDownStoreResult(HRESULT result) { kvr::SetTolerantLayDownStoreResult(result); }

void SetFactoryCreationHook(const Container_var& container,
                            std::function<void(const KVRISpecObject_var&)> hook)
{
    kvr::SetFactoryCreationHook(container.get(), std::move(hook));
}

} // namespace KVRPlatformTest

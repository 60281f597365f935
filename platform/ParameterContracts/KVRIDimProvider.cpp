/*
 * Supplies containers with a provider that journals parameter replacements. Static initialisation
 * registers MakeDimProvider under the interface's IID, which lets a container create the provider
 * bound to itself.
 */
#include "KVRIDimProvider.h"

#include "KVRMetaClass.h"
#include "KVRStoreContainer.h"

#include <string>

KVR_DEFINE_INTERFACE(KVRIDimProvider, KVRBaseUnknown)

namespace kvr {
namespace {

std::string JournalName(const KVRBaseUnknown* object)
{
    // The handle takes a non-const pointer, hence the cast; only the name is read. An object
    // without the feature interface is journaled as "null", like a null pointer.
    const KVRISpecObject_var feature(const_cast<KVRBaseUnknown*>(object));
    return feature ? feature->GetFeatureName().str() : std::string("null");
}

// Offered by every container (SetServiceOff takes it away); it keeps nothing, it only journals.
class DimProvider final : public KVRIDimProvider, public ContainerBound {
public:
    explicit DimProvider(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    HRESULT ParameterReplaced(const KVRISpecObject_var& feature, const KVRIKpvParm_var& parameter) override
    {
        JournalRecord({"KVRIDimProvider::ParameterReplaced",
                       feature.get(),
                       false,
                       {JournalName(feature.get()), JournalName(parameter.get())}});
        return S_OK;
    }

protected:
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_KVRIDimProvider || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakeDimProvider(Container* container) { return new DimProvider(container); }

// The comma expression runs the registration and then yields true; the variable exists only to
// trigger that call during static initialisation.
const bool g_registered = (RegisterContainerService(IID_KVRIDimProvider, &MakeDimProvider), true);

} // namespace
} // namespace kvr

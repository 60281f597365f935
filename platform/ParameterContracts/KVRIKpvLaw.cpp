/*
 * Creates law features in a container and exposes their names through KVRIKpvLaw. MakeLaw builds
 * the feature, and the law answers interface requests with a view it owns.
 */
#include "KVRIKpvLaw.h"

#include "KVRFacet.h"
#include "KVRMetaClass.h"
#include "KVRStoreObjects.h"

#include <memory>

KVR_DEFINE_INTERFACE(KVRIKpvLaw, KVRBaseUnknown)

namespace kvr {
namespace {

class Law final : public SpecFeature {
public:
    Law(Container* container, const std::string& name)
        : SpecFeature(container, "KvpLaw", name), view_(std::make_unique<View>(*this))
    {
    }

protected:
    KVRBaseUnknown* FindNativeInterface(const IID& iid) override
    {
        // Other interfaces get null here; the law itself does not derive from KVRIKpvLaw.
        return iid == IID_KVRIKpvLaw ? view_.get() : nullptr;
    }

private:
    // The law's face as KVRIKpvLaw: counted on the law, which is its identity.
    class View final : public KVRFacet<KVRIKpvLaw, Law> {
    public:
        explicit View(Law& law) : KVRFacet(law) {}
        KVRUnicodeString GetName() const override { return owner_.GetFeatureName(); }
    };
    // The view lives exactly as long as the law, so its reference to the owner stays valid.
    std::unique_ptr<View> view_;
};

} // namespace

KVRISpecObject_var MakeLaw(Container* container, const std::string& name)
{
    if (!container) return {};
    // An empty name is replaced by the container's next "KvpLaw" name.
    const std::string lawName = name.empty() ? container->NextName("KvpLaw") : name;
    return KVRISpecObject_var(container->Adopt(new Law(container, lawName)).get());
}

} // namespace kvr

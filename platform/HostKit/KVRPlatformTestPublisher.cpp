// The publisher facet: a feature's published parameters live in a list attribute of the feature,
// so the container's reference index sees them held (the literal clean-up keeps them) and a
// removed parameter leaves a null entry, as any reference to it would.

#include "KVRHostKitFacet.h"
#include "KVRIParmPublisher.h"
#include "KVRPlatformTest.h"

namespace KVRPlatformTest {
namespace {

constexpr const char* kPublishedList = "PublishedParameters";

class ParmPublisherFacet final : public NamedFacet<KVRIParmPublisher> {
public:
    using NamedFacet::NamedFacet;

    HRESULT Publish(const KVRIKpvParm_var& parameter) override
    {
        const KVRISpecObject_var held(parameter);
        if (!held) return E_FAIL;
        kvr::SpecFeature& f = Feature();
        f.EditSlot(*f.SlotFor(kPublishedList, kvr::schema::ValueClass::Object, true, false, true),
                   [&](kvr::Slot& s) {
                       s.values.emplace_back(held);
                       s.valued = true;
                   });
        return S_OK;
    }
    int GetPublishedCount() const override
    {
        const kvr::Slot* s = Feature().FindSlot(kPublishedList);
        return s ? static_cast<int>(s->values.size()) : 0;
    }
    KVRIKpvParm_var GetPublished(int position) const override
    {
        const kvr::Slot* s = Feature().FindSlot(kPublishedList);
        if (!s || position < 1 || position > static_cast<int>(s->values.size())) return {};
        const auto* held =
            std::get_if<KVRISpecObject_var>(&s->values[static_cast<std::size_t>(position - 1)]);
        return held ? KVRIKpvParm_var(*held) : KVRIKpvParm_var();
    }

private:
    kvr::SpecFeature& Feature() const { return *kvr::AsSpecFeature(feature_); }
};

} // namespace

void AttachParmPublisher(const KVRISpecObject_var& feature)
{
    AttachFacet(feature, IID_KVRIParmPublisher,
                KVRBaseUnknown_var::Adopt(new ParmPublisherFacet(feature.get())));
}

std::vector<KVRIKpvParm_var> Published(const KVRISpecObject_var& feature)
{
    std::vector<KVRIKpvParm_var> out;
    if (const KVRIParmPublisher_var publisher{feature})
        for (int i = 1, n = publisher->GetPublishedCount(); i <= n; ++i)
            out.push_back(publisher->GetPublished(i));
    return out;
}

} // namespace KVRPlatformTest

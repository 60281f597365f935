/*
 * Gives a centre-and-radius circle a default first direction. The defaults live in a service
 * object that each container answers by interface query; the two setters and the circle call all
 * reach it through DefaultsOf. The circle call journals first, then reads the defaults, builds a
 * direction feature in the same container and passes it to the circle's own setter.
 */
#include "KVRPylUtilitiesServicesPrivate.h"

#include "KVRKeySetKVRMixedForm.h"

#include <array>

namespace kvr {
namespace {

inline constexpr IID IID_CircleDirectionDefaults = KVRMakeGUID("kvr::CircleDirectionDefaults");

// One per container, so what a test sets goes with its container.
class CircleDirectionDefaults final : public KVRBaseUnknown, public ContainerBound {
public:
    explicit CircleDirectionDefaults(Container* c)
    {
        container = c;
        SetLiveCategory(KVRLiveCategory::Object);
    }

    std::array<double, 3> components = {1.0, 0.0, 0.0};
    bool storesNothing = false;

protected:
    // Answering the service's own IID is what lets the query in DefaultsOf come back with this
    // object.
    KVRBaseUnknown* FindOwnInterface(const IID& iid) override
    {
        return iid == IID_CircleDirectionDefaults || iid == IID_KVRBaseUnknown ? this : nullptr;
    }
};

KVRBaseUnknown* MakeDefaults(Container* container) { return new CircleDirectionDefaults(container); }

// The comma expression runs the registration while this constant is initialised and then yields
// true. Without it the container would have no maker for this IID, and DefaultsOf would find
// nothing.
const bool g_registered = (RegisterContainerService(IID_CircleDirectionDefaults, &MakeDefaults), true);

CircleDirectionDefaults* DefaultsOf(KVRBaseUnknown* container)
{
    void* out = nullptr;
    if (!container || FAILED(container->QueryInterface(IID_CircleDirectionDefaults, &out)) || !out)
        return nullptr;
    // Adopt takes over the reference that QueryInterface handed out, so it is released when this
    // handle goes out of scope; an ordinary copy would leave one reference too many.
    const KVRBaseUnknown_var defaults = KVRBaseUnknown_var::Adopt(static_cast<KVRBaseUnknown*>(out));
    // The container keeps its services alive, so the pointer outlives the handle.
    return dynamic_cast<CircleDirectionDefaults*>(defaults.get());
}

// A direction by components, as the direction row reads it.
SpecFeature_var MakeDirection(Container* container, const std::array<double, 3>& components)
{
    SpecFeature_var direction = container->CreateFeature("WFXDirection");
    if (!direction) return {};
    KVRISpecAttrKey* list = CatalogKey("WFXDirection", "Components");
    // Position 0 appends to a list, so the loop order is the component order: {0, 0, 1} is stored
    // as x = 0, y = 0, z = 1.
    for (const double c : components)
        direction->Write(list, c, 0);
    direction->Write(CatalogKey("WFXDirection", "ByComponents"), 1LL, 0);
    return direction;
}

} // namespace

void SetCircleDefaultDirection(Container* container, double x, double y, double z)
{
    // With a null container, or one without the service, the call has no effect and reports
    // nothing.
    if (CircleDirectionDefaults* defaults = DefaultsOf(container)) defaults->components = {x, y, z};
}

void SetCircleDirectionStoresNothing(Container* container, bool on)
{
    if (CircleDirectionDefaults* defaults = DefaultsOf(container)) defaults->storesNothing = on;
}

} // namespace kvr

HRESULT
KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection(const KVRIWFXCircleCtrRad_var& circle)
{
    if (!circle) return E_FAIL;
    const KVRBaseUnknown* subject = circle.get();
    // The record is written before the container is looked up, so a circle outside any container
    // is journaled although the call then gives E_FAIL.
    kvr::JournalRecord({"KVRPylUtilitiesServicesPrivate::KVRWFXCircleCtrRadExtSetDirection",
                        subject,
                        KVRIdentity(subject) != subject,
                        {}});
    const kvr::SpecFeature* feature = kvr::AsSpecFeature(circle.get());
    kvr::Container* container = feature ? feature->GetContainer() : nullptr;
    const kvr::CircleDirectionDefaults* defaults = kvr::DefaultsOf(container);
    if (!defaults) return E_FAIL;
    // Leaves before MakeDirection, so no unused direction feature is left in the container.
    if (defaults->storesNothing) return S_OK;
    const kvr::SpecFeature_var direction = kvr::MakeDirection(container, defaults->components);
    return circle->SetFirstDirection(KVRIWFXDirection_var(direction.get()));
}

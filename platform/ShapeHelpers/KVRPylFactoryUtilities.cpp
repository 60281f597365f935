/*
 * Resolves an object to its container, then queries that container for a factory interface; the
 * public factory getters are thin forms of the two FactoryOf templates. Attribute names come from
 * the schema instead, and start-up creation works on the given container directly.
 */
#include "KVRPylFactoryUtilities.h"

#include "KVRLive.h"
#include "KVRSchema.h"

namespace {

// A feature's factories are services of its container; a container answers for itself.
KVRBaseUnknown_var ContainerOf(const KVRBaseUnknown_var& feature)
{
    if (!feature) return {};
    const KVRISpecObject_var spec(feature);
    // An object that is no feature passes through as if it were the container; the query in
    // FactoryOf then decides whether it offers the factory.
    if (!spec) return feature;
    // Adopt takes over the reference GetFeatureContainer hands back instead of adding another.
    return KVRBaseUnknown_var::Adopt(spec->GetFeatureContainer());
}

template <class Factory> KVR_var<Factory> FactoryOf(const KVRBaseUnknown_var& feature)
{
    return KVR_var<Factory>(ContainerOf(feature));
}

template <class Factory> HRESULT FactoryOf(const KVRBaseUnknown_var& feature, KVR_var<Factory>& out)
{
    out = FactoryOf<Factory>(feature);
    return out ? S_OK : E_FAIL;
}

} // namespace

KVRIWFXPrivateFactory_var
KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(const KVRBaseUnknown_var& feature)
{
    return FactoryOf<KVRIWFXPrivateFactory>(feature);
}

HRESULT KVRPylFactoryUtilities::GetCurrentWFXPrivateFactory(const KVRBaseUnknown_var& feature,
                                                            KVRIWFXPrivateFactory_var& out)
{
    return FactoryOf(feature, out);
}

KVRIWFXFactory_var KVRPylFactoryUtilities::GetCurrentWFXFactory(const KVRBaseUnknown_var& feature)
{
    return FactoryOf<KVRIWFXFactory>(feature);
}

HRESULT KVRPylFactoryUtilities::GetCurrentWFXFactory(const KVRBaseUnknown_var& feature,
                                                     KVRIWFXFactory_var& out)
{
    return FactoryOf(feature, out);
}

KVRIWFXFactory_var KVRWFXGetCurrentFactory(const KVRBaseUnknown_var& feature)
{
    return KVRPylFactoryUtilities::GetCurrentWFXFactory(feature);
}

KVRUnicodeString KVRPylFactoryUtilities::GetIemeAttributeName(const KVRBaseUnknown_var& feature, int j)
{
    const KVRISpecObject_var spec(feature);
    if (!spec || j < 1) return {};
    const auto attrs = kvr::schema::AllAttrs(spec->GetLateTypeName().str());
    // With three attributes, j = 3 reads index 2 and j = 4 returns empty.
    if (j > static_cast<int>(attrs.size())) return {};
    return KVRUnicodeString(attrs[static_cast<std::size_t>(j - 1)]->name);
}

KVRISpecObject_var KVRPylFactoryUtilities::InstanciateWFXStartUp(const char* lateType,
                                                                 const KVRBaseUnknown_var& container)
{
    const std::string name = lateType ? lateType : "";
    // Journaled ahead of the checks, so refused requests are recorded too; a null late type
    // appears as an empty name.
    kvr::JournalRecord({"KVRPylFactoryUtilities::InstanciateWFXStartUp", container.get(), false, {name}});
    auto* store = dynamic_cast<kvr::Container*>(container.get());
    // The cast turns down null as well as foreign containers, so the creator switch is consulted
    // only for a real one.
    if (!store || kvr::CreatorMakesNone(store, "InstanciateWFXStartUp")) return {};
    return KVRISpecObject_var(store->CreateFeature(name).get());
}

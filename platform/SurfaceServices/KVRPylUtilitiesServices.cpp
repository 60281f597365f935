/*
 * Deletes features, announces changes to them and answers questions about their names and
 * components. Remove hands the work to the feature's container. The two SendI functions and
 * GetAllComponents write a journal record, so a call leaves a trace even where nothing else
 * changes. The one piece of shared state is the result that SetChangeMainInputResult stores and
 * SendIChangeMainInput answers until it is replaced.
 */
#include "KVRPylUtilitiesServices.h"

#include "KVRGeometryScript.h"
#include "KVRStoreObjects.h"

HRESULT KVRPylUtilitiesServices::Remove(const KVRISpecObject_var& feature)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    // An already deleted feature is refused here, so a second Remove of the same one gives E_FAIL
    // without reaching the container.
    if (!f || f->IsDeleted() || !f->GetContainer()) return E_FAIL;
    f->GetContainer()->Remove(f);
    return S_OK;
}

HRESULT KVRPylUtilitiesServices::SendIAppend(const KVRBaseUnknown_var& owner,
                                             const KVRBaseUnknown_var& appended)
{
    if (!owner) return E_FAIL;
    const KVRBaseUnknown* subject = owner.get();
    const std::string name = appended ? GetSpecDisplayName(appended).str() : std::string("null");
    // The subject is the pointer exactly as given. The flag after it is true when that pointer
    // differs from the object's identity, which means the caller passed another of its interfaces.
    kvr::JournalRecord(
        {"KVRPylUtilitiesServices::SendIAppend", subject, KVRIdentity(subject) != subject, {name}});
    return S_OK;
}

namespace {
HRESULT g_changeMainInputResult = S_OK;

std::string DisplayName(const KVRBaseUnknown_var& feature)
{
    return feature ? KVRPylUtilitiesServices::GetSpecDisplayName(feature).str() : std::string("null");
}
} // namespace

void kvr::SetChangeMainInputResult(HRESULT result) { g_changeMainInputResult = result; }

HRESULT KVRPylUtilitiesServices::SendIChangeMainInput(const KVRBaseUnknown_var& feature,
                                                      const KVRBaseUnknown_var& oldInput,
                                                      const KVRBaseUnknown_var& newInput)
{
    if (!feature) return E_FAIL;
    const KVRBaseUnknown* subject = feature.get();
    kvr::JournalRecord({"KVRPylUtilitiesServices::SendIChangeMainInput",
                        subject,
                        KVRIdentity(subject) != subject,
                        {DisplayName(oldInput), DisplayName(newInput)}});
    return g_changeMainInputResult;
}

KVRUnicodeString KVRPylUtilitiesServices::GetSpecDisplayName(const KVRBaseUnknown_var& feature)
{
    const KVRISpecObject_var spec(feature);
    // An object that yields no spec handle gets the same empty name as a null one.
    return spec ? spec->GetFeatureName() : KVRUnicodeString();
}

KVRListValKVRBaseUnknown_var* KVRPylUtilitiesServices::GetAllComponents(const KVRISpecObject_var& element)
{
    const kvr::GeometryScript* script = kvr::FindGeometryScript(element.get());
    // A planted but empty set is not the same as none: it journals "0" and returns an empty list,
    // while an unplanted one journals "none" and returns null.
    const bool planted = script && script->componentsPlanted;
    kvr::JournalRecord({"KVRPylUtilitiesServices::GetAllComponents",
                        KVRIdentity(element.get()),
                        false,
                        {planted ? std::to_string(script->components.size()) : std::string("none")}});
    if (!planted) return nullptr;
    auto* list = new KVRListValKVRBaseUnknown_var();
    for (const KVRISpecObject_var& component : script->components)
        list->Append(KVRBaseUnknown_var(component.get()));
    return list;
}

/*
 * Edits and reads feature attributes found by name. Each call first goes through Reach, which
 * turns the feature and name into a slot and a matching key, and gives E_FAIL if that fails.
 * Writes, removals and counts then go through the feature's keyed operations, while GetSpecObject
 * reads the slot's values directly.
 */
#include "KVRVXNDataModelServices.h"

#include "KVRStoreObjects.h"

namespace {

// The slot a name finds on a store feature, with a key of its own for the store's keyed edits.
struct Named {
    kvr::SpecFeature* feature = nullptr;
    kvr::Slot* slot = nullptr;
    KVRISpecAttrKey_var key;
    // Reach fills all three members together or none, so a true result also means that `feature`
    // can be used.
    explicit operator bool() const { return slot && key; }
};

Named Reach(const KVRISpecObject_var& feature, const KVRUnicodeString& name)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    if (!f || name.IsNull()) return {};
    kvr::Slot* s = f->FindSlot(name.str());
    if (!s) return {};
    // The key is built from the slot's own name, class, list and aggregation settings, so that it
    // describes the attribute actually found. The handle adopts it and releases it with the Named.
    return {
        f, s,
        KVRISpecAttrKey_var::Adopt(kvr::MakeKey(f->LateType(), s->Name(), s->cls, s->list, s->aggregating))};
}

} // namespace

HRESULT KVRVXNDataModelServices::SetSpecObject(const KVRISpecObject_var& value, const KVRUnicodeString& name,
                                               const KVRISpecObject_var& feature, int position, int)
{
    const Named named = Reach(feature, name);
    if (!named) return E_FAIL;
    return named.feature->Write(named.key.get(), kvr::Value(value), position);
}

HRESULT KVRVXNDataModelServices::RemoveSpec(const KVRISpecObject_var& value, const KVRUnicodeString& name,
                                            const KVRISpecObject_var& feature)
{
    const Named named = Reach(feature, name);
    if (!named) return E_FAIL;
    // The search is by identity, so the value may be passed through any of its interfaces.
    return named.feature->RemoveObject(named.key.get(), KVRIdentity(value.get()));
}

HRESULT KVRVXNDataModelServices::GetListAttrSize(int& size, const KVRUnicodeString& name,
                                                 const KVRISpecObject_var& feature)
{
    const Named named = Reach(feature, name);
    if (!named) return E_FAIL;
    // `size` is written only on this path; after E_FAIL it still holds what the caller put there.
    size = named.feature->Count(named.key.get());
    return S_OK;
}

HRESULT KVRVXNDataModelServices::RemoveAtPosition(const KVRUnicodeString& name,
                                                  const KVRISpecObject_var& feature, int position)
{
    const Named named = Reach(feature, name);
    if (!named) return E_FAIL;
    return named.feature->RemoveAt(named.key.get(), position);
}

HRESULT KVRVXNDataModelServices::GetSpecObject(KVRISpecObject_var& value, const KVRUnicodeString& name,
                                               const KVRISpecObject_var& feature, int position)
{
    value = nullptr;
    const Named named = Reach(feature, name);
    if (!named || !named.slot->valued || named.slot->values.empty()) return E_FAIL;
    const auto& values = named.slot->values;
    const int n = static_cast<int>(values.size());
    // Only a list checks the position: with three values, 1 to 3 pass while 0 and 4 give E_FAIL.
    if (named.slot->list && (position < 1 || position > n)) return E_FAIL;
    // Positions count from 1 and the vector from 0, so position 3 reads index 2. A single
    // attribute reads index 0 whatever the position.
    const kvr::Value& held = values[named.slot->list ? static_cast<std::size_t>(position - 1) : 0];
    // A value of another kind gives E_FAIL, but a stored null object is still an object: it gives
    // S_OK with a null `value`.
    const auto* object = std::get_if<KVRISpecObject_var>(&held);
    if (!object) return E_FAIL;
    value = *object;
    return S_OK;
}

/*
 * Reads and writes feature attributes by name. Each call first finds the slot through NamedSlot,
 * which gives null for an object that is no store feature, a null name or a name switched absent;
 * getters then read the slot's values, and setters pass the new value to the feature's WriteSlot.
 * Getters differ on a slot without a value: integer, string and list reads succeed, a single
 * object read fails.
 */
#include "KVRWFXKeyToolKit.h"

#include "KVRAttrKey.h"
#include "KVRStoreObjects.h"

#include <set>
#include <string>

namespace {
std::set<std::string>& AbsentNames()
{
    static auto* names = new std::set<std::string>();
    return *names;
}

// The slot a by-name access reaches: declared on the chain or dynamic. Null for an absent name.
kvr::Slot* NamedSlot(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name)
{
    kvr::SpecFeature* f = kvr::AsSpecFeature(feature.get());
    // Testing for an empty set first spares the usual call, with no names switched off, a lookup.
    if (!f || name.IsNull() || (!AbsentNames().empty() && AbsentNames().count(name.str()))) return nullptr;
    return f->FindSlot(name.str());
}

template <class T> const T* Held(const kvr::Slot* s)
{
    // Gives null for no slot, no value or a value of another type; on a list only the first value
    // is looked at.
    if (!s || !s->valued || s->values.empty()) return nullptr;
    return std::get_if<T>(&s->values.front());
}
} // namespace

namespace kvr {
void SetToolKitNameAbsent(const char* name, bool on)
{
    if (!name) return;
    if (on)
        AbsentNames().insert(name);
    else
        AbsentNames().erase(name);
}
void ClearToolKitFaults() { AbsentNames().clear(); }
} // namespace kvr

HRESULT KVRWFXKeyToolKit::GetAttrInteger(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                         int& value)
{
    const kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    // An unvalued slot leaves the caller's variable as it was and still returns S_OK, so set it
    // beforehand if a default matters.
    if (const auto* n = Held<long long>(s)) value = static_cast<int>(*n);
    return S_OK;
}

HRESULT KVRWFXKeyToolKit::SetAttrInteger(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                         int value)
{
    kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    // Finding a slot proves the feature cast is not null. The value is widened to long long
    // because GetAttrInteger reads back that type.
    return kvr::AsSpecFeature(feature.get())->WriteSlot(*s, static_cast<long long>(value), 0);
}

HRESULT KVRWFXKeyToolKit::GetAttrString(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                        KVRUnicodeString& value)
{
    const kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    if (const auto* str = Held<std::string>(s)) value = *str;
    return S_OK;
}

HRESULT KVRWFXKeyToolKit::SetAttrString(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                        const KVRUnicodeString& value)
{
    kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    return kvr::AsSpecFeature(feature.get())->WriteSlot(*s, value.str(), 0);
}

HRESULT KVRWFXKeyToolKit::GetAttrSpecObject(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                            KVRISpecObject_var& value)
{
    const kvr::Slot* s = NamedSlot(feature, name);
    const auto* held = Held<KVRISpecObject_var>(s);
    // A declared but unvalued attribute reads as a failure: callers test for missing geometry so.
    if (!held) return E_FAIL;
    value = *held;
    return S_OK;
}

HRESULT KVRWFXKeyToolKit::SetAttrSpecObject(const KVRBaseUnknown_var& feature, const KVRUnicodeString& name,
                                            const KVRISpecObject_var& value)
{
    kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    return kvr::AsSpecFeature(feature.get())->WriteSlot(*s, value, 0); // index 0 appends on a list
}

HRESULT KVRWFXKeyToolKit::GetAttrSpecObjectList(const KVRBaseUnknown_var& feature,
                                                const KVRUnicodeString& name,
                                                KVRListValKVRISpecObject_var& values)
{
    const kvr::Slot* s = NamedSlot(feature, name);
    if (!s) return E_FAIL;
    // Cleared only once the slot is known: an absent name leaves the caller's list untouched, an
    // unvalued slot gives an empty one.
    values = KVRListValKVRISpecObject_var();
    if (!s->valued) return S_OK;
    for (const auto& v : s->values) {
        const auto* o = std::get_if<KVRISpecObject_var>(&v);
        // A value that is no object becomes a null handle, so list positions still match the
        // slot's.
        values.Append(o ? *o : KVRISpecObject_var());
    }
    return S_OK;
}

// Reading and writing a feature's attribute values: one place for the class checks, the index
// rules of lists, the capture of sub-features written into aggregating attributes and the journal
// of writes. The facets and the platform's own writers go through these.

#include "KVRStoreValues.h"

#include "KVRAttrKey.h"
#include "KVRIKpvParm.h"
#include "KVRLiteral.h"

#include <algorithm>

namespace kvr {

bool g_traceStore = false;

void RecordWrite(const SpecFeature& f, const Slot& s, const char* op)
{
    JournalRecord({"store.write", &f, false, {s.Name(), op}});
}

void SetTraceStore(bool on) { g_traceStore = on; }

namespace {

using schema::ValueClass;

ValueClass ClassOf(const Value& v)
{
    switch (v.index()) {
    case 0:
        return ValueClass::Numeric;
    case 1:
        return ValueClass::Real;
    case 2:
        return ValueClass::String;
    default:
        return ValueClass::Object;
    }
}

bool IsCapturable(const SpecFeature* owner, const SpecFeature* obj)
{
    if (!obj || obj == owner || obj->Owner()) return false;
    for (const SpecFeature* a = owner; a; a = a->Owner())
        if (a == obj) return false; // an ancestor cannot become its own descendant
    const schema::LateTypeDecl* decl = schema::FindLateType(obj->LateType());
    return obj->factoryCompanion || (decl && decl->kind == schema::LateTypeKind::SubFeature);
}

// Where a value goes in a list of n entries: 0 and n + 1 append, 1..n replace; -1 refuses.
int WritePosition(const Slot& s, int index)
{
    const int n = static_cast<int>(s.values.size());
    if (index == 0 || index == n + 1) return n + 1;
    if (index >= 1 && index <= n) return index;
    return -1;
}

bool AcceptsClass(Slot& s, ValueClass vc)
{
    if (s.cls == vc) return true;
    if (s.declared || s.valued) return false;
    s.cls = vc; // a dynamic attribute takes the class of its first write
    return true;
}

void Capture(SpecFeature& owner, const Slot& s, const Value& v)
{
    if (!s.aggregating) return;
    SpecFeature* obj = AsSpecFeature(ObjectIdentity(v));
    if (IsCapturable(&owner, obj)) obj->AttachTo(&owner, "_FtrList");
}

} // namespace

HRESULT SpecFeature::WriteSlot(Slot& s, Value&& v, int index)
{
    if (s.refuseWrites || s.valueWritesLeft == 0 || !AcceptsClass(s, ClassOf(v))) return E_FAIL;
    Value* at = nullptr;
    if (!s.list) {
        if (s.values.size() == 1) {
            at = &s.values.front();
        } else {
            EditSlot(s, [](Slot& e) { e.values.resize(1); });
            at = &s.values.front();
        }
    } else {
        const int pos = WritePosition(s, index);
        if (pos < 0) return E_FAIL;
        if (pos > static_cast<int>(s.values.size()))
            at = &s.values.emplace_back();
        else
            at = &s.values[static_cast<std::size_t>(pos - 1)];
    }
    if (at->index() == 0 && v.index() == 0) {
        *std::get_if<long long>(at) = *std::get_if<long long>(&v); // the common integer write
    } else {
        Track(*at, -1);
        *at = std::move(v);
        Track(*at, +1);
    }
    s.valued = true;
    if (s.aggregating) Capture(*this, s, *at);
    Trace(*this, s, "set");
    if (s.valueWritesLeft > 0) --s.valueWritesLeft;
    return S_OK;
}

bool SpecFeature::HasSlot(KVRISpecAttrKey* key) { return SlotForKey(key, false) != nullptr; }

// A refused write through a key the feature neither declares nor holds leaves no empty attribute
// behind: "refused" means no change. Only a dynamic slot can have been made for the write.
HRESULT SpecFeature::Kept(KVRISpecAttrKey* key, bool existed, HRESULT hr)
{
    if (FAILED(hr) && !existed && key) dynamic_.erase(AsKey(key)->name);
    return hr;
}

HRESULT SpecFeature::Write(KVRISpecAttrKey* key, Value&& v, int index)
{
    if (Slot* s = SlotForKey(key, false)) return WriteSlot(*s, std::move(v), index);
    Slot* s = SlotForKey(key, true);
    return Kept(key, false, s ? WriteSlot(*s, std::move(v), index) : E_FAIL);
}

HRESULT SpecFeature::WriteAll(KVRISpecAttrKey* key, schema::ValueClass cls, std::vector<Value> values)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s || s->refuseWrites || !AcceptsClass(*s, cls)) return Kept(key, existed, E_FAIL);
    if (!s->list && values.size() > 1) return Kept(key, existed, E_FAIL);
    std::vector<Value> old;
    EditSlot(*s, [&](Slot& e) {
        old = std::move(e.values);
        e.values = std::move(values);
        e.valued = e.list || !e.values.empty();
    });
    for (const Value& v : s->values)
        Capture(*this, *s, v);
    Trace(*this, *s, "set list");
    return S_OK;
}

HRESULT SpecFeature::Insert(KVRISpecAttrKey* key, const KVRISpecObject_var& v, int at, int given)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s) return E_FAIL;
    if (!s->list) return Kept(key, existed, WriteSlot(*s, v, 0));
    const int n = static_cast<int>(s->values.size());
    if (given < 0 || at < 1 || at > n + 1) return Kept(key, existed, E_FAIL);
    if (s->refuseWrites || !AcceptsClass(*s, ValueClass::Object)) return Kept(key, existed, E_FAIL);
    const Value& inserted = *s->values.insert(s->values.begin() + (at - 1), Value(v));
    Track(inserted, +1);
    s->valued = true;
    Capture(*this, *s, inserted);
    Trace(*this, *s, "insert");
    return S_OK;
}

HRESULT SpecFeature::RemoveAt(KVRISpecAttrKey* key, int position)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->valued || s->refuseWrites) return E_FAIL;
    if (!s->list) return E_FAIL;
    if (position < 1 || position > static_cast<int>(s->values.size())) return E_FAIL;
    const auto it = s->values.begin() + (position - 1);
    Track(*it, -1);
    Value old = std::move(*it);
    s->values.erase(it);
    Trace(*this, *s, "remove");
    return S_OK;
}

HRESULT SpecFeature::RemoveObject(KVRISpecAttrKey* key, const KVRBaseUnknown* identity)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->valued || s->refuseWrites) return E_FAIL;
    const auto it = std::find_if(s->values.begin(), s->values.end(),
                                 [&](const Value& v) { return SameIdentity(v, identity); });
    if (it == s->values.end()) return E_FAIL;
    Track(*it, -1);
    Value old = std::move(*it);
    s->values.erase(it);
    if (!s->list) s->valued = false;
    Trace(*this, *s, "remove");
    return S_OK;
}

HRESULT SpecFeature::Place(KVRISpecAttrKey* key, const KVRBaseUnknown* identity, int position)
{
    Slot* s = SlotForKey(key, false);
    if (!s || !s->list || s->refuseWrites) return E_FAIL;
    const int n = static_cast<int>(s->values.size());
    if (position < 1 || position > n) return E_FAIL;
    const auto it = std::find_if(s->values.begin(), s->values.end(),
                                 [&](const Value& v) { return SameIdentity(v, identity); });
    if (it == s->values.end()) return E_FAIL;
    Value moved = std::move(*it);
    s->values.erase(it);
    s->values.insert(s->values.begin() + (position - 1), std::move(moved));
    Trace(*this, *s, "place");
    return S_OK;
}

HRESULT SpecFeature::Unset(KVRISpecAttrKey* key)
{
    return Clear(key, SlotForKey(key, false), false, "unset");
}

// A list emptied is still valued; a single attribute goes unvalued. An emptied list the feature did
// not hold yet exists afterwards.
HRESULT SpecFeature::Empty(KVRISpecAttrKey* key)
{
    return Clear(key, SlotForKey(key, key && AsKey(key)->list), true, "clear");
}

HRESULT SpecFeature::Clear(KVRISpecAttrKey* key, Slot* s, bool listStaysValued, const char* trace)
{
    if (!key) return E_FAIL;
    if (!s) return S_OK;
    if (s->refuseWrites) return E_FAIL;
    std::vector<Value> old;
    EditSlot(*s, [&](Slot& e) {
        old = std::move(e.values);
        e.values.clear();
        e.valued = listStaysValued && e.list;
    });
    Trace(*this, *s, trace);
    return S_OK;
}

int SpecFeature::Locate(KVRISpecAttrKey* key, const KVRBaseUnknown* identity)
{
    const Slot* s = SlotForKey(key, false);
    if (!s || !s->valued) return 0;
    for (std::size_t i = 0; i < s->values.size(); ++i)
        if (SameIdentity(s->values[i], identity)) return static_cast<int>(i + 1);
    return 0;
}

HRESULT SpecFeature::StoreValue(KVRISpecAttrKey* key, Magnitude magnitude, double value, int index,
                                const char* name)
{
    const bool existed = HasSlot(key);
    Slot* s = SlotForKey(key, true);
    if (!s || s->refuseWrites) return Kept(key, existed, E_FAIL);
    if (s->cls == ValueClass::Real) return Kept(key, existed, WriteSlot(*s, value, index));
    // A parameter already there takes the value, for every holder that shares it.
    if (!s->list || (index >= 1 && index <= static_cast<int>(s->values.size()))) {
        const KVRIKpvParm_var parm(ReadObject(s, s->list ? index : 0).get());
        if (parm) return parm->SetValue(value);
    }
    if (WritePosition(*s, s->list ? index : 0) < 0) return Kept(key, existed, E_FAIL);
    // Refuse before making the literal, so a refused store leaves no stray literal in the container.
    if (s->valueWritesLeft == 0 || !AcceptsClass(*s, ValueClass::Object)) return Kept(key, existed, E_FAIL);
    const std::string literalName = name && *name ? name : s->Name();
    SpecFeature_var literal = MakeLiteral(container_, magnitude, value, literalName);
    if (!literal) return Kept(key, existed, E_FAIL);
    return Kept(key, existed, WriteSlot(*s, KVRISpecObject_var(literal.get()), index));
}

} // namespace kvr
